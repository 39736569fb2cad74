// med/widgets/status_frame.cpp: the layout, the busy animation, the progress label, the
// abort button and the queued updates of worker threads.
#include "med/widgets/status_frame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/animation_control.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/owner_centring.h"

namespace med {

// Builds the progress window from its layout and keeps it current while work runs. The public
// setters share one path: on the main thread they write to the controls directly, elsewhere they
// post a thread event whose id tells which update it carries, and the handler bound here applies
// it later. Aborting stops nothing by itself; it raises an atomic flag that the running work has
// to poll. Every control is looked up and checked before first use, so the other methods use the
// pointers without null tests.
CStatusFrame::CStatusFrame(wxWindow* parent, const wxString& animationFile, CSkinManager* skins) {
    if (!wxXmlResource::Get()->LoadFrame(this, parent, "med.StatusFrame"))
        throw CError(kMissingResource, "med.StatusFrame");
    m_progressLabel = XRCCTRL(*this, "ProgressLabel", wxStaticText);
    m_statusText2 = XRCCTRL(*this, "StatusText2", wxStaticText);
    m_statusText3 = XRCCTRL(*this, "StatusText3", wxStaticText);
    m_progressBar = XRCCTRL(*this, "ProgressBar", wxGauge);
    m_abortButton = XRCCTRL(*this, "AbortButton", wxButton);
    auto* animationPanel = XRCCTRL(*this, "AnimationPanel", wxPanel);
    if (!m_progressLabel || !m_statusText2 || !m_statusText3 || !m_progressBar ||
        !m_abortButton || !animationPanel)
        throw CError(kMissingResource, "med.StatusFrame");

    m_animation = new graphics::components::CAnimationControl(animationPanel);
    // A panel without a sizer gets one here, since the next line adds the animation through it.
    if (!animationPanel->GetSizer())
        animationPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    animationPanel->GetSizer()->Add(m_animation, 1, wxALL | wxEXPAND, 5);
    m_animation->setAnimationSize(wxSize(200, 40));
    if (skins)
        m_animation->setAnimation(skins->getAnimation(animationFile, 100));
    m_animation->setRunning(true);
    m_animation->start();

    m_progressLabel->SetLabel(wxString());
    m_statusText2->SetLabel(wxString());
    m_statusText3->SetLabel(wxString());
    m_abortButton->Bind(wxEVT_BUTTON, &CStatusFrame::onAbort, this);
    Bind(wxEVT_CLOSE_WINDOW, &CStatusFrame::onClose, this);
    Bind(wxEVT_THREAD, &CStatusFrame::onQueuedUpdate, this);
    SetSize(400, 280);
    Layout();
    if (parent)
        wxutil::centreOnOwnerOnceShown(*this);
}

CStatusFrame::~CStatusFrame() = default;

wxString statusProgressLabel(int current, int total) {
    // The division is done in double, so current times 100 cannot overflow an int: 1 of 3 gives
    // 33, 2 of 3 gives 66. A total of 0 or less gives 0 instead of dividing by zero.
    const int percent = total > 0 ? int(double(current) * 100.0 / double(total)) : 0;
    wxString label = localizeToWx("med.CStatusFrame.progresslabel",
                                  "%CURRENTFILE% of %FILECOUNT% (%PERCENTDONE%%)");
    // Passing false replaces just the first match. The doubled percent sign at the end of the
    // pattern leaves one behind, so 3 of 10 reads "3 of 10 (30%)".
    label.Replace("%CURRENTFILE%", wxString::Format("%d", current), false);
    label.Replace("%FILECOUNT%", wxString::Format("%d", total), false);
    label.Replace("%PERCENTDONE%", wxString::Format("%d", percent), false);
    return label;
}

void CStatusFrame::setProgress(int current, int total) {
    if (!wxThread::IsMain()) {
        auto* event = new wxThreadEvent(wxEVT_THREAD, int(EUpdate::kProgress));
        event->SetInt(current);
        event->SetExtraLong(total);
        // QueueEvent takes ownership of the event, so it is not deleted here.
        QueueEvent(event);
        return;
    }
    applyProgress(current, total);
}

void CStatusFrame::applyProgress(int current, int total) {
    if (total <= 0) {
        m_progressBar->Pulse();
        m_progressLabel->SetLabel(wxString());
    } else {
        m_progressBar->SetRange(total);
        // Just the bar is clamped: 12 of 10 fills it, while the label still reads "12 of 10
        // (120%)".
        m_progressBar->SetValue(std::clamp(current, 0, total));
        m_progressLabel->SetLabel(m_progressLabelHidden ? wxString()
                                                        : statusProgressLabel(current, total));
    }
    // The new text may need another width, so the parent lays its children out again.
    m_progressLabel->GetParent()->Layout();
}

void CStatusFrame::setTitleText(const wxString& text) {
    if (!wxThread::IsMain()) {
        auto* event = new wxThreadEvent(wxEVT_THREAD, int(EUpdate::kTitle));
        event->SetString(text);  // wxThreadEvent copies strings deeply
        QueueEvent(event);
        return;
    }
    SetTitle(text);
    // Updates queued by workers can run inside this call, so a title queued earlier may replace
    // the one just set.
    wxTheApp->ProcessPendingEvents();
}

void CStatusFrame::setStatusText(const wxString& text) {
    if (!wxThread::IsMain()) {
        auto* event = new wxThreadEvent(wxEVT_THREAD, int(EUpdate::kText));
        event->SetString(text);
        QueueEvent(event);
        return;
    }
    m_statusText2->SetLabel(text);
    wxTheApp->ProcessPendingEvents();
}

// Runs on the main thread and writes to the controls directly instead of through the public
// setters, which would dispatch pending events again from within a handler.
void CStatusFrame::onQueuedUpdate(wxThreadEvent& event) {
    switch (EUpdate(event.GetId())) {
    case EUpdate::kProgress:
        applyProgress(event.GetInt(), int(event.GetExtraLong()));
        break;
    case EUpdate::kTitle:
        SetTitle(event.GetString());
        break;
    case EUpdate::kText:
        m_statusText2->SetLabel(event.GetString());
        break;
    }
}

void CStatusFrame::onAbort(wxCommandEvent&) {
    m_aborted = true;
    // One press is enough, as the flag is not reset anywhere in this class.
    m_abortButton->Disable();
}

// A close that cannot be vetoed is passed on to the default handler of wxWidgets, which destroys
// the frame.
void CStatusFrame::onClose(wxCloseEvent& event) {
    // The work decides when the frame goes; its owner destroys it.
    if (event.CanVeto())
        event.Veto();
    else
        event.Skip();
}

}  // namespace med
