// common/dialog/wx/status_dialog.cpp
#include "common/dialog/wx/status_dialog.h"

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "common/dialog/wx/status_layout.h"

namespace common::dialog::wx {

// Keeps a small progress dialog in front of a disabled program while the caller works. The
// constructor adapts the controls built by the base class, the setters update them between steps,
// and an Abort click sets a signal that the caller reads.
CStatusDialog::CStatusDialog(wxWindow* parent, bool showProgress, bool abortable)
    : CStatusDialogBase(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(278, 99), 0) {
    Centre(wxBOTH);
    m_abortSignal = applyStatusOptions(
        this, {m_statusIcon, m_statusLabel, m_gauge, m_abortButton}, showProgress, abortable);
}

CStatusDialog::~CStatusDialog() = default;

bool CStatusDialog::Show(bool show) {
    // Repeated Show(true) calls share one disabler. On hiding it is released first, so that
    // another window of the program can take the focus.
    if (show && !m_disabler)
        m_disabler = std::make_unique<wxWindowDisabler>(this);
    else if (!show)
        m_disabler.reset();
    bool changed = wxDialog::Show(show);
    wxTheApp->Yield(true);
    return changed;
}

void CStatusDialog::setRange(int count) { restartGauge(this, m_gauge, count); }

void CStatusDialog::setValue(int value) { m_gauge->SetValue(value); }

void CStatusDialog::setText(const wxString& text) {
    m_statusLabel->SetLabel(text);
    Layout();
}

// The signal exists whenever the button can be pressed, since both depend on abortable.
void CStatusDialog::onAbort(wxCommandEvent&) { m_abortSignal->set(); }

}  // namespace common::dialog::wx
