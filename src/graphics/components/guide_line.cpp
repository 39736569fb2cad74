#include "graphics/components/guide_line.h"

#include <wx/dc.h>

#include "graphics/paint_context.h"

namespace graphics::components {

namespace {
constexpr int kMarkerRadius = 5;
/// The marker's centre and the line's start, from the ruler's edge.
constexpr int kMarkerInset = 7;
constexpr int kLineInset = 13;

wxPoint deviceOf(const SPaintContext& context, const SPoint& position) {
    const SPoint p = context.matrix.transformPoint(position);
    return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

/// The marker at `marker`, then the line from `from` to `to`.
void drawGuide(wxDC& dc, int state, const wxPoint& marker, const wxPoint& from, const wxPoint& to) {
    dc.SetBrush(CGuideLine::getBrush(state));
    dc.SetPen(CGuideLine::getPen(state, false));
    dc.DrawCircle(marker, kMarkerRadius);
    dc.SetPen(CGuideLine::getPen(state, true));
    dc.DrawLine(from, to);
}
}  // namespace

peru::P<CGuideLine> CGuideLine::create(int kind) {
    if (kind == 0)
        return peru::newObject<CGuideLineVertical>();
    if (kind == 1)
        return peru::newObject<CGuideLineHorizontal>();
    return nullptr;
}

wxBrush CGuideLine::getBrush(int state) {
    switch (state) {
    case kGuideLineNormal:
        return wxBrush(wxColour(180, 180, 180));
    case kGuideLineSelected:
    case kGuideLineHighlighted:
        return wxBrush(wxColour(150, 0, 0));
    default:
        return *wxBLACK_BRUSH;
    }
}

wxPen CGuideLine::getPen(int state, bool forLine) {
    switch (state) {
    case kGuideLineNormal:
        return wxPen(wxColour(128, 128, 128), 1, forLine ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
    case kGuideLineSelected:
        return wxPen(*wxRED, 2, wxPENSTYLE_SOLID);
    case kGuideLineHighlighted:
        return wxPen(*wxRED, 1, forLine ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
    default:
        return wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    }
}

void CGuideLineVertical::paint(SPaintContext& context, int state) {
    if (!context.dc)
        return;
    const SRect& r = context.targetRect;
    const int y = deviceOf(context, getPosition()).y;
    const int left = static_cast<int>(r.x);
    drawGuide(*context.dc, state, wxPoint(left + kMarkerInset, y), wxPoint(left + kLineInset, y),
              wxPoint(static_cast<int>(r.width), y));
}

peru::P<CGuideLine> CGuideLineVertical::clone() const {
    auto copy = peru::newObject<CGuideLineVertical>();
    copy->setPosition(getPosition());
    return copy;
}

void CGuideLineHorizontal::paint(SPaintContext& context, int state) {
    if (!context.dc)
        return;
    const SRect& r = context.targetRect;
    const int x = deviceOf(context, getPosition()).x;
    const int top = static_cast<int>(r.y);
    drawGuide(*context.dc, state, wxPoint(x, top + kMarkerInset), wxPoint(x, top + kLineInset),
              wxPoint(x, static_cast<int>(r.height)));
}

peru::P<CGuideLine> CGuideLineHorizontal::clone() const {
    auto copy = peru::newObject<CGuideLineHorizontal>();
    copy->setPosition(getPosition());
    return copy;
}

}  // namespace graphics::components
