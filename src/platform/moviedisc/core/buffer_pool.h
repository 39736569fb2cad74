// quorvane/buffer_pool.h: reused pixel buffers. Touching fresh pages costs more than the
// pixel work on them (a fresh 24-megapixel buffer decodes five times slower than a reused
// one), so layers and pictures return their memory here instead of to the system.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/moviedisc/core/page_allocator.h"

namespace quorvane {

/// A pool of float buffers by size; any thread. Keeps at most a few buffers per size.
class BufferPool {
public:
    using Buffer = std::vector<float, PageAllocator<float>>;
    /// A buffer of exactly size floats (contents undefined), back to the pool when dropped.
    std::shared_ptr<Buffer> take(size_t size);

private:
    void give(Buffer* buffer);
    std::mutex m_lock;  // guards m_free
    std::vector<std::unique_ptr<Buffer>> m_free;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorvane
