// win32ui/wx/host_frame.h: the wx frame of one top-level window: it shows
// the backing surface, turns mouse and keys into injected input, and hands
// the close box to the window's procedure.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>

#include "graphics/components/asked_show.h"
#include "win32ui.h"
#include "win32ui_host.h"

namespace win32ui::wx {

class CHostFrame : public wxFrame {
public:
    CHostFrame(HWND window, long style);

    HWND getWindow() const { return m_window; }
    wxPanel* getClientPanel() const { return m_client; }

    /// Brings the frame in line with the window after a change.
    void apply(EHostChange change);
    /// The window is gone: the frame goes without asking it again.
    void detach();
    /// Keeps the frame above `owner`'s, as an owned window stays above its
    /// owner (the window manager's transient hint).
    void setOwnerFrame(CHostFrame* owner);
    bool Show(bool show = true) override;

private:
    void onPaint(wxPaintEvent& event);
    void onMouse(wxMouseEvent& event);
    void onKey(wxKeyEvent& event, bool down);
    void onCharacter(wxKeyEvent& event);
    void onClose(wxCloseEvent& event);
    void onSize(wxSizeEvent& event);
    void placeFromWindow();
    void setOpacity(BYTE alpha);
    void beginWindowManagerMove();

    HWND m_window;
    wxPanel* m_client;
    bool m_applying = false;  // set while the frame follows the window
    // A window that is shown and hidden at once (as a new one is) leaves a late map report.
    graphics::components::CAskedShow m_askedShow;
};

/// The frame style for a window of these Win32 styles.
long frameStyleOf(DWORD style, DWORD exStyle);

}  // namespace win32ui::wx
