// quorvane/dvd/menu_encoder.h: one disc menu: its background movie as a program stream, its
// highlight layer drawn from the hover description, and spumux muxing the two.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/dvd/dvdauthor_xml.h"
#include "platform/moviedisc/core/dvd/menu_authoring.h"
#include "platform/moviedisc/core/dvd/title_encoder.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane::dvd {

class ChildProcess;

/// A menu with its descriptions read and checked, ready to encode.
struct PreparedMenu {
    const Menu* menu = nullptr;
    Description background;  // lasts at least kShortestMenuSeconds
    double stillFrom = 0;    // pictures after this time repeat it (a short background)
    bool hasHighlight = false;
    Description highlight;
};

/// A menu shorter than this would flash by; a shorter background stands still to its end.
inline constexpr double kShortestMenuSeconds = 1.0;

/// Reads the background, sound and hover descriptions of `menu` from the registered ones.
/// Throws DvdError (subject the menu id) when one is not registered or does not parse.
PreparedMenu prepareMenu(const Menu& menu, const InfileRegistry& video,
                         const InfileRegistry& audio);

/// An encoded menu whose highlight spumux is adding meanwhile. Dropping it ends spumux.
struct EncodedMenu {
    DiscMenu disc;
    std::unique_ptr<ChildProcess> spumux;
    EncodedMenu();
    EncodedMenu(EncodedMenu&&) noexcept;
    ~EncodedMenu();
};

/// Writes menu `index` of `count` into `workFolder` as "menu_NN.mpg", its highlight picture
/// "menu_NN_hl.png" (a selected button) and "menu_NN_act.png" (one being activated),
/// spumux's text and dvdauthor's palette, and starts spumux, which adds
/// the highlight while the engine goes on. Names of files hold the position only. Throws
/// DvdError (subject the menu id) and "aborted" when the call-back stops it.
EncodedMenu encodeMenu(PreparedMenu prepared, int index, int count, const TitleSettings& settings,
                       const std::string& workFolder, StatusReporter& reporter,
                       OverallProgress& overall,
                       const std::function<void(const std::string&)>& log);

/// Waits for every menu's spumux. Throws DvdError (subject "spumux", its error output as
/// the XML) for one that failed, and "aborted" when the call-back stops the wait.
void finishMenus(std::vector<EncodedMenu>& menus, StatusReporter& reporter);

}  // namespace quorvane::dvd
