// peru/i_timer.h: a timer of the timer manager; its callbacks run on the
// thread that made the manager.
#pragma once

#include <cstdint>

#include "peru/callback_list.h"
#include "peru/i_base.h"

namespace peru {

/// Made by `ITimerManager::createTimer`. Not locked: used on the manager's
/// thread only.
class PERU_EXPORT ITimer : public virtual IBase {
public:
    /// Milliseconds; a running timer is rescheduled at now + interval.
    virtual void setInterval(int32_t intervalMs) = 0;
    virtual int32_t getInterval() = 0;
    /// Head of the callback list; callers link their nodes (made with `new`)
    /// there. Each firing calls them with the timer as source.
    virtual SCallbackNode** getCallbackList() = 0;
    /// Fires once; a running timer only becomes single-shot, its due time
    /// stays.
    virtual void startOnce() = 0;
    virtual void startRepeating() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() = 0;
};

}  // namespace peru
