// common/dialog/wx/file_collector_dialog_base.h: the layout of the file
// collector's progress dialog: the folder being searched, the number of files
// found and Cancel.
#pragma once

#include <wx/dialog.h>

#include "common_dialog_wx_export.h"

class wxButton;
class wxCommandEvent;
class wxPanel;
class wxStaticText;

namespace common::dialog::wx {

/// The generated layout; fixed labels pass through the toolkit language
/// manager ("id:" + label). Its Cancel handler skips the event. Made with
/// `new` by the file collector. Main thread only.
class COMMON_DIALOG_WX_EXPORT CFileCollectorDialogBase : public wxDialog {
public:
    CFileCollectorDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position = wxDefaultPosition,
                             const wxSize& size = wxSize(552, 158),
                             long style = wxDEFAULT_DIALOG_STYLE);
    ~CFileCollectorDialogBase() override;

protected:
    virtual void onCancel(wxCommandEvent& event);

    wxPanel* m_upperPanel;
    wxStaticText* m_currentFolderLabel;
    wxStaticText* m_currentFolderValue;
    wxStaticText* m_countLabel;
    wxStaticText* m_countValue;
    wxPanel* m_lowerPanel;
    wxButton* m_cancelButton;
};

}  // namespace common::dialog::wx
