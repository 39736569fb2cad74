// peru/i_cancellation.h: the question a long copy asks before each block.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Asked by `copyTo` and `copyFrom` before each block whether to stop. May
/// be asked from the copying thread while another thread sets it.
class PERU_EXPORT ICancellation : public virtual IBase {
public:
    virtual bool isCancelled() = 0;
};

}  // namespace peru
