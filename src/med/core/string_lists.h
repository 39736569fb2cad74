// med/core/string_lists.h: lists of names stored as one ";"-separated text in the
// settings.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "med_export.h"

namespace med {

/// The entries joined with ";". A separator is written only once the text is
/// not empty, so leading empty entries leave no trace (the stored format).
MED_EXPORT wxString joinStringList(const wxArrayString& entries);
/// The tokens between ";" (the toolkit tokenizer's default mode: an empty
/// token between two separators is kept, a trailing separator adds none).
MED_EXPORT wxArrayString splitStringList(const wxString& text);

}  // namespace med
