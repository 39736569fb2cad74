// med/timeline/slideshow_track_list_box.h: the slideshow's timeline: slides laid end
// to end from second 0 with one transition between two neighbours, credits
// at both ends, durations fitted to the music, the context menu, and the
// walk of the whole timeline into a writer. The layout lives in
// slideshow_track_list_box_layout.cpp, the walk in
// slideshow_track_list_box_writer.cpp, the menu in
// slideshow_track_list_box_menu.cpp.
#pragma once

#include <vector>

#include "med/timeline/track_list_box.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CMusicManager;
class CPluginItem;
class CSlideDuration;
class CTrackListBoxCommonItem;

/// Made by the slideshow editor window as its timeline and destroyed with
/// it; holds the window's slideshow settings and music list (shared, not
/// copied) and the plug-in of the last relayout. Main thread only. The walk
/// into a writer passes the writer's errors on and changes nothing; the rest
/// raises what the track list box raises.
class MED_EXPORT CSlideshowTrackListBox : public CTrackListBox {
public:
    enum : int {
        kAddCommand = 6333,
        kAddBlankItemCommand = 6334,
        kEditCommand = 6330,
        kEditTransitionCommand = 6335,
        kDeleteCommand = 1,
        /// Posted to the parent after every `applyDurations`.
        kDurationsAppliedCommand = 6554,
    };

    /// Over the process's application object and skin unless given.
    CSlideshowTrackListBox(wxWindow* parent, ITracklistBoxMenuListener* menuListener,
                           peru::P<CSlideDuration> settings, peru::P<CMusicManager> musicManager,
                           peru::P<CMovieEditorApp> app = nullptr,
                           peru::P<CSkinManager> skin = nullptr);
    ~CSlideshowTrackListBox() override;

    // The track list box's operations, followed by a relayout where a
    // change can disturb the order of the slides.

    void deleteSelection() override;
    void removeItemAt(int rowIndex, int itemIndex) override;
    void endDrag(bool cancel) override;
    /// A slide resized by hand keeps its duration from then on.
    void endResize(bool cancel) override;
    void fillContextMenu(CDynamicRowListBoxRowItem* item, wxMenu& menu, bool& show) override;
    peru::P<CTrackListBoxCreditsItem> addCredits(peru::P<CCreditsWizardResult> credits,
                                                 double duration) override;
    /// Unless `noTransition`, also a random transition just after `start`
    /// (after the show's end for `start` < 0), which the next relayout puts
    /// between the last two slides.
    peru::P<CTrackListBoxPictureItem> addPicture(const wxFileName& file, double duration,
                                                 double start, bool noTransition) override;
    /// A transition under `time` also names its picture or clip neighbours;
    /// an item may appear twice.
    std::vector<peru::P<CTrackListBoxVideoItem>> getVideoItemsAt(double time) const override;
    std::vector<peru::P<CDynamicRowListBoxRowItem>> getSlideItemsAt(double time) const override;
    /// The slides, subtitle and music-effect rows in start order, then
    /// nothing else (the music list writes the music). Clips go to
    /// `addVideo`. The writer's errors pass on; the timeline stays as it was.
    void writeTracks(ITracklistWriter& writer) override;
    void pasteOnto(CDynamicRowListBoxRowItem* item) override;

    // Durations and layout.

    /// Stores the three values, lays the slides out again keeping the
    /// subtitles on their slides (unless `keepSubtitlePositions`; a
    /// `subtitleRestoreMode` other than 0 keeps their durations) and posts
    /// `kDurationsAppliedCommand` to the parent. `transition` null: random
    /// transitions.
    void applyDurations(peru::P<CPluginItem> transition, double pictureDuration,
                        double transitionDuration, int subtitleRestoreMode,
                        bool keepSubtitlePositions, bool applyToAll);
    /// `applyDurations` with the stored transition, for the slides not sized
    /// by hand.
    void applyDurationValues(double pictureDuration, double transitionDuration,
                             int subtitleRestoreMode, bool keepSubtitlePositions);
    /// With the settings' automatic length: the stored durations become the
    /// effective ones (`computeCurrentDurations`).
    void refitDurations();
    /// The durations the settings give for this timeline and the music:
    /// the fixed pictures, transitions and opaque start and end credits are
    /// taken out first, unless they use up the whole music.
    void computeCurrentDurations(double& pictureDuration, double& transitionDuration) const;
    /// Slides end to end from 0 with exactly one transition between two
    /// neighbours (added or removed as needed), start credits before, end
    /// credits after them; transparent credits lie over the slides.
    /// `applyToAll` also resizes the slides and transitions sized by hand.
    /// Transitions it adds are drawn from the settings' random list; those on the row
    /// keep their plug-in unless `transition` is given.
    void layoutSlides(peru::P<CPluginItem> transition, double pictureDuration,
                      double transitionDuration, bool applyToAll);
    /// Each transition not picked by hand whose plug-in is not in the settings' random
    /// list (when the list holds any) gets one drawn from it: the person chose a new list.
    void redrawTransitionsOutsideRandomList();
    /// Transitions sized by hand, in row order.
    std::vector<peru::P<CTrackListBoxCommonItem>> getFixedTransitions() const;
    /// Pictures sized by hand, in row order.
    std::vector<peru::P<CTrackListBoxCommonItem>> getFixedPictures() const;
    /// The start credits, then the end credits, without transparent ones.
    std::vector<peru::P<CTrackListBoxCommonItem>> getOpaqueStartEndCredits() const;

    /// Credits that lie over the slides instead of taking time.
    static bool isTransparentCredits(const CTrackListBoxCreditsItem& credits);
    /// 0 "cp_begin", 1 "cp_end", 2 "cp_timestamp".
    static int creditsPosition(const CTrackListBoxCreditsItem& credits);

    peru::P<CPluginItem> getTransitionPlugin() const;
    double getPictureDuration() const { return m_pictureDuration; }
    double getTransitionDuration() const { return m_transitionDuration; }
    CSlideDuration& getSettings() const { return *m_settings; }
    CMusicManager& getMusicManager() const { return *m_musicManager; }

private:
    int slidesRowIndex() const;
    /// The settings' random transitions that are transitions.
    std::vector<peru::P<CAnimationItem>> getRandomTransitionChoices() const;
    /// The recording manager's volume for the file's name, else 1.0 (and a
    /// log line).
    double recordingVolume(const wxFileName& file);
    void relayoutWithStoredDurations();
    void onMenuCommand(wxCommandEvent& event);

    peru::P<CPluginItem> m_transitionPlugin;
    double m_transitionDuration;
    double m_pictureDuration;
    peru::P<CSlideDuration> m_settings;
    peru::P<CMusicManager> m_musicManager;
};

}  // namespace med
