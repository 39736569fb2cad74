// brm/filesystem/dvd/button_rect.h: where a menu button lies on the DVD picture.
#pragma once

#include <cstdint>

namespace brm::discmenuxml {
class CButton;
class CDisplaySettings;
}  // namespace brm::discmenuxml

namespace brm::filesystem::dvd {

/// A button's rectangle in DVD picture pixels (720 wide; 576 high for 4:3 menus).
struct SButtonRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

/// The button's relative rectangle on the menu's display size, moved and resized by its
/// hover state's rectangle (a button without a hover state keeps its own), then scaled to
/// the DVD picture: across for 16:9 menus, down for any other aspect.
SButtonRect dvdButtonRect(const brm::discmenuxml::CButton& button,
                          const brm::discmenuxml::CDisplaySettings& settings);

}  // namespace brm::filesystem::dvd
