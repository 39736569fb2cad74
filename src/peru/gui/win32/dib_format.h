// peru/gui/win32/dib_format.h: the layout of the 32-bit top-down DIB
// sections the drawing works in: blue in the low byte, alpha in the high one.
#pragma once

#include <cstdint>

#include "peru/gui/format/rgba_pixel_format.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

/// The pixel format of a 32-bit DIB (B, G, R, A from the low byte up).
inline P<CRGBAPixelFormat> dibPixelFormat() {
    return newObject<CRGBAPixelFormat>(32, 8, 16, 8, 8, 8, 0, 8, 24);
}

/// A top-down 32-bit BI_RGB header of `width` x `height`.
inline win32ui::BITMAPINFO dibHeader(int32_t width, int32_t height) {
    win32ui::BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = win32ui::BI_RGB;
    return info;
}

}  // namespace peru::gui::win32
