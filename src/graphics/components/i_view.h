// graphics/components/i_view.h: what the editor's operations, controls and
// drag controllers need of a canvas.
#pragma once

#include "graphics/rect.h"
#include "peru/p.h"

namespace graphics {
class CGraphicContainer;
}

namespace graphics::components {

/// Implemented by `CView`; not reference counted (the window belongs to its
/// wx parent). Main thread only.
class IView {
public:
    virtual ~IView() = default;
    /// Null when none is shown.
    virtual peru::P<CGraphicContainer> getDocument() const = 0;
    /// Replaces the document and repaints; the view area starts over.
    virtual void setDocument(CGraphicContainer* document) = 0;
    /// In window pixels.
    virtual SRect getPageRect(bool withMargins) const = 0;
    virtual SRect getVisibleRect() const = 0;
};

}  // namespace graphics::components
