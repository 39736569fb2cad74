// med/dialogs/editor_painter.cpp: the layer painter of embedded graphic editors.
#include "med/dialogs/editor_painter.h"

#include "graphics/components/view.h"
#include "med/dialogs/i_editor_painter_listener.h"

namespace med {

// Hands the paints of a view layer on to a listener, reporting the order that addTo stored last,
// or 0 before any addTo; with a null listener paint does nothing.
CEditorPainter::CEditorPainter(IEditorPainterListener* listener, int identifier)
    : m_listener(listener), m_identifier(identifier) {}

void CEditorPainter::addTo(graphics::components::CView& view, int32_t order) {
    m_order = order;
    view.addScreenControl(order, this);
}

void CEditorPainter::paint(graphics::components::CView&, graphics::SPaintContext& context) {
    if (m_listener)
        m_listener->onEditorPaint(m_identifier, m_order, context);
}

}  // namespace med
