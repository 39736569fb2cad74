// common/dialog/wx/splash_frame.h: the window shown while the editor starts:
// a picture that fades in, with an optional badge.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "common_dialog_wx_export.h"

class wxDC;
class wxPaintEvent;
class wxTimerEvent;

namespace common::dialog::wx {

/// Made with `new` by the application shell over the skin's splash picture
/// (not owned, it must outlive the frame), shown once with `show` and
/// destroyed once the main window is shown. Fading needs a compositing
/// window manager; without one the picture shows at once. Main thread only.
class COMMON_DIALOG_WX_EXPORT CSplashFrame : public wxFrame {
public:
    CSplashFrame(wxBitmap* picture, wxWindow* parent);
    ~CSplashFrame() override;

    static constexpr int64_t kShowMs = 2000;

    /// Shows the frame and runs its own event loop, dispatching whatever
    /// start-up posted, for `showMs` of the time manager's clock; the
    /// milliseconds spent. With `badge` the badge is drawn `badgeBottom`
    /// pixels above the bottom.
    int64_t show(bool badge, int badgeBottom, int64_t showMs = kShowMs);

    /// Paints the picture and the badge at the client size.
    void paint(wxDC& dc);
    /// 0 (transparent) to 255 (opaque).
    int getOpacity() const { return m_opacity; }

private:
    void onFade(wxTimerEvent& event);
    void onPaint(wxPaintEvent& event);

    wxBitmap* m_picture;
    std::unique_ptr<wxTimer> m_fadeTimer;
    int m_opacity = 0;
    bool m_badge = false;
    int m_badgeBottom = 0;
    std::unique_ptr<wxBitmap> m_badgePicture;
};

}  // namespace common::dialog::wx
