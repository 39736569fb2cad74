// peru/i_swap_storage_manager.h: the maker of swap storage blocks.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_swap_storage_block.h"
#include "peru/p.h"

namespace peru {

/// Makes one storage block per swapped-out object. Any thread.
class PERU_EXPORT ISwapStorageManager : public virtual IBase {
public:
    /// A new empty block of `size` bytes (not negative).
    virtual P<ISwapStorageBlock> createBlock(int32_t size) = 0;
};

}  // namespace peru
