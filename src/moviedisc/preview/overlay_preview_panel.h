// moviedisc/preview/overlay_preview_panel.h: the preview panel with its on-screen controls
// (play and pause, position, time, volume) drawn over the picture.
#pragma once

#include "moviedisc_preview_export.h"

#include <cstdint>

#include "moviedisc/preview/control_overlay.h"
#include "moviedisc/preview/preview_panel.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Every preview window of the editor is one of these. The owner adds the controls to
/// getControlOverlay. The mouse goes to the controls (positions relative to the inner area).
/// Unless the controls are set always visible, they show fully while stopped, fade in over
/// 200 ms when the mouse enters a playing or paused picture and fade out over 200 ms when it
/// leaves. GUI thread only (the player's pictures are composed on it too).
class MOVIEDISC_PREVIEW_EXPORT CwxOverlayPreviewPanel : public CwxPreviewPanel {
public:
    static constexpr uint32_t kFadeMs = 200;

    explicit CwxOverlayPreviewPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                                    const SPlayerServices* services = nullptr);
    ~CwxOverlayPreviewPanel() override;

    void paintCaption(wxDC& dc, const wxRect& area) override;
    void paintOverlay(wxDC& dc, const wxRect& area) override;
    void onSize(wxSizeEvent& event) override;
    void onMouseCrossing(wxMouseEvent& event) override;
    void onPlaybackEnded() override;
    virtual void setControlsAlwaysVisible(bool visible);
    virtual void onMouseMove(wxMouseEvent& event);

    CControlOverlay& getControlOverlay() { return *m_overlay; }
    bool getControlsAlwaysVisible() const { return m_alwaysVisible; }

private:
    void onLeftDown(wxMouseEvent& event);
    void onLeftUp(wxMouseEvent& event);
    /// The event's position relative to the inner area.
    wxPoint innerPoint(const wxMouseEvent& event) const;
    /// The inner area at the origin.
    wxRect overlayArea() const;
    /// The mouse moved, pressed or crossed: the controls' pictures change, and their fades go on
    /// for kFadeMs after it.
    void tookInput();

    peru::P<CControlOverlay> m_overlay;
    bool m_mouseInside = false;
    bool m_fading = false;
    uint32_t m_fadeStart = 0;
    uint32_t m_lastInput = 0;  // tick of the last mouse input
    bool m_alwaysVisible = true;
    wxSize m_lastSize{-1, -1};
};

}  // namespace moviedisc::wx::preview
