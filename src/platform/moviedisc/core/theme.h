// quorvane/theme.h: theme items. The engine has no theme animations of its own: a theme
// plays its movies in turn, each for an equal share of the item, with a short crossfade
// between neighbours. The theme file is read for its length only.
#pragma once

#include <string>

namespace quorvane {

/// Seconds over which neighbouring movies of a theme crossfade, centred on their boundary.
constexpr double kThemeCrossfade = 0.5;

/// Which movies of a theme show at a moment, and at what time of each.
struct ThemeMoment {
    int first = -1;        // the movie shown (or fading out), -1 for none
    double firstTime = 0;  // seconds into it
    int second = -1;       // the movie fading in over it, or -1
    double secondTime = 0;
    double mix = 0;  // share of the second, 0..1
};

/// The moment t (seconds into the item) of movieCount movies sharing length seconds.
ThemeMoment themeMomentAt(int movieCount, double length, double t);

/// The "length" attribute of a theme file's root element (0 when it has none). Throws
/// EngineError naming the file when it cannot be read or does not parse.
double readThemeLength(const std::string& path);

}  // namespace quorvane
