// common/modalframe/wx/modal_frame.cpp
#include "common/modalframe/wx/modal_frame.h"

#include <wx/button.h>
#include <wx/settings.h>

namespace common::modalframe::wx {

using graphics::components::CModalFrameModalData;

namespace {
// The extra-style bits a dialog-like frame carries.
constexpr long kModalFrameExtraStyle = 0x40008;
}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CModalFrame, wxFrame)
    EVT_BUTTON(wxID_ANY, CModalFrame::onButton)
    EVT_CHAR_HOOK(CModalFrame::onCharHook)
    EVT_SHOW(CModalFrame::onShow)
wxEND_EVENT_TABLE()
// clang-format on

CModalFrame::CModalFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style,
                         const wxString& name) {
    SetExtraStyle(GetExtraStyle() | kModalFrameExtraStyle);
    // Read before `Create`, while the focus is still where it was before this window existed.
    m_oldFocus = wxWindow::FindFocus();
    if (!wxFrame::Create(parent, id, title, position, size, style | wxTAB_TRAVERSAL, name))
        return;
    if (!m_hasFont)
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
}

CModalFrame::~CModalFrame() = default;

// Sets up a fresh modal state for each run, blocks in the loop, then restores the focus and
// answers the code kept in that state.
int CModalFrame::ShowModal() {
    m_modal = true;
    Show(true);
    wxWeakRef<wxWindow> focusAfter = m_oldFocus ? m_oldFocus.get() : GetParent();
    m_modalData = peru::newObject<CModalFrameModalData>(this);
    // This second reference keeps the state, and so the return code, alive if the frame and its
    // `m_modalData` are destroyed during the run.
    peru::P<CModalFrameModalData> run = m_modalData;
    // Destroyed during the run, the frame may be deleted by the loop's idle
    // processing before the loop returns: after the loop only `run` and the
    // weak references are used until the frame is known to be alive.
    wxWeakRef<CModalFrame> self(this);
    runModalLoop();
    // The weak reference is null if its window died during the run. When only the frame died, the
    // focus still goes back.
    if (focusAfter && focusAfter.get() != self.get())
        focusAfter->SetFocus();
    if (self)
        m_modal = false;
    return run->getReturnCode();
}

int CModalFrame::runModalLoop() { return m_modalData ? m_modalData->runLoop() : 0; }

void CModalFrame::EndModal(int code) {
    if (m_modalData)
        m_modalData->endModal(code);
}

bool CModalFrame::Show(bool show) {
    if (!show && m_modalData)
        m_modalData->exitLoop();
    // Recorded before the base call, because a show event raised inside `wxFrame::Show` reaches
    // `onShow`, which uses the same object.
    m_askedShow.asked(show);
    return wxFrame::Show(show);
}

// The base call only queues a top-level window for deletion, so the members are still valid when
// `Hide` runs. `Hide` goes through the virtual `Show(false)`, which makes the loop exit.
bool CModalFrame::Destroy() {
    wxFrame::Destroy();
    Hide();
    return true;
}

void CModalFrame::closeWith(int code) {
    if (!m_modal) {
        Hide();
        return;
    }
    // Ended after the close, so a close handler's veto keeps the run going.
    if (Close(false))
        EndModal(code);
}

// The affirmative id is tested first, so it wins if it equals another id handled here. With the
// escape id at `wxID_NONE`, a `wxID_CANCEL` click is skipped like other buttons.
void CModalFrame::onButton(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == m_affirmativeId) {
        if (Validate() && TransferDataFromWindow())
            closeWith(m_affirmativeId);
    } else if (id == wxID_APPLY) {
        if (Validate())
            TransferDataFromWindow();
    } else if (id == m_escapeId || (id == wxID_CANCEL && m_escapeId == wxID_ANY)) {
        // The code is `wxID_CANCEL` even for another escape id: after `SetEscapeId(wxID_NO)`, a
        // click on No ends the run with `wxID_CANCEL`.
        closeWith(wxID_CANCEL);
    } else {
        event.Skip();
    }
}

void CModalFrame::onShow(wxShowEvent& event) { m_askedShow.onShow(*this, event); }

void CModalFrame::onCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && m_escapeId != wxID_NONE) {
        bool pressed = m_escapeId == wxID_ANY
                           ? emulateButtonClickIfPresent(wxID_CANCEL) ||
                                 emulateButtonClickIfPresent(m_affirmativeId)
                           : emulateButtonClickIfPresent(m_escapeId);
        if (pressed)
            return;
    }
    event.Skip();
}

// Sends a click to the button's own handlers first; if they skip it, it propagates up to
// `onButton` as a real click would. True means the click was sent, not that the frame closed.
bool CModalFrame::emulateButtonClickIfPresent(int id) {
    auto* button = wxDynamicCast(FindWindow(id), wxButton);
    if (!button || !button->IsEnabled() || !button->IsShown())
        return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

}  // namespace common::modalframe::wx
