// med/effects/ken_burns_dialog_paint.cpp: the Ken Burns dialog's drawing into its
// editor: the two windows with their labels, the frame darkened outside the
// selected window, and the arrow from start to end.
#include "med/effects/ken_burns_dialog.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// The darkening outside the selected window.
constexpr unsigned char kShadeAlpha = 140;
// Strips thinner than this are skipped, which also drops those of zero or negative size.
constexpr double kLeastShade = 0.0001;
// Total for both sides: the text starts half of it, 4 pixels, from the left edge of its label.
constexpr int kLabelPadding = 8;

// Compares addresses, so only the very same element object counts as selected.
bool isElementSelected(graphics::components::CEditor& editor, graphics::CGraphicElement* element) {
    for (const peru::P<graphics::CGraphicElement>& selected : editor.getSelection())
        if (selected.get() == element)
            return true;
    return false;
}

}  // namespace

// Both windows and the arrow are drawn on each call, whatever the identifier and order, which are
// ignored.
void CKenBurnsDialog::onEditorPaint(int, int, graphics::SPaintContext& context) {
    if (!m_start || !m_end || !context.dc)
        return;
    CKenBurnsElement& start = *m_start->getElement();
    CKenBurnsElement& end = *m_end->getElement();
    const wxString startLabel = wxutil::localizeWx(u"med.CKenBurnsDialog.start", u"Start");
    const wxString endLabel = wxutil::localizeWx(u"med.CKenBurnsDialog.end", u"End");
    // The selected window is drawn last, over the other.
    if (isElementSelected(*m_editor, &start)) {
        // Drawing a selected window also darkens the frame around it, so it has to come second for
        // the shade to cover the other window too.
        drawWindow(context, end, *wxRED, endLabel);
        drawWindow(context, start, *wxGREEN, startLabel);
    } else {
        drawWindow(context, start, *wxGREEN, startLabel);
        drawWindow(context, end, *wxRED, endLabel);
    }
    // The end points are taken anew at each paint, so the arrow follows moved and resized windows.
    // Painted last, it stays above the shade.
    m_arrow->setPoints(start.getCenter(), end.getCenter());
    m_arrow->paint(context);
}

void CKenBurnsDialog::drawWindow(graphics::SPaintContext& context, CKenBurnsElement& element,
                                 const wxColour& colour, const wxString& label) {
    graphics::TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    // Frame and window go through the same matrix, so the shade matches the outline at the current
    // zoom and scroll position.
    const graphics::SRect frame =
        context.matrix.transformRect(graphics::SRect(0, 0, m_frameWidth, m_frameHeight));
    const graphics::SRect window = context.matrix.transformRect(element.getBoundingRect());
    // Position and size are cut to whole pixels separately: x 10.6 and width 20.7 give 10 and 20,
    // so the right edge is 30. The shade below reuses these integers and so meets the outline.
    const int left = static_cast<int>(window.x), top = static_cast<int>(window.y);
    const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);

    dc.SetFont(m_editor->GetFont());
    dc.SetTextForeground(*wxWHITE);
    const wxSize text = dc.GetTextExtent(label);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(left, top, text.GetWidth() + kLabelPadding, text.GetHeight());
    dc.DrawText(label, left + kLabelPadding / 2, top);
    // Without the transparent brush the outline would be filled with the colour and hide the
    // picture.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(left, top, width, height);

    // An unselected window gets only its label and outline; with nothing selected the frame is not
    // darkened.
    if (!isElementSelected(*m_editor, &element))
        return;
    peru::P<graphics::TEffectGraphicsContext> graphics = graphics::TEffectGraphicsContext::create(dc);
    if (!graphics || !graphics->getContext())
        return;
    graphics->setBrush(wxBrush(wxColour(0, 0, 0, kShadeAlpha)));
    // A pen would outline each strip and show as seams between them.
    graphics->setPen(*wxTRANSPARENT_PEN);
    const double fl = std::trunc(frame.x), ft = std::trunc(frame.y);
    const double fr = std::trunc(frame.x + frame.width), fb = std::trunc(frame.y + frame.height);
    const double el = left, et = top, er = left + width, eb = top + height;
    const auto shade = [&](double x0, double y0, double x1, double y1) {
        if (x1 - x0 >= kLeastShade && y1 - y0 >= kLeastShade)
            graphics->getContext()->DrawRectangle(x0, y0, x1 - x0, y1 - y0);
    };
    // The strips must not overlap, since the translucent brush would darken twice there. In a
    // frame of 600 x 337 with a window from (100, 50) to (300, 162), the upper and lower strips
    // span x 100 to 300 only, while the side strips span x 0 to 100 and 300 to 600 over the full
    // height.
    shade(el, ft, er, et);  // above
    shade(el, eb, er, fb);  // below
    shade(fl, ft, el, fb);  // left, full height
    shade(er, ft, fr, fb);  // right, full height
}

}  // namespace med
