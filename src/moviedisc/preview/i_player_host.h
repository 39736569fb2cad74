// moviedisc/preview/i_player_host.h: what the preview player asks of the window it plays in.
#pragma once

#include "moviedisc_preview_export.h"

#include "moviedisc/handler/i_animation_extractor.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Implemented by the preview panel (and by test hosts); not reference counted, it outlives
/// its player. Each operation names the thread that calls it.
class MOVIEDISC_PREVIEW_EXPORT IPlayerHost {
public:
    virtual ~IPlayerHost() = default;
    /// GUI thread, from play while stopped: true when an owner was asked to open the movie
    /// anew (a player listener is set), false when the player should start by itself.
    virtual bool onPlayRequested() = 0;
    /// Player thread: the position to report; true when someone heard it.
    virtual bool onPlayerPosition(double currentTime, double duration) = 0;
    /// Player thread: the movie ended and loop is off; the player is stopped already.
    virtual void onPlayerReachedEnd() = 0;
    /// GUI thread: the level meter for a movie of sound only, as big as the inner area.
    virtual peru::P<moviedisc::IAnimationExtractor> makeLevelMeter(double duration, int width,
                                                                   int height) = 0;
    /// GUI thread: the player thread ended (redraw the idle picture) or starts (stop timers).
    virtual void onPlayerThreadEnded(bool repaint) = 0;
    virtual void onPlayerThreadStarting() = 0;
    /// GUI thread, while it waits for the player thread to end: run the work other threads
    /// posted to the GUI thread (the engine draws titles there), so the wait cannot deadlock.
    virtual void runPostedWork() = 0;
};

}  // namespace moviedisc::wx::preview
