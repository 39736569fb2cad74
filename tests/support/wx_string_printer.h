// support/wx_string_printer.h: lets GoogleTest print toolkit strings as
// text in failure messages (found by argument lookup in the global
// namespace, where wxString lives).
#pragma once

#include <ostream>

#include <wx/string.h>

inline void PrintTo(const wxString& text, std::ostream* out) {
    *out << '"' << text.utf8_string() << '"';
}
