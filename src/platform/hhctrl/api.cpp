// platform/hhctrl/api.cpp: the exported C functions; nothing thrown crosses
// the interface.
#include "hhctrl.h"

#include <exception>
#include <string>

#include "help_window.h"

extern "C" {

int hhctrl_display_topic(const char* book, const char* page) {
    if (!book || !*book)
        return HHCTRL_E_INVALID_ARG;
    try {
        return hhctrl::CHelpWindow::display(book, page ? page : "");
    } catch (const std::exception&) {
        // The toolkit failed to make the window: nothing shows the page.
        return HHCTRL_E_NO_APP;
    }
}

const char* hhctrl_strerror(int code) {
    switch (code) {
    case HHCTRL_OK:
        return "Success";
    case HHCTRL_E_NO_APP:
        return "No toolkit application shows help in this process";
    case HHCTRL_E_NO_BOOK:
        return "The help book cannot be read";
    case HHCTRL_E_NO_PAGE:
        return "The help book has no such page";
    case HHCTRL_E_INVALID_ARG:
        return "Invalid argument";
    default:
        return "Unknown error";
    }
}

}  // extern "C"
