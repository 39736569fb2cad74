// common/dialog/wx/splash_frame.cpp
#include "common/dialog/wx/splash_frame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>

#include "common/dialog/wx/built_in_pictures.h"
#include "peru/i_time_manager.h"
#include "peru/time_manager.h"

namespace common::dialog::wx {

namespace {

// Shows a borderless picture that fades in while a private event loop keeps start-up events
// moving. The constructor sizes the frame to the picture and makes it transparent where the
// platform can. The timer begun in show reaches onFade through that loop and raises m_opacity
// until it stops itself at 255. Painting is separate: onPaint hands its DC to paint, which uses
// the badge settings stored by show.
constexpr int kFadeTimerId = 6699;
constexpr int kFadeIntervalMs = 20;
constexpr int kFadeStep = 8;
constexpr int kBadgeFade = 80;
constexpr int kBadgeRightMargin = 8;

}  // namespace

CSplashFrame::CSplashFrame(wxBitmap* picture, wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      m_picture(picture), m_fadeTimer(std::make_unique<wxTimer>(this, kFadeTimerId)) {
    const bool hasPicture = picture && picture->IsOk();
    SetClientSize(hasPicture ? picture->GetSize() : wxSize(0, 0));
    if (CanSetTransparent())
        SetTransparent(0);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_TIMER, &CSplashFrame::onFade, this, kFadeTimerId);
    Bind(wxEVT_PAINT, &CSplashFrame::onPaint, this);
}

// Stopped before the frame goes, as the timer sends its events to this object.
CSplashFrame::~CSplashFrame() { m_fadeTimer->Stop(); }

int64_t CSplashFrame::show(bool badge, int badgeBottom, int64_t showMs) {
    m_badge = badge;
    m_badgeBottom = badgeBottom;
    const wxSize size = GetClientSize();
    CentreOnParent(wxBOTH);
    Layout();
    m_fadeTimer->Start(kFadeIntervalMs, wxTIMER_CONTINUOUS);
    Show();
    // GTK shrinks a shown window without caption or border to what its
    // (absent) children ask for; the picture's size is given again.
    SetClientSize(size);

    const peru::P<peru::ITimeManager>& time = peru::getTimeManager();
    const int64_t start = time->getTimeMillis();
    int64_t spent = 0;
    // Start-up goes on while the splash shows: its own loop dispatches what
    // arrives, including events posted before it started.
    wxGUIEventLoop loop;
    {
        wxEventLoopActivator active(&loop);
        while ((spent = time->getTimeMillis() - start) < showMs) {
            if (wxTheApp)
                wxTheApp->ProcessPendingEvents();
            // Waiting at most 10 ms at a time keeps the clock checked even when no events arrive;
            // with 4 ms left it waits 4.
            const int64_t left = showMs - spent;
            loop.DispatchTimeout(static_cast<unsigned long>(std::min<int64_t>(left, 10)));
        }
    }
    return spent;
}

void CSplashFrame::paint(wxDC& dc) {
    if (m_picture && m_picture->IsOk())
        dc.DrawBitmap(*m_picture, 0, 0, true);
    if (!m_badge)
        return;
    if (!m_badgePicture)
        m_badgePicture = std::make_unique<wxBitmap>(
            makeBuiltInPicture(kBadgeWidth, kBadgeHeight, kBadgeFade, badgePixels()));
    const wxSize client = GetClientSize();
    // In a 400 by 300 client area with m_badgeBottom 20, the badge's right edge is at 392 and its
    // bottom edge at 280.
    dc.DrawBitmap(*m_badgePicture, client.x - kBadgeWidth - kBadgeRightMargin,
                  client.y - m_badgeBottom - kBadgeHeight, true);
}

void CSplashFrame::onFade(wxTimerEvent&) {
    // The 31st tick brings 248; on the 32nd, 248 + 8 = 256 would leave the byte range, so it snaps
    // to 255 about 640 ms after the start.
    if (m_opacity + kFadeStep > 254) {
        m_fadeTimer->Stop();
        m_opacity = 255;
    } else {
        m_opacity += kFadeStep;
    }
    if (CanSetTransparent())
        SetTransparent(static_cast<wxByte>(m_opacity));
}

void CSplashFrame::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    paint(dc);
}

}  // namespace common::dialog::wx
