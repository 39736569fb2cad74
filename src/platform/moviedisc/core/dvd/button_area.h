// quorvane/dvd/button_area.h: where a menu button lights up on the sub-picture, as spumux
// takes it: clipped to the frame, its lines even, its arrow-key neighbours on its own page,
// and the key actions that an arrow key runs at once.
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
    // Neighbour names: another button's id, a key action's name, or the button's own id
    // where its key moves nowhere.
    std::string up, down, left, right;
};

/// A command that an arrow key runs at once: an action button of spumux, which has no area
/// and is activated as soon as a key moves to it. Keys of one command share one action.
struct KeyAction {
    std::string name;  // unlike every button id of its menu
    ButtonCommand command;
};

/// The buttons of a menu and its key actions, numbered in this order on the disc.
struct ButtonLayout {
    std::vector<ButtonArea> areas;
    std::vector<KeyAction> actions;
};

/// Most buttons and actions one menu holds on a DVD.
inline constexpr size_t kMaxMenuButtons = 36;

/// The areas of the menu's buttons in order. A button that keeps no pixel inside the frame
/// is left out and `log` gets a line naming it: dvdauthor would refuse the whole disc for it.
/// A key whose target is not among the areas gets no neighbour, as does a second button
/// of the same id. A key's play or page command becomes a key action; one that finds no
/// room among the menu's buttons is left out with a line in `log`.
ButtonLayout buttonLayout(const Menu& menu, const DvdFormat& format,
                          const std::function<void(const std::string&)>& log);

}  // namespace quorvane::dvd
