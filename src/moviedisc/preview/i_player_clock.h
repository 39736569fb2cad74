// moviedisc/preview/i_player_clock.h: the time the preview player paces itself by.
#pragma once

#include "moviedisc_preview_export.h"

#include <cstdint>

#include "peru/i_base.h"

namespace moviedisc::wx::preview {

/// The player's one source of time: the 32-bit millisecond tick counter (compared with
/// wrap-around), sleeping, and monotonic seconds. The system clock (CSystemPlayerClock) in
/// use; tests give a virtual one so that pacing runs deterministically. Any thread.
class MOVIEDISC_PREVIEW_EXPORT IPlayerClock : public virtual peru::IBase {
public:
    /// Milliseconds, wrapping at 2^32.
    virtual uint32_t getTickCount() = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
    /// Seconds since an arbitrary start, never going back.
    virtual double getMonotonicSeconds() = 0;
};

}  // namespace moviedisc::wx::preview
