// quorvane/plugins.h: the built-in renderers that stand for filter and transition plug-in
// files. A plug-in is known by the file name of its "src" or URI, in any folder, since
// writers name it by absolute or by relative paths. The names are listed in the README.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

enum class PluginKind {
    Unknown,
    Picture,     // picture presentation (plain or with Ken Burns)
    Fade,        // fade to or from black, or of the layer below
    Blank,       // blank item: colour or gradient
    BlackFrame,  // an opaque black frame
    Merge,       // the layers below count as one from here on
    Nothing,     // drawn elsewhere or not at all (closing filter, 103, 105)
    Document,    // one graphic document over the frame (101, subtitles, disc-menu pages)
    Credits,     // scrolling or fading credit pages
    Crossfade,
    Wipe,
    Push,
    Iris,
    Clock,
    Bars,
    Cube,
    Flip,
    PageCurl,
    Cut,  // "no transition": the incoming layer from the midpoint on
};

/// The kind of a plug-in named by a path or URI ("C:/x/transition_wipe.seq", "file:///...").
PluginKind pluginKindOf(std::string_view srcOrUri);

bool isTransition(PluginKind kind);

/// Whether an item whose plug-in is not known is meant as a transition: effects and files of
/// the transitions' folders or with their extension ".seq".
bool looksLikeTransition(std::string_view srcOrUri);

/// The file name part of a path or URI (after the last '/' or '\').
std::string pluginFileName(std::string_view srcOrUri);

}  // namespace quorvane
