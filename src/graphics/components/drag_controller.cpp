/*
 * Supplies what concrete drags share: the start point in document units, the pointer record, the
 * update bracket around a move, the snap distance and the hint texts. A drag calls applyMove from
 * its onMove with a function that changes the infos, and outlineSnappedElements can then show the
 * matches a snap search returned.
 */
#include "graphics/components/drag_controller.h"

#include <wx/dc.h>

#include "graphics/paint_context.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

CDragController::CDragController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                                 const SMatrix& view)
    : m_graphic(graphic), m_startPoint(toDocument(view, x, y)), m_infos(infos) {}

CDragController::~CDragController() = default;

void CDragController::onClick(peru::P<COperation>& op, int, int, bool& end) {
    op = nullptr;
    end = false;
}

bool CDragController::applyMove(int x, int y, const std::function<void(CDragInfos&)>& apply) {
    if (!m_infos)
        return false;
    recordPointer(x, y);
    // The reference is held across the callback, so endUpdate reaches the same document that
    // beginUpdate did.
    peru::P<CGraphicContainer> document = m_infos->getDocument();
    if (document)
        document->beginUpdate();
    apply(*m_infos);
    if (document)
        document->endUpdate();
    return true;
}

void CDragController::setLimitRect(const SRect& limit) {
    m_limit = limit;
    m_limitEnabled = true;
}

double CDragController::snapThreshold(const SMatrix& view) {
    const double scale = view.getScaleX() + view.getScaleY();
    // At scale 2 on both axes this gives 8 / 4 = 2 document units, which is 4 pixels; a zero scale
    // sum gives 0 instead of a division by zero.
    return scale != 0 ? 8 / scale : 0;
}

SPoint CDragController::toDocument(const SMatrix& view, int x, int y) {
    return view.inverse().transformPoint(SPoint(x, y));
}

wxString CDragController::keyHint(const char* key, const char* fallback, const char* placeholder,
                                  const char* keyArt) {
    wxString text = wxutil::localizeWx(key, fallback);
    text.Replace(placeholder, CSkinManager::formatImageMarker(keyArt));
    return text;
}

void outlineSnappedElements(SPaintContext& context, const TDragResults& results) {
    if (!context.dc)
        return;
    wxDC& dc = *context.dc;
    dc.SetPen(wxPen(wxColour(255, 0, 0), 3, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const auto& result : results) {
        peru::P<CGraphicBase> element = result->getElement();
        // Matches on the page or a guide line carry no element.
        if (!element || element->hasTag("background"))
            continue;
        dc.DrawRectangle(context.matrix.transformRect(element->getBoundingRect()).getPixelCover());
    }
}

}  // namespace graphics::components
