// graphics/components/modal_frame.cpp
#include "graphics/components/modal_frame.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/settings.h>

namespace graphics::components {

// Known by name so that the layout loader's subclass look-up finds it.
wxIMPLEMENT_DYNAMIC_CLASS(CModalFrame, wxFrame);

wxBEGIN_EVENT_TABLE(CModalFrame, wxFrame)
    EVT_BUTTON(wxID_ANY, CModalFrame::OnButton)
    EVT_CHAR_HOOK(CModalFrame::OnCharHook)
    EVT_SHOW(CModalFrame::OnShow)
wxEND_EVENT_TABLE()

CModalFrame::CModalFrame() = default;

CModalFrame::CModalFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style,
                         const wxString& name) {
    Create(parent, id, title, position, size, style, name);
}

CModalFrame::~CModalFrame() = default;

bool CModalFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style,
                         const wxString& name) {
    // Marked as a dialog for the window manager; validation is recursive
    // in the toolkit anyway. Like a dialog it keeps its events to itself: the
    // keys of its fields (arrows that move the caret) are none of its owner's.
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG | wxWS_EX_BLOCK_EVENTS);
    m_oldFocus = wxWindow::FindFocus();
    if (!wxFrame::Create(parent, id, title, position, size, style | wxTAB_TRAVERSAL, name))
        return false;
    if (!m_hasFont)
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return true;
}

int CModalFrame::ShowModal() {
    m_modal = true;
    Show(true);
    wxWeakRef<wxWindow> focusAfter = m_oldFocus ? m_oldFocus.get() : GetParent();
    m_modalData = peru::newObject<CModalFrameModalData>(this);
    peru::P<CModalFrameModalData> data = m_modalData;
    RunModalLoop();
    if (focusAfter && focusAfter.get() != this)
        focusAfter->SetFocus();
    m_modal = false;
    return data->getReturnCode();
}

int CModalFrame::RunModalLoop() { return m_modalData ? m_modalData->runLoop() : 0; }

void CModalFrame::EndModal(int code) {
    if (Close(false) && m_modalData)
        m_modalData->endModal(code);
}

void CModalFrame::AcceptAndClose() {
    if (!Validate() || !TransferDataFromWindow())
        return;
    if (m_modal)
        EndModal(m_affirmativeId);
    else
        Show(false);
}

bool CModalFrame::EmulateButtonClickIfPresent(int id) {
    auto* button = wxDynamicCast(FindWindow(id), wxButton);
    if (!button || !button->IsEnabled() || !button->IsShown())
        return false;
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

bool CModalFrame::Show(bool show) {
    // Leaving the loop enables the other windows at once, before this one
    // goes away, so the window manager gives the focus to one of them.
    if (!show && m_modalData)
        m_modalData->exitLoop();
    m_askedShow.asked(show);
    return wxFrame::Show(show);
}

bool CModalFrame::Destroy() {
    if (!m_modal)
        wxFrame::Destroy();
    Show(false);
    return true;
}

void CModalFrame::OnButton(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == m_affirmativeId) {
        AcceptAndClose();
    } else if (id == wxID_APPLY) {
        if (Validate())
            TransferDataFromWindow();
    } else if (id == m_escapeId) {
        if (m_modal)
            EndModal(wxID_CANCEL);
        else
            Show(false);
    } else {
        event.Skip();
    }
}

void CModalFrame::OnShow(wxShowEvent& event) { m_askedShow.onShow(*this, event); }

void CModalFrame::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && EmulateButtonClickIfPresent(m_escapeId))
        return;
    event.Skip();
}

}  // namespace graphics::components
