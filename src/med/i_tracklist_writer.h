// med/i_tracklist_writer.h: what a track-list writer (the project file, the movie
// descriptions) takes of the project's background music.
#pragma once

#include <wx/filename.h>

#include "peru/i_base.h"

namespace med {

/// A writer the timeline and the music list hand their content to. Implemented by the
/// project writer and the movie description writers; used on the thread that writes.
class ITracklistWriter : public virtual peru::IBase {
public:
    /// One background music title: its file, length in seconds and volume factor (0 to 2).
    virtual void addMusic(const wxFileName& file, double duration, double volume) = 0;
    /// Whether the music plays on under the opening and the closing credits; the answer
    /// goes back to whoever wrote the music.
    virtual bool setCreditsMusicAllowed(bool onStartCredits, bool onEndCredits) = 0;
};

}  // namespace med
