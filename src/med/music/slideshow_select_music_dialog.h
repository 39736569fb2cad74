// med/music/slideshow_select_music_dialog.h: the slideshow's music dialog: the music
// selection dialog whose credits switches follow the title count, with a button that
// fits the picture durations to the chosen music.
#pragma once

#include <cstdint>

#include "med/music/i_update_slideshow_select_music_dialog.h"
#include "med/music/select_music_dialog.h"
#include "med/transitions/adjust_slide_duration_dialog.h"
#include "med_export.h"

class wxCommandEvent;
class wxUpdateUIEvent;

namespace med {

class CSlideDuration;

/// Made by the music command on the GUI thread, run once and destroyed. Music is
/// always on here: the dialog hides the switch for it. The constructor raises
/// `CError` (missing resource) when the layout lacks a control.
class MED_EXPORT CSlideshowSelectMusicDialog : public CSelectMusicDialog,
                                               public IUpdateSlideshowSelectMusicDialog {
public:
    /// `previewServices` and `durationServices`: a test's sound device and the
    /// durations dialog's services (null and empty: the editor's own).
    explicit CSlideshowSelectMusicDialog(
        wxWindow* parent, const moviedisc::wx::preview::SPlayerServices* previewServices = nullptr,
        SSlideDurationDialogServices durationServices = SSlideDurationDialogServices());
    ~CSlideshowSelectMusicDialog() override;

    /// Runs the dialog over the music list; "Adjust" edits `settings` (borrowed for the
    /// run) for `pictureCount` pictures. True when the user confirmed with OK.
    bool run(CMusicManager& musicList, CSlideDuration& settings, int pictureCount);
    bool isMusicEnabled() override { return true; }
    /// The credits switches make sense only with music.
    void onTrackCountChanged(int32_t count) override;

private:
    void onHelp(wxCommandEvent& event);
    void onAdjustToSlideshow(wxCommandEvent& event);
    void onUpdateAdjustControls(wxUpdateUIEvent& event);

    CSlideDuration* m_settings = nullptr;
    int32_t m_pictureCount = 0;
    SSlideDurationDialogServices m_durationServices;
};

/// The durations dialog's offer to add music: this dialog over `parent` for the
/// project's `manager` (nothing happens without one); true when confirmed. The
/// music length is the caller's and not needed here.
MED_EXPORT bool runSlideshowSelectMusicDialog(wxWindow* parent,
                                              const peru::P<CMusicManager>& manager,
                                              CSlideDuration& settings, double musicLength,
                                              int slideCount);

}  // namespace med
