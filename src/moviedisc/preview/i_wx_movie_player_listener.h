// moviedisc/preview/i_wx_movie_player_listener.h: what a preview panel tells its owner.
#pragma once

#include "moviedisc_preview_export.h"

namespace moviedisc::wx::preview {

class CwxPreviewPanel;

/// Implemented by the panel's owner (borrowed by the panel, not reference counted). Called on
/// the GUI thread.
class MOVIEDISC_PREVIEW_EXPORT IWXMoviePlayerListener {
public:
    virtual ~IWXMoviePlayerListener() = default;
    /// Seconds played and the movie's length; at most every 500 ms while the sound is open.
    virtual void onPlayerPosition(CwxPreviewPanel* panel, double currentTime, double duration) = 0;
    /// play while stopped: the owner opens its movie anew (that open plays it).
    virtual void onPlayRequested(CwxPreviewPanel* panel) = 0;
    /// Never called by the panel.
    virtual void onPlayerReserved(CwxPreviewPanel*) {}
};

}  // namespace moviedisc::wx::preview
