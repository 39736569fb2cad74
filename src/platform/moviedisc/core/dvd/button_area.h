// quorvane/dvd/button_area.h: where a menu button lights up on the sub-picture, as spumux
// takes it: clipped to the frame, its lines even, its arrow-key neighbours on its own page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/moviedisc/core/dvd/dvd_format.h"
#include "platform/moviedisc/core/dvd/menu_authoring.h"

namespace quorvane::dvd {

struct ButtonArea {
    const MenuButton* button = nullptr;  // points into the menu the areas were made from
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1 and y1 exclusive; y0 and y1 even
    // Neighbour ids: the button's own id where its key moves nowhere.
    std::string up, down, left, right;
};

/// The areas of the menu's buttons in order. A button that keeps no pixel inside the frame
/// is left out and `log` gets a line naming it: dvdauthor would refuse the whole disc for it.
/// A key whose target is not among the areas gets no neighbour, as does a second button
/// of the same id.
std::vector<ButtonArea> buttonAreas(const Menu& menu, const DvdFormat& format,
                                    const std::function<void(const std::string&)>& log);

}  // namespace quorvane::dvd
