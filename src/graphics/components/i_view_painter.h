// graphics/components/i_view_painter.h: an object that paints itself into
// a canvas: a layer record's screen control or the canvas's overlay.
#pragma once

#include "peru/i_base.h"

namespace graphics {
struct SPaintContext;
}

namespace graphics::components {

class CView;

/// Reference counted (`peru::P`); main thread only.
class IViewPainter : public virtual peru::IBase {
public:
    virtual void paint(CView& view, SPaintContext& context) = 0;
};

}  // namespace graphics::components
