// common/dialog/wx/built_in_pictures.cpp: the built-in pixel rows are made by
// the compiler from simple shapes over gradients, so no picture file ships
// with the program for them.
#include "common/dialog/wx/built_in_pictures.h"

#include <algorithm>
#include <array>

#include <wx/image.h>

namespace common::dialog::wx {

namespace {

// Computes small pictures as constant arrays of four bytes per pixel (red, green, blue, alpha),
// row by row from the top, and turns such arrays into bitmaps. Each picture is a function from a
// pixel position to a colour, which `rasterize` calls once per pixel. Callers get plain pointers
// to static data: they must not free them, and must pass `makeBuiltInPicture` the width and height
// the array was made with, since the pointer carries no size.
template <int W, int H> using TPixels = std::array<uint8_t, size_t(W) * H * 4>;

// Wide integers for the gradient sums. Each result must stay within 0 to 255, because `rasterize`
// cuts it to a byte unchecked: 256 would become 0.
struct SRgba {
    int r, g, b, a;
};

template <int W, int H, class TPaint> constexpr TPixels<W, H> rasterize(TPaint paint) {
    TPixels<W, H> pixels{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const SRgba colour = paint(x, y);
            // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
            const size_t at = (size_t(y) * W + x) * 4;
            pixels[at] = uint8_t(colour.r);
            pixels[at + 1] = uint8_t(colour.g);
            pixels[at + 2] = uint8_t(colour.b);
            pixels[at + 3] = uint8_t(colour.a);
        }
    return pixels;
}

constexpr int kW = kDatedPictureWidth;
constexpr int kH = kDatedPictureHeight;

// Compares squares, so no root is needed; the edge counts as inside. With radius 22, a point 22 to
// the side gives 484 <= 484 and is in, one at 23 gives 529 and is out.
constexpr bool insideCircle(int x, int y, int cx, int cy, int r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

constexpr int absolute(int v) { return v < 0 ? -v : v; }

// A winter blue gradient with a white disc.
constexpr TPixels<kW, kH> kDated0 = rasterize<kW, kH>([](int x, int y) {
    if (insideCircle(x, y, 110, 36, 22))
        return SRgba{250, 250, 255, 255};
    return SRgba{40 + x / 2, 80 + y, 200, 255};
});
// A red gradient with a diamond.
constexpr TPixels<kW, kH> kDated1 = rasterize<kW, kH>([](int x, int y) {
    // The two distances are added, which makes a diamond: on row 36 it runs from x = 47 to 103.
    if (absolute(x - 75) + absolute(y - 36) <= 28)
        return SRgba{255, 230, 235, 255};
    return SRgba{200, 40 + y, 60 + x / 3, 255};
});
// A green gradient with three stripes.
constexpr TPixels<kW, kH> kDated2 = rasterize<kW, kH>([](int x, int y) {
    // Picks columns 10 to 19 and again every 50 further on, in rows 11 to 61.
    if ((x / 10) % 5 == 1 && y > 10 && y < 62)
        return SRgba{240, 250, 200, 255};
    return SRgba{50, 120 + y, 60 + x / 4, 255};
});
// An orange gradient with a square.
constexpr TPixels<kW, kH> kDated3 = rasterize<kW, kH>([](int x, int y) {
    // The upper bounds are exclusive, which makes the square 40 by 40.
    if (x >= 20 && x < 60 && y >= 16 && y < 56)
        return SRgba{255, 250, 220, 255};
    return SRgba{230, 120 + y, 30 + x / 5, 255};
});
// A grey ribbon with a lighter rim and rounded-off corners.
constexpr TPixels<kBadgeWidth, kBadgeHeight> kBadge =
    rasterize<kBadgeWidth, kBadgeHeight>([](int x, int y) {
        // Four blocks of 6 by 6, fully transparent. They overlap the rim, so they must be tested
        // first.
        const bool corner = (x < 6 || x >= kBadgeWidth - 6) && (y < 6 || y >= kBadgeHeight - 6);
        if (corner)
            return SRgba{0, 0, 0, 0};
        const bool rim = x < 3 || y < 3 || x >= kBadgeWidth - 3 || y >= kBadgeHeight - 3;
        if (rim)
            return SRgba{220, 220, 230, 255};
        return SRgba{70 + y, 70 + y, 90 + y, 255};
    });

}  // namespace

wxBitmap makeBuiltInPicture(int width, int height, int fade, const uint8_t* pixels) {
    wxImage image(width, height);
    // `SetAlpha` needs an alpha channel, which a new image doesn't have.
    image.InitAlpha();
    // `fade` lowers the highest alpha allowed: 0 keeps every pixel as stored, 255 or more hides
    // the picture, and a negative value acts like 0.
    const int most = std::clamp(255 - fade, 0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = pixels + (size_t(y) * width + x) * 4;
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
            // A cap and not a scaling: with a fade of 100 the limit is 155, so 255 becomes 155 but
            // 120 stays 120.
            image.SetAlpha(x, y, uint8_t(std::min<int>(pixel[3], most)));
        }
    // A depth of 32 keeps the alpha channel in the bitmap.
    return wxBitmap(image, 32);
}

// Gives null for an index out of range; `makeBuiltInPicture` reads its pointer unchecked, so such
// a result must not be passed on.
const uint8_t* datedPicturePixels(int index) {
    static const uint8_t* const kPictures[kDatedPictureCount] = {kDated0.data(), kDated1.data(),
                                                                 kDated2.data(), kDated3.data()};
    return index >= 0 && index < kDatedPictureCount ? kPictures[index] : nullptr;
}

// Measures `kBadgeWidth` by `kBadgeHeight`, unlike the dated pictures, which use their own size
// constants.
const uint8_t* badgePixels() { return kBadge.data(); }

}  // namespace common::dialog::wx
