// quorvane/dvd/dvdauthor_xml.h: dvdauthor's project text: the titles, and the menus of the
// video manager with their buttons' commands.
#pragma once

#include <string>
#include <vector>

#include "platform/moviedisc/core/dvd/button_area.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"
#include "platform/moviedisc/core/dvd/menu_authoring.h"

namespace quorvane::dvd {

/// A menu with its program stream (sub-picture muxed in) and palette file.
struct DiscMenu {
    const Menu* menu = nullptr;
    ButtonLayout buttons;  // the buttons and key actions spumux placed, in its order
    std::string file;
    std::string paletteFile;
};

/// One title per program stream file (names relative to dvdauthor's working folder), each
/// followed by the next. Without menus first play starts title 1 and the last title ends
/// the disc; with menus every menu lies in the video manager in the given order, loops,
/// first play, the last title and the title set's root menu (the remote's MENU key during
/// a title) go to menu `firstMenu` (0-based), each button gets the command of its "enter"
/// key and each key action its command. A title started from a menu comes back to that menu
/// with the button that started it selected (a key action's title with the menu's default
/// button), through registers g0 and g1. The video format is given
/// for the video manager too, which dvdauthor needs even without menus. Written with
/// TinyXML, so every text is escaped.
std::string dvdauthorXml(const DvdFormat& format, const std::vector<std::string>& titleFiles,
                         const std::vector<DiscMenu>& menus = {}, size_t firstMenu = 0);

/// dvdauthor's palette file of a menu: sixteen "RRGGBB" lines, the menu's four colours for a
/// selected button first, then its four for one being activated.
std::string paletteText(const Menu& menu);

}  // namespace quorvane::dvd
