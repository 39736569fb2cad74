// quorvane/dvd/authoring.h: what the engine reads of a "moviedisc" authoring text for a
// disc without menus: the display system and the titles in the main playlist's order,
// each with the movie description its track lists make.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/moviedisc/core/dvd/dvd_format.h"

namespace quorvane::dvd {

struct Title {
    std::string clipId;       // a name inside XML only, never part of a file name
    std::string description;  // "infile" text of the clip's video and audio track lists
};

struct Authoring {
    DvdFormat format;
    bool miniDvd = false;
    bool hasMenus = false;
    std::vector<Title> titles;  // in the main playlist's order
};

/// Reads the authoring text through the guarded XML reader. Throws DvdError (subject
/// "moviedisc", or the clip id for a clip's own fault; XML the authoring text) when it
/// does not parse, its display system is not a DVD one, or a clip or play names track
/// lists or clips it does not hold.
Authoring readAuthoring(std::string_view text);

}  // namespace quorvane::dvd
