// quorvane/dvd/highlight_picture.cpp: mapping hover pixels to the sub-picture palette.
#include "platform/moviedisc/core/dvd/highlight_picture.h"

#include <limits>

namespace quorvane::dvd {

namespace {

// Serves both as the fallback index and as the mark of a pixel that stays clear: highlightPicture
// skips it whatever contrast the menu gives it.
constexpr int kTransparentIndex = 3;

int argbChannel(uint32_t color, int shift) { return int((color >> shift) & 0xff); }

}  // namespace

int subPictureIndex(const uint8_t* rgba, const std::array<uint32_t, 4>& indexMap) {
    // Tested before the map, so a pixel of alpha 127 is transparent even where an entry has
    // exactly its value.
    if (rgba[3] < 128)
        return kTransparentIndex;
    // Packed in the map's own order, so the exact match below compares alpha too: bytes 10 20 30
    // ff (hex) become 0xff102030.
    const uint32_t argb =
        uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    for (int i = 0; i < 4; ++i)
        if (indexMap[size_t(i)] == argb)
            return i;
    // Stays transparent when all four entries are below half opacity.
    int best = kTransparentIndex;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 4; ++i) {
        const uint32_t entry = indexMap[size_t(i)];
        if (argbChannel(entry, 24) < 128)
            continue;  // an opaque pixel never becomes a see-through entry
        const long dr = rgba[0] - argbChannel(entry, 16), dg = rgba[1] - argbChannel(entry, 8),
                   db = rgba[2] - argbChannel(entry, 0);
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly nearer, so of two entries at the same distance the lower index wins.
        if (distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return best;
}

RgbaPicture highlightPicture(const RgbaPicture& hover, const Menu& menu,
                             const std::array<uint32_t, 4>& colours,
                             const std::vector<ButtonArea>& areas) {
    RgbaPicture out;
    out.width = hover.width;
    out.height = hover.height;
    // Alpha 0 throughout; the loops below write only the pixels that show.
    out.rgba.assign(hover.rgba.size(), 0);
    // Areas are half-open: column x1 and row y1 lie outside. The picture's right and bottom edges
    // clip them.
    for (const ButtonArea& a : areas)
        for (int y = a.y0; y < a.y1 && y < hover.height; ++y)
            for (int x = a.x0; x < a.x1 && x < hover.width; ++x) {
                // Four bytes a pixel: in a picture 720 wide, x 2 and y 1 give 722 * 4 = 2888.
                const size_t at = (size_t(y) * hover.width + x) * 4;
                const int index = subPictureIndex(&hover.rgba[at], menu.indexMap);
                if (index == kTransparentIndex || menu.contrast[size_t(index)] == 0)
                    continue;
                const uint32_t color = colours[size_t(index)];
                out.rgba[at] = uint8_t(argbChannel(color, 16));
                out.rgba[at + 1] = uint8_t(argbChannel(color, 8));
                out.rgba[at + 2] = uint8_t(argbChannel(color, 0));
                // Stretches 0..15 to the full byte: 15 becomes 255 and 8 becomes 136.
                out.rgba[at + 3] = uint8_t(menu.contrast[size_t(index)] * 17);
            }
    return out;
}

}  // namespace quorvane::dvd
