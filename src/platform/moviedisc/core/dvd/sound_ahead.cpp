// quorvane/dvd/sound_ahead.cpp: one encoding thread and a bounded queue of encoded blocks.
#include "platform/moviedisc/core/dvd/sound_ahead.h"

#include <utility>

namespace quorvane::dvd {

// Runs `encode` for blocks 0 to `blocks` on its own thread and passes the results through a
// bounded queue to next(). One condition variable serves both directions: the encoder waits for
// room, the reader for a block or a failure. An `ahead` below 1 counts as 1, as the encoder could
// otherwise never start.
SoundAhead::SoundAhead(int64_t blocks, int ahead, Encode encode)
    : m_blocks(blocks), m_ahead(size_t(ahead > 0 ? ahead : 1)), m_encode(std::move(encode)),
      m_thread([this] { encodeAll(); }) {}

SoundAhead::~SoundAhead() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SoundAhead::encodeAll() {
    for (int64_t block = 0; block <= m_blocks; ++block) {
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_changed.wait(guard, [&] { return m_stop || m_ready.size() < m_ahead; });
            if (m_stop)
                return;
        }
        try {
            // Encoded without the lock, so that next() can take finished blocks meanwhile.
            Packets packets = m_encode(block);
            std::lock_guard<std::mutex> guard(m_lock);
            m_ready.push_back(std::move(packets));
        } catch (...) {
            // Handed to the reading thread, which rethrows it for this block.
            std::lock_guard<std::mutex> guard(m_lock);
            m_failure = std::current_exception();
            m_changed.notify_all();
            return;
        }
        m_changed.notify_all();
    }
}

SoundAhead::Packets SoundAhead::next() {
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait(guard, [&] { return !m_ready.empty() || m_failure; });
    // Blocks finished before a failure are still handed out; the exception follows once the queue
    // is empty.
    if (m_ready.empty())
        std::rethrow_exception(m_failure);
    Packets packets = std::move(m_ready.front());
    m_ready.pop_front();
    guard.unlock();
    m_changed.notify_all();
    return packets;
}

}  // namespace quorvane::dvd
