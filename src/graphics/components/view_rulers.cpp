// graphics/components/view_rulers.cpp: the canvas's rulers along the top and
// the left, with ticks and labels in document units (positions from
// ruler_ticks.h), the unit text and the highlighted band.
#include "graphics/components/view.h"

#include <cstdio>

#include <wx/dc.h>
#include <wx/settings.h>

#include "graphics/components/ruler_ticks.h"
#include "graphics/paint_context.h"
#include "graphics/units.h"

namespace graphics::components {

namespace {
// Pen and brush share the colour, so the outline DrawRectangle() adds does not show.
void fillRulerRect(wxDC& dc, const SRect& rect, const wxColour& colour) {
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect.toWxRect());
}
}  // namespace

// Without a CRulerParam the rulers are black on white, with labels, ticks and the default unit
// name. The order of drawing matters: bands go over the backgrounds, and unit texts and lines over
// the bands.
void CView::paintRulers(SPaintContext& context) {
    wxDC& dc = *context.dc;
    const CRulerParam* param = m_rulerParam.get();
    const wxColour background = param ? param->background : *wxWHITE;
    const wxColour foreground = param ? param->foreground : *wxBLACK;
    const bool showLabels = !param || param->showLabels;
    const wxSize client = GetClientSize();
    const SRect r = computeVisibleRect(SRect(0, 0, client.x, client.y), hasBorder(), false, 0);
    const int t = getRulerSize();
    dc.SetFont(GetFont());
    dc.SetTextForeground(foreground);
    const wxString unit = param ? param->unit : getUnitName(false);
    const wxSize unitExtent = dc.GetTextExtent(unit);
    const wxColour band = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
    // The highlight is kept in document units and follows zoom and scrolling through the matrix.
    // Whether a band is drawn is decided by the untransformed size, separately for each direction.
    const SRect highlight = context.matrix.transformRect(m_rulerHighlight);

    const SRect vertical(r.x, r.y, t, r.height);
    fillRulerRect(dc, vertical, background);
    if (m_rulerHighlight.height > 0)
        fillRulerRect(dc, SRect(vertical.x, highlight.y, vertical.width, highlight.height), band);
    // Turned by 90 degrees, the text runs upwards from a point 4 pixels above the ruler's lower
    // end.
    if (showLabels)
        dc.DrawRotatedText(unit, int(vertical.x), int(vertical.y + vertical.height - 4), 90);

    // Both rulers start at the same corner. The top one is filled later, so it covers the corner
    // square and any part of the left band that reaches into it.
    const SRect horizontal(r.x, r.y, r.width, t);
    fillRulerRect(dc, horizontal, background);
    if (m_rulerHighlight.width > 0)
        fillRulerRect(dc, SRect(highlight.x, horizontal.y, highlight.width, horizontal.height),
                      band);
    if (showLabels)
        dc.DrawText(unit, int(horizontal.x + horizontal.width - unitExtent.x - 4),
                    int(horizontal.y));

    // The inner corner, where both border lines start: with the visible area at (0, 0) and a ruler
    // size of 20 it is (20, 20).
    const int innerX = int(vertical.x + vertical.width), innerY = int(horizontal.y + t);
    dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(innerX, innerY, int(horizontal.x + horizontal.width), innerY);
    dc.DrawLine(innerX, innerY, innerX, int(vertical.y + vertical.height));

    // paintRulerTicks() uses m_document without a test, so this condition must stay in front of
    // the call.
    if (m_document && (!param || param->showTicks))
        paintRulerTicks(context, vertical, horizontal, unitExtent.x);
}

void CView::paintRulerTicks(SPaintContext& context, const SRect& vertical,
                            const SRect& horizontal, int unitWidth) {
    wxDC& dc = *context.dc;
    const CRulerParam* param = m_rulerParam.get();
    const bool showLabels = !param || param->showLabels;
    const SRect page = getPageRect(true);
    const SRect content = m_document->getContentBox();
    const SMatrix& m = context.matrix;
    const double innerX = vertical.x + vertical.width, innerY = horizontal.y + horizontal.height;
    // With a CRulerParam the value is scaled and rounded to a whole number: 254 with a factor of
    // 0.1 is 25.4 and prints as "25". Without one, formatLength() chooses the text.
    auto labelText = [param](double value) {
        if (!param)
            return formatLength(value, 1, 0, false);
        char text[64];
        std::snprintf(text, sizeof text, "%1.0f", value * param->unitFactor);
        return wxString(text);
    };

    // The document's own edges always get their ticks on the top ruler.
    for (double edge : {content.x, content.x + content.width}) {
        const int x = int(m.transformPoint(SPoint(edge, content.y)).x);
        dc.DrawLine(x, int(innerY), x, int(innerY) - 6);
    }
    // Ticks start at the ruler's inner edge and grow outwards by their own length. A tick whose
    // label is switched off or does not fit is still drawn.
    for (const SRulerTick& tick : computeRulerTicks(content, m, page, innerX, false)) {
        const int x = int(tick.position);
        dc.DrawLine(x, int(innerY), x, int(innerY) - tick.length);
        if (!tick.labelled || !showLabels)
            continue;
        const wxString label = labelText(tick.value);
        // The width serves both the fit test, which also gets the width of the unit text at the
        // ruler's end, and the centring: at x = 100 a label 30 wide starts at 85.
        const int width = dc.GetTextExtent(label).x;
        if (rulerLabelFits(horizontal.x + horizontal.width, unitWidth, x, width))
            dc.DrawText(label, x - width / 2, int(horizontal.y));
    }

    const SPoint top = m.transformPoint(SPoint(content.x, content.y));
    const SPoint bottom = m.transformPoint(SPoint(content.x, content.y + content.height));
    // A top edge that has moved up behind the top ruler gets no tick, since that would be drawn
    // into the corner or beyond it.
    if (top.y > innerY)
        dc.DrawLine(int(innerX), int(top.y), int(innerX) - 6, int(top.y));
    if (bottom.x > innerX)
        dc.DrawLine(int(innerX), int(bottom.y), int(innerX) - 6, int(bottom.y));
    for (const SRulerTick& tick : computeRulerTicks(content, m, page, innerY, true)) {
        const int y = int(tick.position);
        dc.DrawLine(int(innerX), y, int(innerX) - tick.length, y);
        if (!tick.labelled || !showLabels)
            continue;
        const wxString label = labelText(tick.value);
        // The turned label runs upwards, so its width is what gets centred on the tick: at y = 100
        // a label 30 wide starts at 115 and ends at 85.
        const wxSize extent = dc.GetTextExtent(label);
        if (rulerLabelFits(vertical.y + vertical.height, unitWidth, y, extent.y))
            dc.DrawRotatedText(label, int(vertical.x), y + extent.x / 2, 90);
    }
}

}  // namespace graphics::components
