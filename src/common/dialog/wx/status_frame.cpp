// common/dialog/wx/status_frame.cpp
#include "common/dialog/wx/status_frame.h"

#include <wx/dcbuffer.h>
#include <wx/gauge.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/dialog/wx/status_layout.h"

namespace common::dialog::wx {

namespace {
// Floats a small progress frame over its parent while the caller works. The constructor adapts the
// controls made by the base class, the setters change them between steps, and an Abort click sets
// a signal for the caller to poll.
constexpr long kStatusFrameStyle = wxTAB_TRAVERSAL | wxSTAY_ON_TOP | wxFRAME_FLOAT_ON_PARENT |
                                   wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;
}  // namespace

CStatusFrame::CStatusFrame(wxWindow* parent, bool showProgress, bool abortable)
    : CStatusFrameBase(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(235, 101),
                       kStatusFrameStyle) {
    Centre(wxBOTH);
    m_abortSignal = applyStatusOptions(
        this, {m_statusIcon, m_statusLabel, m_gauge, m_abortButton}, showProgress, abortable);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CStatusFrame::onPaint, this);
}

CStatusFrame::~CStatusFrame() = default;

void CStatusFrame::setRange(int count) { restartGauge(this, m_gauge, count); }

void CStatusFrame::setValue(int value) { m_gauge->SetValue(value); }

void CStatusFrame::setText(const wxString& text) {
    m_statusLabel->SetLabel(text);
    Layout();
}

void CStatusFrame::setBitmap(const wxBitmap& bitmap) {
    m_statusIcon->SetBitmap(bitmap);
    // applyStatusOptions hid the icon, so it has to be shown before the layout can give it room.
    m_statusIcon->Show();
    Layout();
}

void CStatusFrame::onAbort(wxCommandEvent&) { m_abortSignal->set(); }

void CStatusFrame::onPaint(wxPaintEvent&) {
    // wxBG_STYLE_PAINT turns off background erasing, so the whole client area is filled here,
    // through a buffer against flicker.
    wxBufferedPaintDC dc(this);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(GetClientRect());
}

}  // namespace common::dialog::wx
