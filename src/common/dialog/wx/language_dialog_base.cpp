// common/dialog/wx/language_dialog_base.cpp
#include "common/dialog/wx/language_dialog_base.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/dialog/wx/dialog_labels.h"

namespace common::dialog::wx {

// Builds the language dialog's windows and sizers and connects its three buttons to virtual
// handlers. The header picture and flag icon start without a bitmap and the labels are
// provisional; CLanguageDialog fills them in through the protected pointers. The windows are
// children of the dialog, which destroys them, so the pointers own nothing.
CLanguageDialogBase::CLanguageDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_headerPicture = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    top->Add(m_headerPicture, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* promptRow = new wxBoxSizer(wxHORIZONTAL);
    m_flagIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    promptRow->Add(m_flagIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_prompt = new wxStaticText(
        this, wxID_ANY, translateLabel("Please select the language you would like to use."));
    promptRow->Add(m_prompt, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(promptRow, 0, wxEXPAND);
    // With proportion 1 in the vertical sizer the list takes all spare height, while the other
    // rows keep their own.
    m_languages = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "languages");
    top->Add(m_languages, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_extraButton = new wxButton(this, wxID_ANY, translateLabel("MyButton"));
    buttons->Add(m_extraButton, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    m_okButton = new wxButton(this, wxID_OK, translateLabel("&Ok"));
    buttons->Add(m_okButton, 0, wxALL, 5);
    m_cancelButton = new wxButton(this, wxID_CANCEL, translateLabel("&Cancel"));
    buttons->Add(m_cancelButton, 0, wxALL, 5);
    top->Add(buttons, 0, wxEXPAND);
    SetSizer(top);
    Layout();
    // Binding a pointer to a virtual method still calls the override, so these connections reach
    // CLanguageDialog's handlers.
    m_extraButton->Bind(wxEVT_BUTTON, &CLanguageDialogBase::onExtraButton, this);
    m_okButton->Bind(wxEVT_BUTTON, &CLanguageDialogBase::onOk, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &CLanguageDialogBase::onCancel, this);
}

CLanguageDialogBase::~CLanguageDialogBase() = default;

// Skipping passes the event on to wxDialog's own handling, which closes the dialog for the
// standard OK and Cancel ids. An override that does not skip has to end the modal loop itself.
void CLanguageDialogBase::onExtraButton(wxCommandEvent& event) { event.Skip(); }

void CLanguageDialogBase::onOk(wxCommandEvent& event) { event.Skip(); }

void CLanguageDialogBase::onCancel(wxCommandEvent& event) { event.Skip(); }

}  // namespace common::dialog::wx
