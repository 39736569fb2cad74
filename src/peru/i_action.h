// peru/i_action.h: a unit of work handed to another thread.
#pragma once

#include "peru/i_base.h"

namespace peru {

class PERU_EXPORT IAction : public virtual IBase {
public:
    virtual void run() = 0;
};

}  // namespace peru
