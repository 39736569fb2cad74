/*
 * Turns a pointer drag into a live selection. Each move maps the pointer into document
 * coordinates, spans a rectangle from the drag's start point, asks the document for the matching
 * elements and hands them to the editor together with the selection held since construction.
 * Painting maps the stored rectangle back through the context's matrix.
 */
#include "graphics/components/drag_select_controller.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include "graphics/components/i_editor.h"
#include "graphics/paint_context.h"

namespace graphics::components {

namespace {
/// Bands smaller than this (device pixels) are not drawn.
constexpr double kLeastBand = 6;
/// The state mask of the editor's rectangle selection.
constexpr int kBandStates = 0x1011;
wxColour bandColour() { return wxColour(39, 153, 255); }
}  // namespace

CDragSelectController::CDragSelectController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                                             const SMatrix& view, IEditor* owner)
    : CDragController(graphic, infos, x, y, view), m_owner(owner) {
    if (m_owner)
        m_initialSelection = m_owner->getSelection();
}

CDragSelectController::~CDragSelectController() = default;

bool CDragSelectController::onMove(int x, int y, const SMatrix& view) {
    peru::P<CDragInfos> infos = getTarget();
    peru::P<CGraphicContainer> document = infos ? infos->getDocument() : nullptr;
    if (!document)
        return false;
    recordPointer(x, y);
    // The update opened here is closed by `endUpdate` below, so a return added in between would
    // leave it open.
    document->beginUpdate();
    const SPoint p = toDocument(view, x, y);
    const SPoint start = getStartPoint();
    // The minimum and the absolute difference keep the size non-negative in any drag direction:
    // start (50, 40) and pointer (20, 90) give x 20, y 40, width 30, height 50.
    m_rect = SRect(std::min(start.x, p.x), std::min(start.y, p.y), std::fabs(p.x - start.x),
                   std::fabs(p.y - start.y));
    std::vector<peru::P<CGraphicElement>> selection =
        document->elementsInRect(m_rect.x, m_rect.y, m_rect.width, m_rect.height, kBandStates);
    // The list is built anew on each move, so elements the band has left drop out while the
    // initial ones stay. The search avoids duplicates.
    for (const auto& element : m_initialSelection)
        if (std::find(selection.begin(), selection.end(), element) == selection.end())
            selection.push_back(element);
    if (m_owner)
        m_owner->setSelection(selection, true);
    document->endUpdate();
    return true;
}

void CDragSelectController::paint(SPaintContext& context) {
    const SRect band = context.matrix.transformRect(m_rect);
    if (!context.dc || band.width < kLeastBand || band.height < kLeastBand)
        return;
    wxDC& dc = *context.dc;
    // Two pixels less each way leave room for the outline; the check above keeps both sides at 4
    // or more.
    wxImage fill(int(band.width) - 2, int(band.height) - 2);
    const wxColour colour = bandColour();
    fill.SetRGB(wxRect(0, 0, fill.GetWidth(), fill.GetHeight()), colour.Red(), colour.Green(),
                colour.Blue());
    fill.InitAlpha();
    std::fill_n(fill.GetAlpha(), size_t(fill.GetWidth()) * size_t(fill.GetHeight()), 50);
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(int(band.x), int(band.y), int(band.width), int(band.height));
    dc.DrawBitmap(wxBitmap(fill), int(band.x) + 1, int(band.y) + 1, true);
}

int CDragSelectController::getCursor() { return wxCURSOR_HAND; }

}  // namespace graphics::components
