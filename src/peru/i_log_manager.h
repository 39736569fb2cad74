// peru/i_log_manager.h: `ILogManager`, a log that passes every message on to
// the logs registered for its component and for all components.
#pragma once

#include "peru/i_log.h"

namespace peru {

class PERU_EXPORT ILogManager : public virtual ILog {
public:
    /// An empty or null component registers the log for all components.
    virtual void addLog(const String& component, ILog* log) = 0;
    /// Removes the first registration of this very log for the component;
    /// a log or component that is not registered changes nothing.
    virtual void removeLog(const String& component, ILog* log) = 0;
};

}  // namespace peru
