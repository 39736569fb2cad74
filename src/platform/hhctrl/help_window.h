// platform/hhctrl/help_window.h: the help window of a book, over wxWidgets'
// HTML help controller; the exported C functions are in api.cpp.
#pragma once

#include <string>

namespace hhctrl {

/// Whether `name` can name a page file of a book: not empty, no folder
/// separator, no control character and none of the characters that other
/// systems refuse in file names, so a book carries over between machines.
bool isPageFileName(const std::string& name);

/// The one help window of the process: a frame with the contents list, the
/// index and the search beside the page. Made at the first page shown and
/// kept until the process ends (the toolkit destroys its frame with the other
/// top-level windows); a page of another book replaces the book it shows.
/// GUI thread only; throws nothing the toolkit does not.
class CHelpWindow {
public:
    /// Shows `page` (a file name of the book, with an optional "#" anchor;
    /// empty for the book's default page) of the book whose project file is
    /// `book`. Answers an HHCTRL_ code.
    static int display(const std::string& book, const std::string& page);
};

}  // namespace hhctrl
