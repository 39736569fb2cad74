// quorvane/plugins.cpp: plug-in file names and their built-in renderers.
#include "platform/moviedisc/core/plugins.h"

#include <strings.h>

namespace quorvane {

namespace {

// Maps the path or URI of a plug-in to a built-in renderer kind through a fixed table of file
// names. pluginKindOf compares only the part pluginFileName cuts out, so the folder plays no role.
// A name missing from the table gives Unknown, and looksLikeTransition can still judge such a
// source by its path text.
struct Entry {
    const char* file;
    PluginKind kind;
};

// Keep in step with the README of this folder (the plug-in catalogue ships these names).
const Entry kPlugins[] = {
    {"anim_picture.seq", PluginKind::Picture},               // special use 2
    {"anim_kenburns.seq", PluginKind::Picture},              // special use 3
    {"filter_fade.filter", PluginKind::Fade},                // special use 100
    {"filter_graphicdocument.filter", PluginKind::Document},  // 101
    {"filter_closing.filter", PluginKind::Nothing},          // 102
    {"filter_overlay103.filter", PluginKind::Nothing},       // 103
    {"filter_overlay105.filter", PluginKind::Nothing},       // 105
    {"filter_blank.filter", PluginKind::Blank},              // 106
    {"filter_blackframe.filter", PluginKind::BlackFrame},
    {"filter_merge.filter", PluginKind::Merge},
    {"filter_credits.filter", PluginKind::Credits},
    {"filter_subtitle.filter", PluginKind::Document},
    {"filter_authoring.filter", PluginKind::Document},
    {"transition_none.seq", PluginKind::Cut},  // special use 1
    {"transition_crossfade.seq", PluginKind::Crossfade},
    {"transition_wipe.seq", PluginKind::Wipe},
    {"transition_push.seq", PluginKind::Push},
    {"transition_iris.seq", PluginKind::Iris},
    {"transition_clock.seq", PluginKind::Clock},
    {"transition_bars.seq", PluginKind::Bars},
    {"transition_cube3d.seq", PluginKind::Cube},
    {"transition_flip3d.seq", PluginKind::Flip},
    {"transition_page3d.seq", PluginKind::PageCurl},
};

}  // namespace

// With no separator the whole input is the name; a path ending in one gives an empty string.
std::string pluginFileName(std::string_view srcOrUri) {
    size_t slash = srcOrUri.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? srcOrUri : srcOrUri.substr(slash + 1));
}

PluginKind pluginKindOf(std::string_view srcOrUri) {
    // The owned copy supplies the terminating null strcasecmp needs, which a string_view does not
    // promise.
    std::string file = pluginFileName(srcOrUri);
    for (const Entry& e : kPlugins)
        if (strcasecmp(file.c_str(), e.file) == 0)
            return e.kind;
    return PluginKind::Unknown;
}

// Relies on the enum's order: Crossfade to Cut come last, so a kind that is no transition must be
// declared before Crossfade.
bool isTransition(PluginKind kind) { return kind >= PluginKind::Crossfade; }

// Also true for "anim_picture.seq", which the table lists as Picture, so pluginKindOf has to be
// asked first.
bool looksLikeTransition(std::string_view src) {
    return src.find("animations/") != std::string_view::npos ||
           src.find("transitions/") != std::string_view::npos ||
           (src.size() > 4 && strcasecmp(std::string(src.substr(src.size() - 4)).c_str(), ".seq") == 0);
}

}  // namespace quorvane
