// quorvane/description.h: the movie description as the renderer sees it: track lists,
// tracks and their items, read from "infile" text. Only what rendering needs is kept;
// graphic-document filters keep their parameters for the filters that draw them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// A filter's or effect's parameter: element kind ("float", "string", "uri", ...), name, text.
struct Parameter {
    std::string kind;
    std::string name;
    std::string value;
};

struct Parameters {
    std::vector<Parameter> list;
    const Parameter* find(std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    /// "true"/"1" (any case) is true.
    bool flag(std::string_view name, bool fallback) const;
    /// A "#RRGGBB" colour as 0..255 floats; black when missing or malformed.
    void color(std::string_view name, float rgb[3]) const;
};

struct Track;

/// A video or audio track list.
struct TrackList {
    double duration = 0;
    std::vector<Track> tracks;  // in document order
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A movie a theme shows: a file ("src") or a registered description ("infile-id").
struct ThemeMovie {
    std::string src;
    std::string infileId;
};

/// One track item; which fields are set depends on kind.
struct Item {
    enum class Kind { Video, Audio, Filter, Effect, Theme, Loop, Tracklist, Picture };
    Kind kind = Kind::Filter;
    std::string id;         // "id", empty when none (errors name the item by it)
    double duration = 0;    // video, audio, filter, theme
    double startTime = 0;   // video, audio
    std::string src;        // video, audio, filter ("src"), theme, effect and picture (uri)
    std::string infileId;   // video
    Parameters parameters;  // filter, effect
    // video
    bool hasClip = false;
    Rect clip;
    double rotation = 0;  // video, picture
    bool mirrorVertical = false, mirrorHorizontal = false;
    int forcedAspectNum = -1, forcedAspectDen = -1;
    // audio
    double fadeIn = 0, fadeOut = 0, volume = 1.0;
    // picture
    bool shadow = false;
    double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
    unsigned char color[3] = {0, 0, 0};
    // theme
    std::vector<ThemeMovie> movies;
    // loop, tracklist
    std::shared_ptr<Item> child;
    std::shared_ptr<TrackList> list;

    /// The item's own length in seconds (0 when it has none).
    double length() const;
};

struct Track {
    double start = 0, duration = 0;
    double x = 0, y = 0, width = 0, height = 0;
    int index = 0;
    bool enabled = true;
    std::shared_ptr<Item> item;  // may be null
};

/// A parsed description: its video and audio lists (each may be empty).
struct Description {
    TrackList video;
    TrackList audio;
};

/// Reads "infile" text; throws EngineError when it does not parse or holds an
/// unknown element where a track item belongs.
Description readDescription(std::string_view text);

/// The longest a movie, a track or an item of it may last when it is produced: 24 hours,
/// beyond every disc and file the productions write.
constexpr double kMaxProductionSeconds = 24 * 3600;

/// Throws EngineError naming the list ("video track list") unless the list's duration is
/// above zero (or zero, where `mayBeEmpty`) and it, every track and every item of it
/// (nested lists too) last a finite time of at most kMaxProductionSeconds. Negative
/// lengths of tracks and items stay allowed: they mean "none" to the renderer.
void checkProductionLengths(const TrackList& list, const char* name, bool mayBeEmpty);

}  // namespace quorvane
