// graphics/paint_context.cpp: copies and redraw requests of paint contexts.
#include "graphics/paint_context.h"

namespace graphics {

SPaintContext SPaintContext::copyWithDC(wxDC* dc, void* owner) const {
    SPaintContext copy(*this);
    copy.dc = dc;
    copy.owner = owner;
    return copy;
}

void SPaintContext::requestRedraw(int ms) {
    if (nextRedrawDelay == 0 || ms < nextRedrawDelay)
        nextRedrawDelay = ms;
}

}  // namespace graphics
