// peru/memory_manager.h: `CMemoryManager`, the pool of reusable memory blocks
// sorted by power-of-two size classes. The blocks are in
// cached_memory_block.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "peru/i_memory_manager.h"
#include "peru/i_mutex.h"
#include "peru/object.h"

namespace peru {

class CCachedMemoryBlock;

/// Requests of 2^c to 2^(c+1) - 1 bytes share class c and get blocks with
/// 2^(c+1) bytes; released blocks wait in their class's free list for the
/// next request (the newest first) until `purge` or the manager's end.
/// Requests beyond the last class get plain blocks, and a request of 0 bytes
/// an empty plain block. Made with `create` (30 classes). Any thread: each
/// class has its own mutex, taken one at a time; the cached total changes
/// atomically.
class PERU_EXPORT CMemoryManager : public CObject, public virtual IMemoryManager {
public:
    explicit CMemoryManager(int32_t classCount);
    ~CMemoryManager() override;

    static P<IMemoryManager> create();

    P<IMemoryBlock> allocate(int32_t size) override;
    void purge() override;
    int getCachedSize() override;

    /// Puts a released block in front of its class's free list.
    void takeBack(CCachedMemoryBlock* block);

    /// True when requests of `size` bytes go through the pool.
    bool isPooledSize(int32_t size) const;

    /// The size class of a request of `size` >= 1 bytes: floor(log2 size).
    static int32_t sizeClassOf(int32_t size);

private:
    struct SClass {
        P<IMutex> lock;                       // guards head and the links
        CCachedMemoryBlock* head = nullptr;
    };

    uint32_t m_cacheLimit = 0xFFFFFFFFu;
    std::atomic<uint32_t> m_cachedTotal{0};
    std::vector<SClass> m_classes;
};

}  // namespace peru
