// quorvane/dvd/sound_ahead.h: a title's sound rendered and encoded a few AC-3 frames ahead
// of the muxer, on a thread of its own, and handed over in order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/moviedisc/core/dvd/program_stream_writer.h"

namespace quorvane::dvd {

/// Made and read by one thread; `encode` runs on the object's own. Rethrows what `encode`
/// threw from next().
class SoundAhead {
public:
    using Packets = ProgramStreamWriter::SoundPackets;
    /// The packets of block `block` of `blocks`; for block == blocks, what the encoder still
    /// holds at the end.
    using Encode = std::function<Packets(int64_t block)>;

    /// Encodes blocks 0 to `blocks` (the drain last) with `encode`, at most `ahead` waiting.
    /// What `encode` uses is its own until this object has gone.
    SoundAhead(int64_t blocks, int ahead, Encode encode);
    /// Stops the encoding after the block under way and waits for it.
    ~SoundAhead();
    SoundAhead(const SoundAhead&) = delete;
    SoundAhead& operator=(const SoundAhead&) = delete;

    /// The next block's packets; waits for them. At most `blocks` + 1 times.
    Packets next();

private:
    void encodeAll();

    const int64_t m_blocks;
    const size_t m_ahead;
    const Encode m_encode;
    std::mutex m_lock;  // guards the members below it
    std::condition_variable m_changed;
    std::deque<Packets> m_ready;
    std::exception_ptr m_failure;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts when the rest is set
};

}  // namespace quorvane::dvd
