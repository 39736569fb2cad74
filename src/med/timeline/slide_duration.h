// med/timeline/slide_duration.h: the slideshow-wide settings: default slide and
// transition durations, the fit to the music, the transition or the list of
// random transitions, the Ken Burns default, the global fade, the title and
// the slide background. The project file's form of them belongs to the
// project writer and reader.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "med/effects/plugin_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CMovieEditorApp;

/// One per main window, made with `create` over the application object and
/// held through `P<CSlideDuration>`; the New command resets it, the project
/// reader fills it, the duration dialog edits it. Main thread only (it holds
/// catalogue items); load and save threads get its values, not the object.
/// Raises nothing.
class MED_EXPORT CSlideDuration : public peru::CObject {
public:
    /// The values of a reset over the application's built-in settings and no
    /// random transitions (dialogs and tests).
    CSlideDuration();
    /// Reset from `app` at once.
    explicit CSlideDuration(const CMovieEditorApp& app);
    ~CSlideDuration() override;

    static peru::P<CSlideDuration> create(const CMovieEditorApp& app);

    /// Every member from the application's remembered choices; the random
    /// transitions are the remembered names the catalogue knows (ignoring
    /// case), in their order, replacing the previous list.
    void reset(const CMovieEditorApp& app);

    /// Seconds per slide (`autoLength` on: fitted to `musicLength` times the
    /// loop count, else the stored durations). `total` is the show's length.
    /// No slides give zeros; the transition count is read only when fitting.
    void computeDurations(int slides, int transitions, double musicLength, double& picture,
                          double& transition, double& total) const;

    double getPictureDuration() const { return m_pictureDuration; }
    void setPictureDuration(double seconds) { m_pictureDuration = seconds; }
    /// The stored value, also while transitions are not used.
    double getTransitionDuration() const { return m_transitionDuration; }
    void setTransitionDuration(double seconds) { m_transitionDuration = seconds; }
    /// 0 while transitions are not used.
    double getUsedTransitionDuration() const {
        return m_transitionsUsed ? m_transitionDuration : 0.0;
    }
    /// Share of a fitted length that goes to transitions, 0 to 1.
    double getTransitionProportion() const { return m_transitionProportion; }
    void setTransitionProportion(double share) { m_transitionProportion = share; }
    bool isAutoLengthEnabled() const { return m_autoLength; }
    void setAutoLengthEnabled(bool enabled) { m_autoLength = enabled; }
    /// Applying durations also overwrites slides the user sized by hand.
    bool isChangeModifiedSlides() const { return m_changeModifiedSlides; }
    void setChangeModifiedSlides(bool change) { m_changeModifiedSlides = change; }
    bool isTransitionsUsed() const { return m_transitionsUsed; }
    void setTransitionsUsedForTesting(bool used) { m_transitionsUsed = used; }
    int getMusicLoopCount() const { return m_musicLoopCount; }
    void setMusicLoopCount(int count) { m_musicLoopCount = count; }
    bool isGlobalFadeInOut() const { return m_globalFadeInOut; }
    void setGlobalFadeInOut(bool fade) { m_globalFadeInOut = fade; }
    bool isKenBurnsEnabled() const { return m_kenBurns; }
    void setKenBurnsEnabled(bool enabled) { m_kenBurns = enabled; }
    /// `EKenBurnsType`.
    int getKenBurnsEffectType() const { return m_kenBurnsEffectType; }
    void setKenBurnsEffectType(int type) { m_kenBurnsEffectType = type; }
    /// Null: each transition is drawn from the random list.
    peru::P<CPluginItem> getTransition() const { return m_transition; }
    void setTransition(peru::P<CPluginItem> transition) { m_transition = std::move(transition); }
    wxString getTitle() const { return m_title; }
    void setTitle(const wxString& title) { m_title = title; }
    /// The user has not confirmed the title yet.
    bool isAskForTitle() const { return m_askForTitle; }
    void setAskForTitle(bool ask) { m_askForTitle = ask; }
    bool isBackgroundEnabled() const { return m_backgroundEnabled; }
    void setBackgroundEnabled(bool enabled) { m_backgroundEnabled = enabled; }
    bool isBackgroundCastShadows() const { return m_backgroundCastShadows; }
    void setBackgroundCastShadows(bool cast) { m_backgroundCastShadows = cast; }
    /// The background colour comes from each picture.
    bool isBackgroundAutomaticColour() const { return m_backgroundAutomaticColour; }
    void setBackgroundAutomaticColour(bool automatic) { m_backgroundAutomaticColour = automatic; }
    wxColour getBackgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(const wxColour& colour) { m_backgroundColour = colour; }
    std::vector<peru::P<CPluginItem>> getRandomPlugins() const { return m_randomPlugins; }
    void setRandomPlugins(const std::vector<peru::P<CPluginItem>>& plugins) {
        m_randomPlugins = plugins;
    }

private:
    void resetValues(double pictureDuration, double transitionDuration, bool kenBurns,
                     bool fadeInOut);

    double m_pictureDuration = 0;
    double m_transitionDuration = 0;
    double m_transitionProportion = 0.5;
    bool m_autoLength = false;
    bool m_changeModifiedSlides = false;
    bool m_transitionsUsed = true;
    int m_musicLoopCount = 1;
    bool m_globalFadeInOut = false;
    bool m_kenBurns = false;
    int m_kenBurnsEffectType = 0;
    peru::P<CPluginItem> m_transition;
    wxString m_title;
    bool m_askForTitle = false;
    bool m_backgroundEnabled = false;
    bool m_backgroundCastShadows = true;
    bool m_backgroundAutomaticColour = true;
    wxColour m_backgroundColour;
    std::vector<peru::P<CPluginItem>> m_randomPlugins;
};

}  // namespace med
