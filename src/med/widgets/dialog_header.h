// med/widgets/dialog_header.h: the header every editor dialog shows: a title in
// "FirstTextLabel", an explanation in "SecondTextLabel" and a 32 x 32 skin
// picture in "TopLeftIcon".
#pragma once

#include <wx/string.h>

#include "med_export.h"

class wxDialog;

namespace med {

class CSkinManager;

/// Sets the three header controls of `dialog` that it has; the explanation
/// is wrapped at `wrapWidth` pixels when positive. A skin picture that is
/// missing or does not decode leaves the icon empty.
MED_EXPORT void setDialogHeader(wxDialog& dialog, CSkinManager& skins, const wxString& title,
                                const wxString& explanation, const wxString& iconName,
                                int wrapWidth = 0);

}  // namespace med
