// med/main_window/slideshow_movie_editor_preview_panel.h: the main window's preview: the player
// with a skinned control bar (background, time, play, stop, volume, two separators)
// at the bottom of the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "med/widgets/skin_manager.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "peru/p.h"
#include "med_export.h"

namespace moviedisc::wx::preview {
class CButtonControl;
class CStaticImageControl;
class CTimeControl;
class CTwoImageVolumeControl;
}  // namespace moviedisc::wx::preview

namespace med {

/// A child window owned by its wx parent (`CMovieEditorApp::createPreviewPanel` makes
/// the main window's). The controls exist from `createControls` on. GUI thread only,
/// except the time display, which the player thread sets through the time control's
/// atomics. Construction raises what the player raises without a sound output.
class MED_EXPORT CSlideshowMovieEditorPreviewPanel
    : public moviedisc::wx::preview::CwxOverlayPreviewPanel {
public:
    /// Bits of `options`.
    static constexpr int32_t kShowTime = 0x02;
    static constexpr int32_t kShowVolume = 0x04;
    static constexpr int32_t kShowPlay = 0x08;
    static constexpr int32_t kPlayWhenHalted = 0x10;
    static constexpr int32_t kStopWhilePlaying = 0x20;
    static constexpr int32_t kShowBar = 0x40;
    /// Codes of the control events.
    enum EControlCode { kPlay = 1, kPause = 2, kSeek = 3, kStop = 4, kVolume = 5 };

    /// `skin`: the pictures' source, null for the editor's skin manager; `services`:
    /// a test's clock and sound device.
    CSlideshowMovieEditorPreviewPanel(
        wxWindow* parent, wxWindowID id, int32_t options,
        const peru::P<CSkinManager>& skin = nullptr,
        const moviedisc::wx::preview::SPlayerServices* services = nullptr);
    ~CSlideshowMovieEditorPreviewPanel() override;

    /// Makes the control bar, once; the argument is kept for the callers.
    virtual void createControls(int value);
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    /// 0.0 to 1.0; the volume control follows.
    void setVolume(double volume) override;
    /// Lays the bar out at the bottom of the picture.
    void onSize(wxSizeEvent& event) override;
    /// Control events (id 18999) by their code 1 to 5; anything else goes to the base.
    bool ProcessEvent(wxEvent& event) override;

    moviedisc::wx::preview::CButtonControl* getPlayButtonForTesting() const;
    moviedisc::wx::preview::CButtonControl* getStopButtonForTesting() const;
    moviedisc::wx::preview::CTwoImageVolumeControl* getVolumeControlForTesting() const;
    moviedisc::wx::preview::CTimeControl* getTimeControlForTesting() const;
    moviedisc::wx::preview::CStaticImageControl* getBackgroundBarForTesting() const;

protected:
    /// Player thread: the time display shows the position, or 0 while stopped.
    bool onPlayerPosition(double currentTime, double duration) override;

private:
    void layoutControls(const wxSize& size);
    /// The time display's left edge in pixels for the inner width; chooses whether its
    /// milliseconds show.
    double timeLeft(int innerWidth);
    int skinHeight(const wxString& name);
    /// A copy of the skin picture `name`, owned by the control it goes to.
    wxBitmap* skinPicture(const wxString& name);

    peru::P<moviedisc::wx::preview::CButtonControl> m_playButton;
    peru::P<moviedisc::wx::preview::CButtonControl> m_stopButton;
    peru::P<moviedisc::wx::preview::CTwoImageVolumeControl> m_volumeControl;
    peru::P<moviedisc::wx::preview::CTimeControl> m_timeControl;
    peru::P<moviedisc::wx::preview::CStaticImageControl> m_backgroundBar;
    std::vector<peru::P<moviedisc::wx::preview::CStaticImageControl>> m_separators;
    int32_t m_options;
    peru::P<CSkinManager> m_skin;
};

/// Fills the application hooks of the preview: `createPreviewPanel` with this panel's
/// maker, `setPreviewSkinFolder` with the player's skin folder setter, `startPreviewApp`
/// and `setPreviewFocusWindow` with the player's application object.
MED_EXPORT void registerPreviewPanel();

}  // namespace med
