// common/anvil/wx/library_text.h: the disc library's UTF-16 texts across the
// toolkit boundary (wxString holds UTF-32 on GTK).
#pragma once

#include <string>

#include <wx/string.h>

namespace common::anvil::wx {

/// The library's text as a wxString; null gives the empty text.
wxString fromLibraryText(const char16_t* text);
/// A text for the library, zero-terminated by `c_str`.
std::u16string toLibraryText(const wxString& text);

}  // namespace common::anvil::wx
