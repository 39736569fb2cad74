// authed/data/draw_scaled_bitmap.cpp: the three scale modes.
#include "authed/data/draw_scaled_bitmap.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "graphics/effect_graphics_context.h"

namespace authed::data {

namespace {

/// Modes 0 and 1: black behind, the picture scaled by `scale` and centred.
void drawCentred(graphics::TEffectGraphicsContext& context, const graphics::SRect& rect,
                 const wxBitmap& picture, double scale) {
    // A 400x300 picture in an 800x900 rectangle gets scale 2 in mode 0, so it is 800x600 and
    // starts 150 below the top. In mode 1 the scale is 3, the picture is 1200x900 and starts 200
    // left of the rectangle.
    const double sw = picture.GetWidth() * scale;
    const double sh = picture.GetHeight() * scale;
    context.setPen(*wxBLACK_PEN);
    context.setBrush(*wxBLACK_BRUSH);
    context.getContext()->DrawRectangle(rect.x, rect.y, rect.width, rect.height);
    context.drawBitmap(picture, rect.x + rect.width * 0.5 - sw * 0.5,
                       rect.y + rect.height * 0.5 - sh * 0.5, sw, sh);
}

/// Mode 2: the middle of the picture in the rectangle's shape, stretched over it.
void drawCropped(graphics::TEffectGraphicsContext& context, const graphics::SRect& rect,
                 const wxBitmap& picture) {
    const int pw = picture.GetWidth();
    const int ph = picture.GetHeight();
    // The larger ratio makes the picture cover the rectangle, and the margins are what sticks out,
    // counted in picture pixels. For 400x300 in 800x900 the scale is 3, `mx` is 66 after cutting
    // off the fraction and `my` is 0, so a part of 268x300 is stretched over the rectangle.
    const double scale = std::max(rect.width / pw, rect.height / ph);
    const int mx = std::max(0, static_cast<int>((pw * scale - rect.width) / scale * 0.5));
    const int my = std::max(0, static_cast<int>((ph * scale - rect.height) / scale * 0.5));
    const int cw = pw - 2 * mx;
    const int ch = ph - 2 * my;
    // GetSubBitmap needs a part that is not empty.
    if (cw <= 0 || ch <= 0)
        return;
    context.drawBitmap(picture.GetSubBitmap(wxRect(mx, my, cw, ch)), rect.x, rect.y, rect.width,
                       rect.height);
}

}  // namespace

void drawScaledBitmap(graphics::TEffectGraphicsContext& context, const graphics::SRect& rect,
                      const wxBitmap& picture, int32_t scaleMode) {
    // Also keeps zero out of the divisions by the picture's size here and in drawCropped.
    if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0 ||
        rect.width <= 0 || rect.height <= 0)
        return;
    switch (scaleMode) {
    case 0:
        drawCentred(context, rect,
                    picture,
                    std::min(rect.width / picture.GetWidth(), rect.height / picture.GetHeight()));
        break;
    case 1:
        drawCentred(context, rect, picture, rect.height / picture.GetHeight());
        break;
    case 2:
        drawCropped(context, rect, picture);
        break;
    default:
        break;
    }
}

}  // namespace authed::data
