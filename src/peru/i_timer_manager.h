// peru/i_timer_manager.h: makes timers that all run from one queue.
#pragma once

#include "peru/i_timer.h"
#include "peru/p.h"

namespace peru {

class PERU_EXPORT ITimerManager : public virtual IBase {
public:
    /// A new stopped timer bound to this manager (interval 100 ms).
    virtual P<ITimer> createTimer() = 0;
};

}  // namespace peru
