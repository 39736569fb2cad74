// quorvane/dvd/authoring.h: what the engine reads of a "moviedisc" authoring text: the
// display system, the titles in the main playlist's order, each with the movie description
// its track lists make, and the menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/moviedisc/core/dvd/dvd_format.h"
#include "platform/moviedisc/core/dvd/menu_authoring.h"

namespace quorvane::dvd {

struct Title {
    std::string clipId;       // a name inside XML only, never part of a file name
    std::string description;  // "infile" text of the clip's video and audio track lists
};

struct Authoring {
    DvdFormat format;
    bool miniDvd = false;
    std::vector<Title> titles;  // in the main playlist's order
    std::vector<Menu> menus;    // in page order; none for a disc that starts with its titles
    std::string defaultMenu;    // the menu the disc opens on
};

/// Reads the authoring text through the guarded XML reader. Throws DvdError (subject
/// "moviedisc", or the clip id for a clip's own fault; XML the authoring text) when it
/// does not parse, its display system is not a DVD one, a clip or play names track lists
/// or clips it does not hold, or a menu is faulty (see readMenus).
Authoring readAuthoring(std::string_view text);

}  // namespace quorvane::dvd
