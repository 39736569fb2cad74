// quorvane/frame_tracks.cpp: which tracks a frame shows and where.
#include "platform/moviedisc/core/frame_tracks.h"

#include <algorithm>

#include "platform/moviedisc/core/plugins.h"

namespace quorvane {

// Finds which tracks a frame shows at a time, where each draws and how a picture looks at that
// moment. activeTracks filters the list with activeAt and orders the result by index. placeIn
// turns a track's fractions into a part of the view, and pictureOf fills in the look and widest
// zoom that pictureNeed takes.
bool activeAt(const Track& track, double t) {
    constexpr double kTolerance = 1e-9;
    return track.enabled && track.item && track.start <= t + kTolerance &&
           t + kTolerance < track.start + track.duration;
}

// Values up to 0.001, negative ones included, count as not set.
bool placed(const Track& track) {
    return track.x > 0.001 || track.y > 0.001 || track.width > 0.001 || track.height > 0.001;
}

Viewport placeIn(const Track& track, const Viewport& view) {
    if (!placed(track))
        return view;
    Viewport v;
    // In a view at x 100 and 800 wide, a track with x 0.5 and width 0.25 starts at 500 and is 200
    // wide. An unset width or height takes the view's in full.
    v.x = view.x + (track.x > 0.001 ? track.x : 0) * view.width;
    v.y = view.y + (track.y > 0.001 ? track.y : 0) * view.height;
    v.width = (track.width > 0.001 ? track.width : 1) * view.width;
    v.height = (track.height > 0.001 ? track.height : 1) * view.height;
    return v;
}

bool pictureOf(const Item& item, const Track& track, double local, PictureLook& look,
               std::string& uri, double& maxZoom) {
    // Progress through the motion: 3 s into a 4 s track gives 0.75. A track without duration stays
    // at the start values instead of dividing by zero.
    const double p = track.duration > 0 ? std::clamp(local / track.duration, 0.0, 1.0) : 0;
    if (item.kind == Item::Kind::Picture) {
        look.rotation = item.rotation;
        look.shadow = item.shadow;
        for (int i = 0; i < 3; ++i)
            look.background[i] = item.color[i];
        look.window = interpolate({item.start[0], item.start[1], item.start[2]},
                                  {item.end[0], item.end[1], item.end[2]}, p);
        uri = item.src;
        // Taken from both ends and not from p, so it stays the same for the whole track.
        maxZoom = std::max(item.start[2], item.end[2]);
        return true;
    }
    // Returns before any output is written, so look, uri and maxZoom keep the caller's values.
    if ((item.kind != Item::Kind::Filter && item.kind != Item::Kind::Effect) ||
        pluginKindOf(item.src) != PluginKind::Picture)
        return false;
    const Parameters& prm = item.parameters;
    look.rotation = prm.number("rotation", 0);
    look.shadow = prm.flag("enableshadow", false);
    prm.color("color", look.background);
    KenBurnsValues s{prm.number("startx", 0), prm.number("starty", 0), prm.number("startz", 0)};
    KenBurnsValues e{prm.number("endx", 0), prm.number("endy", 0), prm.number("endz", 0)};
    look.window = interpolate(s, e, p);
    uri = prm.text("first");
    maxZoom = std::max(s.z, e.z);
    return true;
}

std::vector<const Track*> activeTracks(const TrackList& list, double t) {
    // The pointers lead into list.tracks, so the list must outlive the result and its tracks must
    // not be added or removed meanwhile.
    std::vector<const Track*> active;
    for (const Track& track : list.tracks)
        if (activeAt(track, t))
            active.push_back(&track);
    std::stable_sort(active.begin(), active.end(),
                     [](const Track* a, const Track* b) { return a->index < b->index; });
    return active;
}

PictureNeed pictureNeed(const Viewport& view, double maxZoom, const PictureLook& look) {
    PictureNeed need = neededSize(view, maxZoom);
    need.rotation = look.rotation;
    return need;
}

}  // namespace quorvane
