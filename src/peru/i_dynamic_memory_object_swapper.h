// peru/i_dynamic_memory_object_swapper.h: keeps registered objects out of
// memory while nobody uses them.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_dynamic_memory_object.h"
#include "peru/p.h"

namespace peru {

/// An owner registers an object and keeps the key; objects registered longer
/// than the swap-out delay are written to swap storage and drop their
/// content; `retrieveObject` brings one back and ends its registration.
/// Reached through `getDynamicMemoryObjectSwapper`
/// (dynamic_memory_object_swapper.h). Any thread.
class PERU_EXPORT IDynamicMemoryObjectSwapper : public virtual IBase {
public:
    /// Milliseconds an object stays registered before it is swapped out.
    virtual void setSwapOutDelay(int32_t delayMs) = 0;
    virtual int32_t getSwapOutDelay() = 0;
    /// Registers `object` (one reference) and answers its key, unique in
    /// the process. With `swapNow` it is swapped out on the next pass,
    /// whatever the delay.
    virtual uint64_t registerObject(IDynamicMemoryObject* object, bool swapNow) = 0;
    /// The object of `key`, restored when it was swapped out; the key is no
    /// longer valid afterwards. An unknown key raises `CError`; errors of
    /// restoring pass to the caller (the registration has ended then).
    virtual P<IDynamicMemoryObject> retrieveObject(uint64_t key) = 0;
    /// Ends the registration without restoring; its swap storage is freed.
    /// An unknown key changes nothing.
    virtual void removeObject(uint64_t key) = 0;
    /// Stops swapping out (waits for a pass in progress). Registered objects
    /// can still be retrieved.
    virtual void shutdown() = 0;
};

}  // namespace peru
