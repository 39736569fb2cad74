// peru/i_work_loop_listener.h: told when the system object's own work loop is
// idle.
#pragma once

#include "peru/i_base.h"

namespace peru {

class PERU_EXPORT IWorkLoopListener : public virtual IBase {
public:
    virtual void onIdle() = 0;
};

}  // namespace peru
