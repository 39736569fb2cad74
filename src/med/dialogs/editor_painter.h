// med/dialogs/editor_painter.h: the layer painter through which a window draws into
// a graphic editor it embeds: each paint of the layer goes to the window's
// listener with the painter's identifier.
#pragma once

#include <cstdint>

#include "graphics/components/i_view_painter.h"
#include "peru/object.h"
#include "med_export.h"

namespace graphics::components {
class CView;
}

namespace med {

class IEditorPainterListener;

/// Reference counted (`peru::newObject`); the view's layer record holds it.
/// The listener is neither owned nor counted and must outlive the view's
/// paints. Main thread only; passes on what the listener throws.
class MED_EXPORT CEditorPainter : public peru::CObject,
                                  public virtual graphics::components::IViewPainter {
public:
    CEditorPainter(IEditorPainterListener* listener, int identifier);

    /// Adds this painter to `view` as the screen control of layer `order`
    /// (painted above the document when positive) and remembers the order.
    void addTo(graphics::components::CView& view, int32_t order);

    void paint(graphics::components::CView& view, graphics::SPaintContext& context) override;

    int getIdentifier() const { return m_identifier; }

private:
    IEditorPainterListener* m_listener;
    int m_identifier;
    int32_t m_order = 0;
};

}  // namespace med
