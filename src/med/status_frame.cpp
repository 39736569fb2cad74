// med/status_frame.cpp: loading the layout and the abort button.
#include "med/status_frame.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "med/error.h"

namespace med {

// Loads the progress window from its XRC layout, shows progress and text in the layout's controls,
// and records a press of the abort button. The constructor throws CError when the layout or one of
// its controls is missing, so the other methods use the control pointers unchecked. An abort only
// sets a flag here; the working code has to poll it.
CStatusFrame::CStatusFrame(wxWindow* parent, const wxString&) {
    if (!wxXmlResource::Get()->LoadFrame(this, parent, "med.StatusFrame"))
        throw CError(kMissingResource, "med.StatusFrame");
    m_progressLabel = XRCCTRL(*this, "ProgressLabel", wxStaticText);
    m_statusText2 = XRCCTRL(*this, "StatusText2", wxStaticText);
    m_statusText3 = XRCCTRL(*this, "StatusText3", wxStaticText);
    m_progressBar = XRCCTRL(*this, "ProgressBar", wxGauge);
    m_abortButton = XRCCTRL(*this, "AbortButton", wxButton);
    if (!m_progressLabel || !m_statusText2 || !m_statusText3 || !m_progressBar || !m_abortButton)
        throw CError(kMissingResource, "med.StatusFrame");
    m_abortButton->Bind(wxEVT_BUTTON, &CStatusFrame::onAbort, this);
    SetSize(400, 280);
    if (parent)
        CentreOnParent();
}

CStatusFrame::~CStatusFrame() = default;

void CStatusFrame::setProgress(int current, int total) {
    if (total <= 0) {
        m_progressBar->SetValue(0);
        return;
    }
    // The range is set before the value, since wxGauge expects a value within its range; 7 of 5
    // shows as 5.
    m_progressBar->SetRange(total);
    m_progressBar->SetValue(std::min(std::max(current, 0), total));
}

void CStatusFrame::setTitleText(const wxString& text) {
    SetTitle(text);
    wxTheApp->ProcessPendingEvents();
}

void CStatusFrame::setStatusText(const wxString& text) {
    m_statusText2->SetLabel(text);
    wxTheApp->ProcessPendingEvents();
}

void CStatusFrame::onAbort(wxCommandEvent&) {
    m_aborted = true;
    // Nothing here clears the flag, so one press is final.
    m_abortButton->Disable();
}

}  // namespace med
