// peru/i_memory_block.h: the byte buffer of the base library, owning its bytes
// or referring to bytes another object keeps alive.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_serializable.h"

namespace peru {

/// A resizable run of bytes. Sizes and positions are signed 32-bit byte
/// counts. Made by `makeMemoryBlock` or as a `CMemoryBlock`; held through
/// `P<IMemoryBlock>`. One thread at a time. Allocation failure raises
/// `std::bad_alloc` and leaves the block unchanged; a negative size or a
/// range outside the block raises `CInvalidArgError`. As an `ISerializable`
/// it writes its size as a 32-bit integer and then its bytes; reading
/// refuses a negative size, or one beyond what the stream can still deliver,
/// with `CFileCorruptedError` before it allocates.
class PERU_EXPORT IMemoryBlock : public virtual ISerializable {
public:
    /// Reallocates to exactly `capacity` bytes (none for 0 or less), keeping
    /// the first bytes; the size is cut when it was larger. The block then
    /// owns its bytes.
    virtual void setCapacity(int32_t capacity) = 0;
    /// Grows the capacity to at least `capacity`; never shrinks it.
    virtual void reserve(int32_t capacity) = 0;
    virtual int32_t getCapacity() const = 0;
    /// New bytes are not cleared.
    virtual void setSize(int32_t size) = 0;
    virtual int32_t getSize() const = 0;
    /// Sets every byte of the size to `value`; the block then owns its bytes.
    virtual void fill(uint8_t value) = 0;
    /// The bytes; null while the block has no capacity.
    virtual uint8_t* getData() = 0;
    virtual const uint8_t* getData() const = 0;
    /// Makes the block `size` bytes long and copies them from `data`.
    virtual void assign(const void* data, int32_t size) = 0;
    /// The difference of the sizes when they differ, else -1, 0 or 1 from the
    /// first differing byte (bytes compared as unsigned values).
    virtual int32_t compare(const IMemoryBlock& other) const = 0;
    /// True when this block's first bytes equal all of `other`'s.
    virtual bool startsWith(const IMemoryBlock& other) const = 0;
    /// Removes `count` bytes at `position`; the block then owns its bytes.
    virtual void remove(int32_t position, int32_t count) = 0;
    /// Adds `size` bytes from `data` after the end.
    virtual void append(const void* data, int32_t size) = 0;
    /// Makes sure the block owns its bytes; answers the data pointer.
    virtual uint8_t* makeOwn() = 0;
};

}  // namespace peru
