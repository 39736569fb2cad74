// graphics/components/quality_control_gauge.cpp
#include "graphics/components/quality_control_gauge.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace graphics::components {

wxBEGIN_EVENT_TABLE(CQualityControlGauge, wxWindow)
    EVT_SIZE(CQualityControlGauge::OnSize)
    EVT_PAINT(CQualityControlGauge::OnPaint)
wxEND_EVENT_TABLE()

CQualityControlGauge::CQualityControlGauge(wxWindow* parent, const wxColour& start,
                                           const wxColour& end)
    : wxWindow(parent, 0, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr),
      m_start(start),
      m_end(end) {
    // wxAutoBufferedPaintDC requires this style; it also stops the background from being erased
    // before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The -1 leaves the minimum width open, so a sizer may shrink the gauge sideways but not below
    // 30 pixels in height.
    SetMinSize(wxSize(-1, 30));
    SetSize(wxSize(50, 30));
}

void CQualityControlGauge::setValue(int value) {
    // Below 0 the bar would be drawn with a negative width.
    m_value = std::clamp(value, 0, m_maximum);
    Refresh();
}

// The two factors cross at r = 2/3: r = 0.5 gives 0.6 and 0.5, while r = 1 gives 0.8 and 1. The
// caller therefore has to order them itself.
std::pair<double, double> CQualityControlGauge::getGradientFactors(double r) const {
    return {0.4 + 0.4 * r, r};
}

// Interpolates each channel and truncates: from 200 to 100 at f = 0.25 gives 175. Positions should
// stay within 0 to 1, since a result outside 0 to 255 would wrap in the unsigned char.
wxColour CQualityControlGauge::colourAt(double f) const {
    auto channel = [f](int start, int end) {
        return static_cast<unsigned char>(static_cast<int>((end - start) * f + start));
    };
    return wxColour(channel(m_start.Red(), m_end.Red()), channel(m_start.Green(), m_end.Green()),
                    channel(m_start.Blue(), m_end.Blue()), 255);
}

// The fill is a share of the whole width, so a resize invalidates everything and not just the
// newly exposed strip. Skip lets the default size handling run as well.
void CQualityControlGauge::OnSize(wxSizeEvent& event) {
    Refresh();
    event.Skip();
}

void CQualityControlGauge::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    paint(dc, GetClientSize());
}

void CQualityControlGauge::paint(wxDC& dc, const wxSize& size) const {
    const int w = size.x;
    const int h = size.y;
    const wxColour parentBackground =
        GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION), 1));
    dc.SetBrush(wxBrush(parentBackground));
    dc.DrawRectangle(0, 0, w, h);

    const double r = m_maximum > 0 ? static_cast<double>(m_value) / m_maximum : 0.0;
    const auto [f1, f2] = getGradientFactors(r);
    // The smaller factor goes to the left end, so the gradient runs from the start colour towards
    // the end colour at every fill ratio.
    const wxColour from = colourAt(std::min(f1, f2));
    const wxColour to = colourAt(f1 <= f2 ? f2 : f1);
    // Two pixels go to the frame, one on each side: at width 200 and value 50 of 100 the bar is 98
    // wide, and a full bar covers x = 1 to 198.
    const int inner = static_cast<int>(w * r) - 2;
    if (inner > 0)
        dc.GradientFillLinear(wxRect(1, 1, inner, h - 2), from, to, wxRIGHT);

    // Below this width the gloss, four pixels narrower than the bar, would have almost no area;
    // the smallest one drawn is 2 wide.
    if (inner > 5) {
        const int glossWidth = inner - 4;
        const int glossHeight = (h + 6) / 3;
        wxBitmap canvas(glossWidth, glossHeight, 24);
        {
            // The inner scope ends the memory DC, which releases the canvas before it is converted
            // to an image.
            wxMemoryDC memory(canvas);
            // Black marks what lies outside the rounded shape; the loop below reads it back as a
            // mask.
            memory.SetBackground(*wxBLACK_BRUSH);
            memory.Clear();
            memory.SetPen(*wxWHITE_PEN);
            memory.SetBrush(*wxWHITE_BRUSH);
            memory.DrawRoundedRectangle(0, 0, glossWidth, glossHeight, 4.0);
        }
        wxImage gloss = canvas.ConvertToImage();
        gloss.InitAlpha();
        for (int y = 0; y < glossHeight; ++y) {
            // The gloss fades downwards without reaching 0: with h = 30 it is 12 rows high, with
            // alpha 190 in row 0 and 17 in row 11.
            const auto alpha =
                static_cast<unsigned char>(190 - static_cast<int>(189.0 * y / glossHeight));
            for (int x = 0; x < glossWidth; ++x)
                gloss.SetAlpha(x, y, gloss.GetRed(x, y) == 0 ? 0 : alpha);
        }
        dc.DrawBitmap(wxBitmap(gloss), 2, 2, true);
    }

    if (inner > 0) {
        // Rounds the bar's corners by painting them in the background.
        dc.SetPen(wxPen(parentBackground, 1));
        // Last row inside the frame. The bar starts at x = 1, so inner is also its rightmost
        // column, and each corner loses an L of five pixels.
        const int yb = h - 2;
        const wxPoint corners[] = {
            {1, 3},      {1, 2},         {1, 1},          {2, 1},         {3, 1},
            {inner, 3},  {inner, 2},     {inner, 1},      {inner - 1, 1}, {inner - 2, 1},
            {1, yb - 2}, {1, yb - 1},    {1, yb},         {2, yb},        {3, yb},
            {inner, yb - 2}, {inner, yb - 1}, {inner, yb}, {inner - 1, yb}, {inner - 2, yb},
        };
        for (const wxPoint& point : corners)
            dc.DrawPoint(point);
    }
}

}  // namespace graphics::components
