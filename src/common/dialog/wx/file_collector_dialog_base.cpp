// common/dialog/wx/file_collector_dialog_base.cpp
#include "common/dialog/wx/file_collector_dialog_base.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "graphics/components/to_wide_string.h"

namespace common::dialog::wx {

CFileCollectorDialogBase::CFileCollectorDialogBase(wxWindow* parent, wxWindowID id,
                                                   const wxString& title, const wxPoint& position,
                                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    using graphics::components::toWideString;
    auto* top = new wxBoxSizer(wxVERTICAL);

    m_upperPanel = new wxPanel(this, wxID_ANY);
    auto* upper = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxBOTH);
    const long noWrap = wxST_NO_AUTORESIZE;
    m_currentFolderLabel = new wxStaticText(m_upperPanel, wxID_ANY,
                                            toWideString("Current folder:"), wxDefaultPosition,
                                            wxDefaultSize, noWrap);
    grid->Add(m_currentFolderLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_currentFolderValue = new wxStaticText(m_upperPanel, wxID_ANY, toWideString("$-$MyLabel"),
                                            wxDefaultPosition, wxDefaultSize, noWrap);
    grid->Add(m_currentFolderValue, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_countLabel = new wxStaticText(m_upperPanel, wxID_ANY,
                                    toWideString("Number of files found:"), wxDefaultPosition,
                                    wxDefaultSize, noWrap);
    grid->Add(m_countLabel, 0, wxALL, 5);
    m_countValue = new wxStaticText(m_upperPanel, wxID_ANY, toWideString("$-$MyLabel"),
                                    wxDefaultPosition, wxDefaultSize, noWrap);
    grid->Add(m_countValue, 0, wxALL, 5);
    upper->AddStretchSpacer();
    upper->Add(grid, 0, wxEXPAND);
    upper->AddStretchSpacer();
    m_upperPanel->SetSizer(upper);
    upper->Fit(m_upperPanel);
    top->Add(m_upperPanel, 1, wxEXPAND | wxALL, 5);

    m_lowerPanel = new wxPanel(this, wxID_ANY);
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    lower->AddStretchSpacer();
    m_cancelButton = new wxButton(m_lowerPanel, wxID_CANCEL, toWideString("Cancel"));
    lower->Add(m_cancelButton, 0, wxALL, 5);
    lower->AddStretchSpacer();
    m_lowerPanel->SetSizer(lower);
    lower->Fit(m_lowerPanel);
    top->Add(m_lowerPanel, 0, wxEXPAND | wxALL, 0);

    SetSizer(top);
    Layout();
    m_cancelButton->Bind(wxEVT_BUTTON, &CFileCollectorDialogBase::onCancel, this);
}

CFileCollectorDialogBase::~CFileCollectorDialogBase() = default;

void CFileCollectorDialogBase::onCancel(wxCommandEvent& event) { event.Skip(); }

}  // namespace common::dialog::wx
