// graphics/colour_functions.cpp: grey colours and alpha channels.
#include "graphics/colour_functions.h"

#include <algorithm>
#include <cstring>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace graphics {

wxColour toGreyColour(const wxColour& colour, double wr, double wg, double wb,
                      unsigned char alpha) {
    const double g = colour.Red() * wr + colour.Green() * wg + colour.Blue() * wb + 0.5;
    const auto grey = static_cast<unsigned char>(static_cast<int>(g) & 0xff);
    return wxColour(grey, grey, grey, alpha);
}

wxColour toGrey(const wxColour& colour) { return toGreyColour(colour, 0.299, 0.587, 0.114, 255); }

wxBitmap createAlphaBitmap(int width, int height) {
    // A new 32-bit bitmap holds no defined pixels on every toolkit: clear it
    // on its own surface. (Made from a cleared wxImage instead, every later
    // DC over it converts the whole picture: 60 ms at 960 x 540.)
    wxBitmap bitmap(std::max(width, 1), std::max(height, 1), 32);
    bitmap.UseAlpha();
    wxMemoryDC memory(bitmap);
    wxGCDC dc(memory);
    if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
        context->SetCompositionMode(wxCOMPOSITION_CLEAR);
        context->SetBrush(*wxBLACK_BRUSH);
        context->DrawRectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    }
    return bitmap;
}

namespace {

wxImage withAlphaChannel(const wxBitmap& picture) {
    wxImage image = picture.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return image;
}

}  // namespace

wxBitmap applyAlphaMask(const wxBitmap& picture, const wxBitmap& mask, int limit) {
    wxImage image = withAlphaChannel(picture);
    const wxImage maskImage = mask.ConvertToImage();
    const int width = std::min(image.GetWidth(), maskImage.GetWidth());
    const int height = std::min(image.GetHeight(), maskImage.GetHeight());
    // Straight over the buffers: the renderer merges every pixel of every
    // picture it makes.
    const unsigned char* maskPixels = maskImage.GetData();
    unsigned char* alpha = image.GetAlpha();
    const int imageWidth = image.GetWidth(), maskWidth = maskImage.GetWidth();
    const unsigned char cap = static_cast<unsigned char>(std::clamp(limit, 0, 255));
    for (int y = 0; y < height; ++y) {
        const unsigned char* red = maskPixels + size_t(y) * maskWidth * 3;
        unsigned char* row = alpha + size_t(y) * imageWidth;
        for (int x = 0; x < width; ++x)
            row[x] = std::min(cap, red[size_t(x) * 3]);
    }
    return wxBitmap(image, 32);
}

wxBitmap copyAlphaChannel(const wxBitmap& picture, const wxBitmap& source) {
    wxImage image = withAlphaChannel(picture);
    const wxImage sourceImage = source.ConvertToImage();
    if (sourceImage.HasAlpha()) {
        const int width = std::min(image.GetWidth(), sourceImage.GetWidth());
        const int height = std::min(image.GetHeight(), sourceImage.GetHeight());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetAlpha(x, y, sourceImage.GetAlpha(x, y));
    }
    return wxBitmap(image, 32);
}

}  // namespace graphics
