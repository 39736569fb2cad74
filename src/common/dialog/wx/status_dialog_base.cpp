// common/dialog/wx/status_dialog_base.cpp
#include "common/dialog/wx/status_dialog_base.h"

#include <wx/button.h>

#include "common/dialog/wx/status_layout.h"

namespace common::dialog::wx {

// Builds the shared status controls into a dialog and keeps pointers to them for the derived
// class, while the dialog itself owns them.
CStatusDialogBase::CStatusDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    SStatusControls controls = buildStatusLayout(this);
    m_statusIcon = controls.icon;
    m_statusLabel = controls.label;
    m_gauge = controls.gauge;
    m_abortButton = controls.abortButton;
    // onAbort is virtual, so this binding also delivers the click to an override.
    m_abortButton->Bind(wxEVT_BUTTON, &CStatusDialogBase::onAbort, this);
}

CStatusDialogBase::~CStatusDialogBase() = default;

void CStatusDialogBase::onAbort(wxCommandEvent& event) { event.Skip(); }

}  // namespace common::dialog::wx
