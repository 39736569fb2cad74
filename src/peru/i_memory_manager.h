// peru/i_memory_manager.h: a pool of reusable memory blocks.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_memory_block.h"
#include "peru/p.h"

namespace peru {

/// Hands out memory blocks that return to the pool when released, sorted
/// by power-of-two size classes. Any thread.
class PERU_EXPORT IMemoryManager : public virtual IBase {
public:
    /// A block of `size` bytes with undefined contents; 0 gives an empty
    /// block, a negative size raises `CInvalidArgError`.
    virtual P<IMemoryBlock> allocate(int32_t size) = 0;
    /// Frees every cached block.
    virtual void purge() = 0;
    /// The sum of the class sizes (2^c) of the cached blocks.
    virtual int getCachedSize() = 0;
};

}  // namespace peru
