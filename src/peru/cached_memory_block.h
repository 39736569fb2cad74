// peru/cached_memory_block.h: the memory block of the memory pool, which
// returns to its manager when released. The pool is in memory_manager.h.
#pragma once

#include <atomic>
#include <cstdint>

#include "peru/memory_block_base.h"
#include "peru/p.h"

namespace peru {

class CMemoryManager;

/// A block whose buffer holds 2 << sizeClass bytes (2^(c+1)). While in use
/// it holds its manager; when its last reference goes it lies in the
/// manager's free list instead of being freed. Growing trades buffers with a
/// larger pooled block. Made by `CMemoryManager::allocate` only; one user at
/// a time, released on any thread.
class PERU_EXPORT CCachedMemoryBlock : public CMemoryBlockBase {
public:
    CCachedMemoryBlock(CMemoryManager* manager, int32_t size, int32_t sizeClass);
    ~CCachedMemoryBlock() override;

    void addRef() override;
    /// The last release hands the block to its manager, or destroys it when
    /// it has none.
    void release() override;

    /// Grows by trading buffers with a block of the needed class from the
    /// manager; a capacity beyond the pool's classes gives a buffer of its
    /// own and detaches the block from the pool. A smaller capacity only
    /// cuts the size.
    void setCapacity(int32_t capacity) override;
    void assign(const void* data, int32_t size) override;
    /// Does nothing: the buffer is always the block's own.
    uint8_t* makeOwn() override;

    /// Takes `data` (capacity bytes, class `sizeClass`); the size stays.
    virtual void setBuffer(uint8_t* data, int32_t capacity, int32_t sizeClass);

    int32_t getSizeClass() const { return m_sizeClass; }

private:
    friend class CMemoryManager;

    int32_t m_sizeClass;
    P<CMemoryManager> m_owner;              // null while in a free list
    CCachedMemoryBlock* m_next = nullptr;   // free-list link, guarded by the class lock
    std::atomic<int32_t> m_uses{1};         // the references of the current user
};

}  // namespace peru
