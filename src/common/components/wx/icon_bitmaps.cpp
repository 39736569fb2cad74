/*
 * Turns an icon's raw pixels into a small bitmap for painting. drawIconBitmap lays down the
 * background, then the check box if one is asked for, and last blends in the image that
 * iconPicture builds. An invalid image stands for "no icon" between the two, so a missing icon
 * still leaves the background and the box.
 */
#include "common/components/wx/icon_bitmaps.h"

#include <algorithm>
#include <memory>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/renderer.h>

#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"

namespace common::components::wx {

namespace {

constexpr int kIconSide = 16;

/// The icon's picture, cut to 16 x 16, with its alpha; an invalid image
/// for an icon without pixels.
wxImage iconPicture(peru::IIcon* icon) {
    peru::win32::IWin32Icon* native = peru::win32::toWin32Icon(icon);
    std::shared_ptr<const peru::win32::SIconPixels> pixels =
        native ? native->getPixels() : nullptr;
    if (!pixels || pixels->width <= 0 || pixels->height <= 0)
        return wxImage();
    // Larger icons are cropped, not scaled: a 32 x 32 icon gives its first 16 columns and rows.
    const int width = std::min(pixels->width, kIconSide);
    const int height = std::min(pixels->height, kIconSide);
    wxImage picture(width, height);
    picture.InitAlpha();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by the full source width, not the cropped one: in a 32-pixel-wide
            // icon, pixel (3, 2) starts at byte (2 * 32 + 3) * 4 = 268.
            const uint8_t* bgra = &pixels->bgra[(size_t(y) * pixels->width + x) * 4];
            picture.SetRGB(x, y, bgra[2], bgra[1], bgra[0]);
            picture.SetAlpha(x, y, bgra[3]);
        }
    }
    return picture;
}

}  // namespace

wxBitmap drawIconBitmap(wxWindow* window, peru::IIcon* icon, int width, int checkFlags,
                        const wxColour& background) {
    wxBitmap bitmap(width, kIconSide, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    if (checkFlags != kNoCheckBox)
        wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(0, 0, kIconSide, kIconSide),
                                             checkFlags);
    const wxImage picture = icon ? iconPicture(icon) : wxImage();
    if (picture.IsOk())
        dc.DrawBitmap(wxBitmap(picture), width > kIconSide ? kIconSide : 0, 0, true);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace common::components::wx
