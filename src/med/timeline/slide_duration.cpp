// med/timeline/slide_duration.cpp: the slideshow-wide settings, their reset from the
// application's remembered choices and the duration computation.
#include "med/timeline/slide_duration.h"

#include "med/core/durations.h"
#include "med/effects/plugin_manager.h"
#include "med/shell/app_settings.h"
#include "med/shell/movie_editor_app.h"

namespace med {

// Needs no application object: a default-constructed `SAppSettings` supplies the same four values
// that `reset` asks the application for. No names are looked up, so the random list stays empty.
CSlideDuration::CSlideDuration() {
    const SAppSettings defaults;
    resetValues(defaults.singlePictureDuration, defaults.singleTransitionDuration,
                defaults.lastKenBurns, defaults.lastFadeInOut);
}

// `reset` assigns the remembered choices over the in-class initialisers, so a new object and one
// reset later go through the same code.
CSlideDuration::CSlideDuration(const CMovieEditorApp& app) { reset(app); }

CSlideDuration::~CSlideDuration() = default;

peru::P<CSlideDuration> CSlideDuration::create(const CMovieEditorApp& app) {
    return peru::newObject<CSlideDuration>(app);
}

// The part of a reset that cannot depend on the catalogue. The parameters are the four values that
// differ between the built-in defaults and the remembered choices; the rest goes back to fixed
// values. A new member needs a line here as well as its initialiser, or it survives a reset of the
// live object.
void CSlideDuration::resetValues(double pictureDuration, double transitionDuration,
                                 bool kenBurns, bool fadeInOut) {
    m_autoLength = false;
    m_changeModifiedSlides = false;
    m_transitionsUsed = true;
    m_transitionProportion = 0.5;
    m_musicLoopCount = 1;
    m_kenBurnsEffectType = 0;
    m_pictureDuration = pictureDuration;
    m_transitionDuration = transitionDuration;
    m_title.clear();
    m_askForTitle = false;
    m_kenBurns = kenBurns;
    m_globalFadeInOut = fadeInOut;
    m_backgroundEnabled = false;
    m_backgroundCastShadows = true;
    m_backgroundAutomaticColour = true;
    m_backgroundColour = *wxBLACK;
    // A reset of the live object (the New command) starts a fresh list, so
    // the remembered transitions are never appended twice.
    m_randomPlugins.clear();
    m_transition = nullptr;
}

void CSlideDuration::reset(const CMovieEditorApp& app) {
    resetValues(app.getSinglePictureDuration(), app.getSingleTransitionDuration(),
                app.isLastKenBurns(), app.isLastFadeInOut());
    // Without a catalogue the names cannot be resolved. The random list then stays empty, as
    // `resetValues` has just cleared it, while the other settings are already in place.
    const CPluginManager* plugins = app.getPluginManager();
    if (!plugins)
        return;
    for (const wxString& name : app.getLastRandomPlugins()) {
        const int index = plugins->findItemsByName(name);
        // -2 names the special transition, which is no list item.
        if (index >= 0)
            m_randomPlugins.push_back(plugins->getItemAt(index));
    }
}

void CSlideDuration::computeDurations(int slides, int transitions, double musicLength,
                                      double& picture, double& transition, double& total) const {
    if (m_autoLength) {
        // The music length counts once per loop: 2 loops of 90 s make a show of 180 s, which
        // `splitTotalDuration` shares out between slides and transitions. The stored durations
        // play no part in this branch.
        total = m_musicLoopCount * musicLength;
        splitTotalDuration(m_transitionProportion, slides, transitions, total, m_transitionsUsed,
                           picture, transition);
        return;
    }
    picture = m_pictureDuration;
    transition = getUsedTransitionDuration();
    // There is one transition fewer than slides: 5 slides of 4 s with transitions of 1 s give 5 *
    // 4 + 4 * 1 = 24 s. With transitions switched off the used duration is 0 and the total stays
    // 20 s.
    total = slides > 0 ? slides * picture : 0.0;
    if (transition > 0 && slides > 1)
        total += transition * (slides - 1);
}

}  // namespace med
