// common/dialog/wx/file_folders_ctrl_dialog_base.h: the layout of the file
// and folder dialog; the behaviour is in file_folders_ctrl_dialog.h.
#pragma once

#include <wx/event.h>

#include "common/modalframe/wx/modal_frame.h"
#include "common_dialog_wx_export.h"

class wxBitmapButton;
class wxButton;
class wxComboBox;
class wxFlexGridSizer;
class wxPanel;
class wxSplitterWindow;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;

namespace common::dialog::wx {

/// The controls of the dialog, made hidden by the dialog's constructor:
/// the navigator's panel with the Up and New-folder buttons, the splitter
/// (category bar and tree panel left, list panel right), the preview panel
/// (hidden), the file-name and file-type rows, OK and Cancel. Each control
/// event goes to a virtual handler that the dialog overrides. GUI thread
/// only; raises nothing.
class COMMON_DIALOG_WX_EXPORT CFileFoldersCtrlDialogBase
    : public common::modalframe::wx::CModalFrame {
public:
    CFileFoldersCtrlDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& position, const wxSize& size, long style);
    ~CFileFoldersCtrlDialogBase() override;

    /// The sash position the splitter gets at the first idle event.
    static constexpr int kSashPosition = 250;

protected:
    virtual void onUpClick(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onNewFolderClick(wxCommandEvent& event) { event.Skip(); }
    virtual void onNewFolderUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onFileNameEnter(wxCommandEvent& event) { event.Skip(); }
    virtual void onFileNameUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onFileTypeSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void onFileTypeUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onOkClick(wxCommandEvent& event) { event.Skip(); }
    virtual void onOkUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onCancelClick(wxCommandEvent& event) { event.Skip(); }
    virtual void onCancelUpdateUI(wxUpdateUIEvent& event) { event.Skip(); }

    wxPanel* m_topPanel;
    wxBitmapButton* m_upButton;
    wxBitmapButton* m_newFolderButton;
    wxSplitterWindow* m_splitter;
    wxPanel* m_leftPanel;
    wxPanel* m_categoryBar;
    wxPanel* m_treePanel;
    wxPanel* m_listPanel;
    wxPanel* m_previewPanel;
    wxStaticText* m_fileNameLabel;
    wxTextCtrl* m_fileName;
    wxStaticText* m_fileTypeLabel;
    wxComboBox* m_fileType;
    wxButton* m_okButton;
    wxButton* m_cancelButton;

private:
    void onFirstIdle(wxIdleEvent& event);
};

}  // namespace common::dialog::wx
