// peru/i_key_trigger.h: `IKeyTrigger`, a sequence of key combinations that
// must follow each other within a time limit, with the handlers to call when
// the sequence completes.
#pragma once

#include <cstdint>

#include "peru/callback_list.h"
#include "peru/i_base.h"
#include "peru/i_key_combination.h"
#include "peru/p.h"
#include "peru_export.h"

namespace peru {

class PERU_EXPORT IKeyTrigger : public virtual IBase {
public:
    virtual bool isActive() = 0;
    virtual int32_t getStepCount() = 0;
    virtual P<IKeyCombination> getStep(int32_t index) = 0;
    /// The longest time between two steps, in milliseconds.
    virtual int64_t getStepTimeout() = 0;
    /// The first node of the handler list; each handler is called with the
    /// trigger as its source.
    virtual SCallbackNode* getHandlers() = 0;
};

}  // namespace peru
