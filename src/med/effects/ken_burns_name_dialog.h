// med/effects/ken_burns_name_dialog.h: the small dialog that asks for the name of a
// new Ken Burns template (layout "med.KenBurnsNameDialog" of med.xrc).
#pragma once

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"

class wxCommandEvent;
class wxTextCtrl;

namespace med {

/// Ends with OK only when the name is not empty (blanks count as a name).
/// Made on the stack by its caller after med.xrc is loaded; main thread.
class MED_EXPORT CKenBurnsNameDialog : public wxDialog {
public:
    /// The application's skin folder holds the dialog's picture.
    explicit CKenBurnsNameDialog(wxWindow* parent);
    CKenBurnsNameDialog(wxWindow* parent, const wxFileName& skinFolder);

    /// Shows the dialog with `name`; true on OK, and `name` then holds the
    /// entered text unchanged.
    bool run(wxString& name);

private:
    void onOk(wxCommandEvent& event);
    void onCancel(wxCommandEvent& event);
    void onHelp(wxCommandEvent& event);

    wxTextCtrl* m_nameEdit = nullptr;
};

}  // namespace med
