// med/widgets/modal_dialogs.h: the modal windows the editor's small dialogs open on
// top of themselves: message boxes and the colour and font dialogs, through
// one replaceable record, so that tests answer them (a modal window hangs a
// headless run).
#pragma once

#include <functional>

#include <wx/colourdata.h>
#include <wx/fontdata.h>
#include <wx/string.h>

#include "med_export.h"

class wxWindow;

namespace med {

/// Empty members show the toolkit's own windows. Kept in the global object
/// registry; main thread only.
struct SModalDialogs {
    /// (message, caption, wxMessageBox style, parent) -> wxOK, wxYES, ...
    std::function<int(const wxString&, const wxString&, long, wxWindow*)> messageBox;
    /// Starts from `data`; true with the chosen colour and custom colours.
    std::function<bool(wxWindow*, wxColourData&)> chooseColour;
    /// Starts from `data`; true with the chosen font and colour.
    std::function<bool(wxWindow*, wxFontData&)> chooseFont;
};

MED_EXPORT SModalDialogs& getModalDialogs();

MED_EXPORT int showMessageBox(const wxString& message, const wxString& caption, long style,
                              wxWindow* parent);
MED_EXPORT bool chooseColour(wxWindow* parent, wxColourData& data);
MED_EXPORT bool chooseFont(wxWindow* parent, wxFontData& data);

}  // namespace med
