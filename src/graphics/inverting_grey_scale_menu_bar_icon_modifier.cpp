// graphics/inverting_grey_scale_menu_bar_icon_modifier.cpp: the grey
// inversion of menu icons.
#include "graphics/inverting_grey_scale_menu_bar_icon_modifier.h"

namespace graphics {

void CInvertingGreyScaleMenuBarIconModifier::invertGreyScale(wxImage& image) {
    if (!image.IsOk())
        return;
    // wxImage keeps alpha in a separate plane, so this buffer is packed RGB and a step of three
    // bytes reaches the next pixel.
    unsigned char* pixel = image.GetData();
    size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i, pixel += 3) {
        // The weights sum to 1, so grey stays within 0 to 255 and the subtraction cannot wrap;
        // pure red gives 76 and ends as 179.
        int grey = static_cast<int>(0.587 * pixel[1] + 0.299 * pixel[0] + 0.114 * pixel[2]);
        auto inverted = static_cast<unsigned char>(255 - grey);
        pixel[0] = pixel[1] = pixel[2] = inverted;
    }
}

wxBitmap CInvertingGreyScaleMenuBarIconModifier::modifyIcon(const wxBitmap& icon) {
    wxImage image = icon.ConvertToImage();
    invertGreyScale(image);
    return wxBitmap(image);
}

}  // namespace graphics
