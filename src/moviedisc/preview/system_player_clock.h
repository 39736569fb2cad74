// moviedisc/preview/system_player_clock.h: the player clock over the system's tick counter
// and monotonic clock.
#pragma once

#include "moviedisc_preview_export.h"

#include "moviedisc/preview/i_player_clock.h"
#include "peru/object.h"

namespace moviedisc::wx::preview {

/// Made with peru::newObject; no state, any thread. The tick count is peru::getTickCount.
class MOVIEDISC_PREVIEW_EXPORT CSystemPlayerClock : public peru::CObject,
                                                    public virtual IPlayerClock {
public:
    uint32_t getTickCount() override;
    void sleep(uint32_t milliseconds) override;
    double getMonotonicSeconds() override;
};

}  // namespace moviedisc::wx::preview
