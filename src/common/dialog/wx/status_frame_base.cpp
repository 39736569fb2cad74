// common/dialog/wx/status_frame_base.cpp
#include "common/dialog/wx/status_frame_base.h"

#include <wx/button.h>

#include "common/dialog/wx/status_layout.h"

namespace common::dialog::wx {

// Creates a frame, fills it with the shared status controls and hands the pointers to the derived
// class; the frame owns the controls.
CStatusFrameBase::CStatusFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style) {
    SStatusControls controls = buildStatusLayout(this);
    m_statusIcon = controls.icon;
    m_statusLabel = controls.label;
    m_gauge = controls.gauge;
    m_abortButton = controls.abortButton;
    // The call goes through the virtual onAbort, so an override gets the click without binding
    // again.
    m_abortButton->Bind(wxEVT_BUTTON, &CStatusFrameBase::onAbort, this);
}

CStatusFrameBase::~CStatusFrameBase() = default;

void CStatusFrameBase::onAbort(wxCommandEvent& event) { event.Skip(); }

}  // namespace common::dialog::wx
