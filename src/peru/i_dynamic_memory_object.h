// peru/i_dynamic_memory_object.h: an object whose content the swapper may
// move out of memory and bring back.
#pragma once

#include "peru/i_base.h"

namespace peru {

class IInStream;
class IOutStream;

/// What `IDynamicMemoryObjectSwapper` swaps. The swapper calls `swapOut` at
/// most once per registration and `swapIn` only after `swapOut`, never both
/// at once. Errors of either pass to the swapper.
class PERU_EXPORT IDynamicMemoryObject : public virtual IBase {
public:
    /// Writes everything needed to rebuild the content to `out`, then frees
    /// the content. An object that fails to write must keep its content.
    virtual void swapOut(IOutStream* out) = 0;
    /// Reads what `swapOut` wrote and rebuilds the content.
    virtual void swapIn(IInStream* in) = 0;
};

}  // namespace peru
