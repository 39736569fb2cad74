// peru/memory_block_base.h: the shared part of the memory blocks: data
// pointer, capacity and size, and every operation that needs no knowledge of
// who allocated the bytes.
#pragma once

#include <cstdint>

#include "peru/i_memory_block.h"
#include "peru/object.h"

namespace peru {

/// The base of the memory block classes. A subclass supplies how bytes are
/// allocated (`setCapacity`), `assign` and `makeOwn`; everything else is
/// built on them here. One thread at a time; raises what `IMemoryBlock`
/// names.
class PERU_EXPORT CMemoryBlockBase : public CObject, public virtual IMemoryBlock {
public:
    void reserve(int32_t capacity) override;
    int32_t getCapacity() const override { return m_capacity; }
    void setSize(int32_t size) override;
    int32_t getSize() const override { return m_size; }
    void fill(uint8_t value) override;
    uint8_t* getData() override { return m_data; }
    const uint8_t* getData() const override { return m_data; }
    int32_t compare(const IMemoryBlock& other) const override;
    bool startsWith(const IMemoryBlock& other) const override;
    void remove(int32_t position, int32_t count) override;
    void append(const void* data, int32_t size) override;
    void write(IDataOutStream* out) override;
    bool read(IDataInStream* in) override;

protected:
    CMemoryBlockBase() = default;
    CMemoryBlockBase(const CMemoryBlockBase&) = delete;
    CMemoryBlockBase& operator=(const CMemoryBlockBase&) = delete;
    ~CMemoryBlockBase() override;

    /// Raises `CInvalidArgError` naming `method` when `size` is negative.
    void checkSize(int32_t size, const char* method) const;
    /// Raises `CInvalidArgError` when `size` bytes cannot be appended.
    void checkAppend(int32_t size) const;
    /// The offset of `bytes` within this block's size, or -1 when they lie
    /// elsewhere: a caller may pass the block's own bytes, which a
    /// reallocation moves.
    int32_t findOwnBytes(const void* bytes) const;

    uint8_t* m_data = nullptr;
    int32_t m_capacity = 0;
    int32_t m_size = 0;
};

}  // namespace peru
