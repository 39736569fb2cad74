// graphics/paint_context.cpp: paint contexts and matrix stacks.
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

CMatrixStack::CMatrixStack() : current(SMatrix::identity()) {}

void CMatrixStack::pushTransform(const SMatrix& matrix) {
    m_saved.push_back(current);
    current = SMatrix::multiply(current, matrix);
}

void CMatrixStack::reset() {
    m_saved.clear();
    current = SMatrix::identity();
}

}  // namespace graphics
