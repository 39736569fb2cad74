// common/dialog/wx/file_folders_ctrl_dialog_base.cpp: the generated layout
// of the file and folder dialog.
#include "common/dialog/wx/file_folders_ctrl_dialog_base.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace common::dialog::wx {

// Builds the dialog's controls and sizers, then routes the events of the buttons, the name field
// and the type box to virtual handlers. The lambdas call those handlers through `this` when an
// event arrives, so an override in the derived dialog runs. The top, category, tree, list and
// preview panels get empty sizers here, to be filled by the derived class. The sash is placed
// twice: at the split below, and again by a one-shot idle handler once the frame has its real
// size.
CFileFoldersCtrlDialogBase::CFileFoldersCtrlDialogBase(wxWindow* parent, wxWindowID id,
                                                       const wxString& title,
                                                       const wxPoint& position,
                                                       const wxSize& size, long style)
    : CModalFrame(parent, id, title, position, size, style) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* rows = new wxBoxSizer(wxVERTICAL);

    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    m_topPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_topPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Both icon buttons start without a picture, so the fixed 26 by 26 size gives them their
    // extent instead of a bitmap.
    m_upButton = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                    wxSize(26, 26), wxBU_AUTODRAW);
    m_newFolderButton = new wxBitmapButton(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                           wxSize(26, 26), wxBU_AUTODRAW);
    // Proportion 1 gives the panel all spare width; the two buttons have proportion 0 and keep
    // their size.
    topRow->Add(m_topPanel, 1, wxEXPAND | wxRIGHT, 4);
    topRow->Add(m_upButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    topRow->Add(m_newFolderButton, 0, wxALIGN_CENTER_VERTICAL);
    rows->Add(topRow, 0, wxEXPAND | wxALL, 5);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3DSASH, "splitter");
    // The two panes must be children of the splitter, not of the frame, or SplitVertically could
    // not manage them.
    m_leftPanel = new wxPanel(m_splitter);
    auto* leftRows = new wxBoxSizer(wxVERTICAL);
    m_categoryBar = new wxPanel(m_leftPanel);
    m_categoryBar->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    m_treePanel = new wxPanel(m_leftPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxSUNKEN_BORDER);
    m_treePanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    leftRows->Add(m_categoryBar, 0, wxEXPAND | wxBOTTOM, 2);
    leftRows->Add(m_treePanel, 1, wxEXPAND);
    m_leftPanel->SetSizer(leftRows);
    m_listPanel = new wxPanel(m_splitter);
    m_listPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_splitter->SplitVertically(m_leftPanel, m_listPanel, kSashPosition);
    m_previewPanel = new wxPanel(this);
    m_previewPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // A sizer skips hidden windows, so the splitter fills the whole row until the panel is shown
    // and the frame laid out again.
    m_previewPanel->Hide();
    middle->Add(m_splitter, 1, wxEXPAND);
    middle->Add(m_previewPanel, 0, wxEXPAND | wxLEFT, 5);
    rows->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    // Two rows by two columns, with gaps of 4 between rows and 8 between columns. Only column 1
    // grows, so the fields widen with the frame while the labels keep their width.
    auto* fields = new wxFlexGridSizer(2, 2, 4, 8);
    fields->AddGrowableCol(1);
    m_fileNameLabel = new wxStaticText(this, wxID_ANY, "File name:");
    // Without wxTE_PROCESS_ENTER the control would not send the wxEVT_TEXT_ENTER bound below.
    m_fileName = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER);
    m_fileTypeLabel = new wxStaticText(this, wxID_ANY, "Files of type:");
    // The list of choices starts empty and is filled by `fillFileTypes`. Being read-only, the box
    // takes no typed pattern; those are entered in the file name field.
    m_fileType = new wxComboBox(this, wxID_ANY, "Combo!", wxDefaultPosition, wxDefaultSize, 0,
                                nullptr, wxCB_READONLY);
    fields->Add(m_fileNameLabel, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_fileName, 1, wxEXPAND);
    fields->Add(m_fileTypeLabel, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_fileType, 1, wxEXPAND);
    rows->Add(fields, 0, wxEXPAND | wxALL, 5);

    // Plain ids: the modal frame would end the run itself on wxID_OK.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_okButton = new wxButton(this, wxID_ANY, "&Ok");
    m_cancelButton = new wxButton(this, wxID_ANY, "&Cancel");
    buttons->AddStretchSpacer();
    buttons->Add(m_okButton, 0, wxRIGHT, 5);
    buttons->Add(m_cancelButton, 0);
    rows->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(rows);

    m_upButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { onUpClick(e); });
    // wxWidgets sends update events by itself, mostly in idle time, so the enabled state is asked
    // for repeatedly and no code has to push it.
    m_upButton->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { onUpUpdateUI(e); });
    m_newFolderButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { onNewFolderClick(e); });
    m_newFolderButton->Bind(wxEVT_UPDATE_UI,
                            [this](wxUpdateUIEvent& e) { onNewFolderUpdateUI(e); });
    m_fileName->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& e) { onFileNameEnter(e); });
    m_fileName->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { onFileNameUpdateUI(e); });
    m_fileType->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { onFileTypeSelected(e); });
    m_fileType->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { onFileTypeUpdateUI(e); });
    m_okButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { onOkClick(e); });
    m_okButton->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { onOkUpdateUI(e); });
    m_cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { onCancelClick(e); });
    m_cancelButton->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { onCancelUpdateUI(e); });
    // Bound as a member function, not a lambda, because `onFirstIdle` must name the same function
    // and object again to unbind itself.
    Bind(wxEVT_IDLE, &CFileFoldersCtrlDialogBase::onFirstIdle, this);
}

CFileFoldersCtrlDialogBase::~CFileFoldersCtrlDialogBase() = default;

void CFileFoldersCtrlDialogBase::onFirstIdle(wxIdleEvent& event) {
    // The splitter's size is known only once the frame is laid out.
    m_splitter->SetSashPosition(kSashPosition);
    // Left bound, the handler would put the sash back to 250 at each idle event and undo a drag by
    // the user.
    Unbind(wxEVT_IDLE, &CFileFoldersCtrlDialogBase::onFirstIdle, this);
    // Skipping lets other idle handlers see the event too.
    event.Skip();
}

}  // namespace common::dialog::wx
