/* hhctrl.h: the help viewer. Shows the pages of an HTML help book in the
 * program's own help window (contents list, index, search, links between
 * pages) over the toolkit's HTML view, so no browser is needed. A book is a
 * folder of pages with a project file (".hhp") that names its title, its
 * contents file (".hhc"), its index file (".hhk") and its default page.
 * Call only on the GUI thread of a running wxWidgets application. Every
 * function returns 0 or a negative code of the table below;
 * hhctrl_strerror gives its text. */
#ifndef HHCTRL_H
#define HHCTRL_H

#include "hhctrl_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define HHCTRL_OK 0
/* No toolkit application runs in this process: nothing can show a page. */
#define HHCTRL_E_NO_APP (-10001)
/* The book's project file cannot be read: the window says so. */
#define HHCTRL_E_NO_BOOK (-10002)
/* The page is not a file name of the book or the book has no such page:
 * the window says so, with a link to the book's default page. */
#define HHCTRL_E_NO_PAGE (-10003)
/* A null or empty book path. */
#define HHCTRL_E_INVALID_ARG (-10004)

/* Opens (or raises) the help window at `page` of the book whose project
 * file is `book` (an absolute path, UTF-8). `page` is a file name in the
 * book's folder, optionally followed by "#" and an anchor; null or empty
 * for the book's default page. */
HHCTRL_EXPORT int hhctrl_display_topic(const char* book, const char* page);

/* A static text for a code. */
HHCTRL_EXPORT const char* hhctrl_strerror(int code);

#ifdef __cplusplus
}
#endif

#endif /* HHCTRL_H */
