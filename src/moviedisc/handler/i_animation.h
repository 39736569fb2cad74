// moviedisc/handler/i_animation.h: a source of pictures over time, as the preview plays it
// (namespace moviedisc, as every user of the engine names it).
#pragma once

#include "moviedisc_handler_export.h"

#include "peru/i_base.h"

namespace moviedisc {

namespace handler {
class CEngineMessage;
}

/// A movie's pictures, one after another: the engine's picture extractors (through the
/// binding) and the preview's level meter. Reference counted; used by one thread at a time
/// (the preview's player thread, and the GUI thread while that waits). Operations in the
/// engine's slot order; times are seconds.
class MOVIEDISC_HANDLER_EXPORT IAnimation : public virtual peru::IBase {
public:
    /// Starts handing out pictures (nothing comes before).
    virtual void start() = 0;
    /// Ends the work for good; the preview never calls it.
    virtual void close() = 0;
    virtual void rewind() = 0;
    /// Continues at the first picture at or after seconds.
    virtual void seek(double seconds, bool exact) = 0;
    /// Moves to the next picture; false at the end of the movie.
    virtual bool nextPicture() = 0;
    /// Time of the current picture (0 before the first).
    virtual double getCurrentTime() = 0;
    virtual double getPictureDuration() = 0;
    virtual double getDuration() = 0;
    /// An engine message (kind 1 resets what was prepared ahead); not adopted.
    virtual void handleMessage(handler::CEngineMessage* message) = 0;
};

}  // namespace moviedisc
