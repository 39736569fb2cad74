// quorvane/dvd/spumux_xml.h: spumux's control text for one menu's sub-picture: its three
// pictures, its buttons with their neighbours and its key actions.
#pragma once

#include <string>
#include <vector>

#include "platform/moviedisc/core/dvd/button_area.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"

namespace quorvane::dvd {

struct SubPictureFiles {
    std::string highlight;  // the selected button
    std::string select;     // the button being activated
};

/// One forced sub-picture from the start of the menu, one "button" per area in order, then
/// one "action" per key action. It names no picture for the buttons unselected: spumux
/// makes that one transparent, so a button shows only while it is selected. Written with
/// TinyXML, so every id is escaped.
std::string spumuxXml(const DvdFormat& format, const SubPictureFiles& files,
                      const ButtonLayout& layout);

}  // namespace quorvane::dvd
