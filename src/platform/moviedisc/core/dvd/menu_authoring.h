// quorvane/dvd/menu_authoring.h: what the engine reads of the "menus" of a "moviedisc"
// authoring text: per page its background, highlight layer, palette, contrast and buttons
// with the commands of their remote-control keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

namespace quorvane::dvd {

/// What pressing a remote-control key on a button does.
struct ButtonCommand {
    enum class Kind { None, Title, PlayAll, Menu, Select };
    Kind kind = Kind::None;
    int title = 0;       // Title: 1-based title number
    std::string target;  // Menu: a menu id; Select: a button id

    bool operator==(const ButtonCommand& other) const {
        return kind == other.kind && title == other.title && target == other.target;
    }
};

/// A button as the page places it, in DVD pixels (the writer's "display-rect").
struct MenuButton {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
    ButtonCommand enter;
    // The arrow keys: a "select" moves to another button, any other command runs at once.
    ButtonCommand up, down, left, right;
};

struct Menu {
    std::string id;
    std::array<uint32_t, 4> palette{};        // 0xRRGGBB, a selected button's colours
    std::array<uint32_t, 4> actionPalette{};  // 0xRRGGBB, a button's colours as it is activated
    std::array<int, 4> contrast{};            // highlight contrast per sub-picture index, 0..15
    std::string backgroundId;                 // registered description of the background movie
    std::string audioId;                      // registered description of its sound; may be empty
    std::string highlightId;                  // registered hover description; empty: none
    std::array<uint32_t, 4> indexMap{};       // 0xAARRGGBB of sub-picture indices 0 to 3
    std::string defaultButton;
    std::vector<MenuButton> buttons;
};

/// Reads every "menu" of a "menus" element. `titleCount` bounds the titles a "play" may
/// name. Throws DvdError (subject the menu id) for a menu that lacks its background, has an
/// "rgb-index-map" of fewer than four entries, a colour or "display-rect" that is not a
/// number, or an action of any key aimed at a title or menu the disc lacks.
std::vector<Menu> readMenus(const TiXmlElement& menus, int titleCount);

}  // namespace quorvane::dvd
