// graphics/editor_decorations.cpp
#include "graphics/editor_decorations.h"

#include <cmath>

#include <wx/dc.h>

#include "graphics/paint_context.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics {

// Draws the editor's extras onto a wxDC: element outlines in the skin's frame colours and a
// centred placeholder of icon and caption. drawEmptyPicture joins the parts: it selects a pen from
// makeFramePen, has drawOutline stroke with it, and lets drawPlaceholder draw on top. drawOutline
// sets no pen itself, so its caller must select one first.
bool isEditorPaint(const SPaintContext& context) {
    return context.paintState == 1 || context.paintState == 2;
}

wxPen makeFramePen(int colourIndex, wxPenStyle style) {
    return wxPen(CSkinManager::getFrameColour(colourIndex), 1, style);
}

void drawOutline(wxDC& dc, const SRectPoints& corners) {
    SPolygon polygon;
    corners.toPolygon(polygon);
    // n points give n - 1 lines; the loop adds no closing side, so the polygon itself has to end
    // on its first corner.
    for (int i = 0; i + 1 < polygon.getCount(); ++i)
        dc.DrawLine(polygon.intPoints[i], polygon.intPoints[i + 1]);
}

void drawPlaceholder(wxDC& dc, const wxString& caption, const SRect& rect, bool bold,
                     const wxBitmap* icon) {
    if (!(rect.width >= 1 && rect.height >= 1))
        return;
    const wxBitmap* picture = nullptr;
    if (!caption.empty())
        picture = getSkinManager()->GetStyledText(caption, bold ? 2 : 1, static_cast<int>(rect.width));
    const int captionHeight = picture ? picture->GetHeight() : 0;
    // The icon must leave room for the caption, strictly: in a rect 100 high with a 20 high
    // caption, a 79 high icon shows and an 80 high one is dropped.
    const bool showIcon = icon && icon->IsOk() && captionHeight + icon->GetHeight() < rect.height;
    const bool showCaption = picture && picture->GetWidth() < rect.width &&
                             picture->GetHeight() < rect.height;
    const int total = (showIcon ? icon->GetHeight() : 0) + (showCaption ? captionHeight : 0);
    const SPoint centre = rect.getCenter();
    // Centres only what will be shown. With the centre at 50 and a total of 75, 50 - 37.5 = 12.5
    // gives 12; floor keeps rounding upwards on the screen for negative positions too.
    int top = static_cast<int>(std::floor(centre.y - total / 2.0));
    if (showIcon) {
        dc.DrawBitmap(*icon, static_cast<int>(centre.x - icon->GetWidth() / 2), top, true);
        top += icon->GetHeight();
    }
    if (showCaption)
        dc.DrawBitmap(*picture, static_cast<int>(centre.x - picture->GetWidth() / 2), top, true);
}

void drawEmptyPicture(wxDC& dc, const SRectPoints& corners, const SRect& bounds, bool hovered,
                      bool selectable, const wxBitmap* icon) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (!hovered || selectable) {
        dc.SetPen(makeFramePen(hovered ? 1 : 0));
        drawOutline(dc, corners);
    }
    drawPlaceholder(dc, wxutil::localizeWx("graphics.Image.ClickMe", "Click me!"), bounds, hovered,
                    icon);
}

}  // namespace graphics
