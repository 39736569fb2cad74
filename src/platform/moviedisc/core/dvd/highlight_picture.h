// quorvane/dvd/highlight_picture.h: the highlight layer of a menu as spumux reads it: every
// pixel one of the four sub-picture colours, with its contrast as alpha.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/moviedisc/core/dvd/button_area.h"
#include "platform/moviedisc/core/dvd/menu_authoring.h"

namespace quorvane::dvd {

/// Straight (not premultiplied) R,G,B,A bytes, top line first.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// The sub-picture index of a pixel: the entry of `indexMap` (0xAARRGGBB) it equals, else
/// the nearest of the visible entries by RGB distance; a pixel below half opacity, or one
/// with no visible entry to go to, is the transparent index 3.
int subPictureIndex(const uint8_t* rgba, const std::array<uint32_t, 4>& indexMap);

/// The hover picture mapped to sub-picture indices and drawn again in `colours` (0xRRGGBB
/// per index: the menu's palette for a selected button, its action palette for one being
/// activated), each with its contrast (0..15) as alpha; what lies outside every button area
/// is transparent, as players show it nowhere else.
RgbaPicture highlightPicture(const RgbaPicture& hover, const Menu& menu,
                             const std::array<uint32_t, 4>& colours,
                             const std::vector<ButtonArea>& areas);

}  // namespace quorvane::dvd
