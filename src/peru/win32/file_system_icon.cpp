#include "peru/win32/file_system_icon.h"

#include <cstdint>
#include <vector>

#include "peru/i_icon_factory.h"

namespace peru::win32 {

namespace {

constexpr int kSide = 16;

// The picture, row by row from the top: a grey drive with a green light.
// '.' transparent, 'd' dark edge, 'm' body, 'l' highlight, 'g' the light.
constexpr const char* kRows[kSide] = {
    "................", "................", "................", "................",
    "..dddddddddddd..", ".dllllllllllllld", ".dlmmmmmmmmmmmld", ".dmmmmmmmmmmmmmd",
    ".dmmmmmmmmmmmmmd", ".dmmmmmmmmmmggmd", ".dmmmmmmmmmmggmd", ".dmmmmmmmmmmmmmd",
    "..dddddddddddd..", "................", "................", "................",
};

struct SRGBA {
    uint8_t red, green, blue, alpha;
};

SRGBA colourOf(char c) {
    switch (c) {
    case 'd':
        return {64, 64, 72, 255};
    case 'm':
        return {150, 152, 160, 255};
    case 'l':
        return {210, 212, 220, 255};
    case 'g':
        return {40, 200, 60, 255};
    default:
        return {0, 0, 0, 0};
    }
}

}  // namespace

P<IURI> makeFileSystemIconURI() {
    // The factory takes blue, green, red, alpha.
    std::vector<uint8_t> bgra;
    bgra.reserve(kSide * kSide * 4);
    for (const char* row : kRows) {
        for (int x = 0; x < kSide; ++x) {
            const SRGBA pixel = colourOf(row[x]);
            bgra.insert(bgra.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
        }
    }
    return getIconFactory()->createEmbeddedIconURI(bgra.data(), kSide * 4, kSide);
}

}  // namespace peru::win32
