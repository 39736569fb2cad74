// quorvane/buffer_pool.cpp: reuse of pixel buffers.
#include "platform/moviedisc/core/buffer_pool.h"

namespace quorvane {

namespace {
// Hands out float buffers and takes them back through the shared pointer's deleter; at most eight
// free ones wait in m_free, whatever their sizes.
constexpr size_t kMaxFree = 8;
}

std::shared_ptr<BufferPool::Buffer> BufferPool::take(size_t size) {
    std::unique_ptr<Buffer> buffer;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto it = m_free.begin(); it != m_free.end(); ++it) {
            // Only an exact size fits; a reused buffer still holds its old contents.
            if ((*it)->size() == size) {
                buffer = std::move(*it);
                m_free.erase(it);
                break;
            }
        }
    }
    if (!buffer)
        buffer = std::make_unique<Buffer>(size);
    // The deleter holds a weak flag so buffers outliving the pool free themselves.
    std::weak_ptr<bool> alive = m_alive;
    return std::shared_ptr<Buffer>(buffer.release(), [this, alive](Buffer* b) {
        if (alive.lock())
            give(b);
        else
            delete b;
    });
}

void BufferPool::give(Buffer* buffer) {
    std::unique_ptr<Buffer> owned(buffer);
    std::lock_guard<std::mutex> lock(m_lock);
    // Returned buffers are added at the back, so the first has been idle longest.
    if (m_free.size() >= kMaxFree)
        m_free.erase(m_free.begin());
    m_free.push_back(std::move(owned));
}

}  // namespace quorvane
