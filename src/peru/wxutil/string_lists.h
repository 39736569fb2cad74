// peru/wxutil/string_lists.h: lists of texts as the toolkit's dialogs and the
// editor's settings give and take them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// Empties `tokens`, then appends the tokens of `text` split at any of
/// `delimiters` (the toolkit tokenizer's default mode: no empty tokens
/// between white-space delimiters).
PERU_WXUTIL_EXPORT void splitTokens(const wxString& text, wxArrayString& tokens,
                                    const wxString& delimiters);
/// Empties `texts`, then appends each zero-terminated UTF-16 text of `list`
/// up to the empty text that ends it. A null list adds nothing. Entries may
/// have any length.
PERU_WXUTIL_EXPORT void splitMultiString(const char16_t* list, wxArrayString& texts);
/// File-dialog patterns: "*" before each element, joined by ";" (".jpg" and
/// ".png" give "*.jpg;*.png").
PERU_WXUTIL_EXPORT wxString joinStrings(const wxArrayString& elements);

}  // namespace wxutil
