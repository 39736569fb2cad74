// peru/i_swap_storage_block.h: the bytes of one swapped-out object, kept
// outside memory.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// A block of a fixed size, made by an `ISwapStorageManager`. It is written
/// before it is read; the bytes live as long as the block. One thread at a
/// time. Storage errors (files, streams) pass to the caller.
class PERU_EXPORT ISwapStorageBlock : public virtual IBase {
public:
    /// The block's size in bytes.
    virtual int64_t getSize() = 0;
    /// The same as `getSize`.
    virtual int64_t getLength() = 0;
    /// Fills `buffer` (at least the size in bytes) with the stored bytes.
    virtual void read(void* buffer) = 0;
    /// Stores the size in bytes from `buffer`; they are on the disk when it
    /// returns. A failed write leaves the block empty.
    virtual void write(const void* buffer) = 0;
};

}  // namespace peru
