// med/dialogs/edit_title_dialog.h: the dialog that asks for a name (for example of a
// user theme); layout "med.EditTitleDialog" of med.xrc.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "med_export.h"

class wxCommandEvent;
class wxTextCtrl;

namespace med {

class CSkinManager;

/// Refuses an empty name and names holding "#" with a message box (tests
/// answer it through `getModalDialogs`) and stays open; any other text,
/// blanks only included, ends it with OK. Made for one use after med.xrc is
/// loaded; main thread.
class MED_EXPORT CEditTitleDialog : public wxDialog {
public:
    /// Over the editor's skin manager. `title` is the window's and the
    /// header's title, `description` the header's explanation.
    CEditTitleDialog(wxWindow* parent, const wxString& title, const wxString& description);
    CEditTitleDialog(wxWindow* parent, const wxString& title, const wxString& description,
                     CSkinManager& skins);

    /// True on OK, and `name` then holds the entered text unchanged.
    bool edit(wxString& name);

private:
    void onOk(wxCommandEvent& event);

    wxTextCtrl* m_titleEdit = nullptr;
};

}  // namespace med
