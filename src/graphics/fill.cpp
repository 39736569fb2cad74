// graphics/fill.cpp: the fill painter.
#include "graphics/fill.h"

#include <algorithm>

#include <wx/dc.h>

namespace graphics {

wxColour scaleColour(const wxColour& colour, double factor) {
    auto scale = [factor](unsigned char v) {
        return static_cast<unsigned char>(std::clamp(int(v * factor), 0, 255));
    };
    return wxColour(scale(colour.Red()), scale(colour.Green()), scale(colour.Blue()), 255);
}

namespace {

void paintCheckerboard(wxDC& dc, const SFill& fill, const wxRect& rect) {
    constexpr int kSquare = 8;
    if (rect.width <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    bool rowStartsWithEnd = true;
    for (int y = rect.y; y < rect.GetBottom() + 1; y += kSquare) {
        bool useEnd = rowStartsWithEnd;
        for (int x = rect.x; x < rect.GetRight() + 1; x += kSquare) {
            dc.SetBrush(wxBrush(useEnd ? fill.endColour : fill.startColour));
            dc.DrawRectangle(x, y, std::min(kSquare, rect.GetRight() + 1 - x),
                             std::min(kSquare, rect.GetBottom() + 1 - y));
            useEnd = !useEnd;
        }
        rowStartsWithEnd = !rowStartsWithEnd;
    }
}

}  // namespace

void paintFill(wxDC& dc, const SFill& fill, const SRect& rect) {
    switch (fill.kind) {
    case 0:
        dc.GradientFillLinear(rect.toWxRect(), fill.startColour, fill.endColour, wxDOWN);
        break;
    case 1:
        paintCheckerboard(dc, fill, rect.toWxRect());
        break;
    case 2: {
        const double half = rect.height / 2;
        dc.GradientFillLinear(SRect(rect.x, rect.y, rect.width, half).toWxRect(),
                              scaleColour(fill.startColour, 1.2), fill.startColour, wxDOWN);
        dc.GradientFillLinear(SRect(rect.x, rect.y + half, rect.width, half).toWxRect(),
                              fill.endColour, scaleColour(fill.endColour, 0.8), wxDOWN);
        break;
    }
    default:
        break;
    }
}

}  // namespace graphics
