// moviedisc/kvrnormalize/background_analysis.h: a loudness analysator fed on a thread of
// its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "moviedisc_kvrnormalize_export.h"
#include "peru/i_thread.h"
#include "peru/object.h"
#include "peru/p.h"
#include "sonutilhandler/normalize_analysator.h"

namespace moviedisc::kvrnormalize {

/// Measures the sound blocks it is given on its own thread, while the analysis graph's
/// thread renders and resamples the next ones: measuring took about a third of the pass
/// (perf of a 35-s show with 48-kHz music).
/// Blocks are copied and wait in a short queue. Fed and finished by one thread, the
/// graph's; its own thread only analyses (started by the first block). The destructor
/// stops that thread and waits for it.
class MOVIEDISC_KVRNORMALIZE_EXPORT CBackgroundAnalysis : public peru::CObject {
public:
    /// analysator: initialised.
    explicit CBackgroundAnalysis(std::unique_ptr<sonutilhandler::CNormalizeAnalysator> analysator);
    ~CBackgroundAnalysis() override;
    CBackgroundAnalysis(const CBackgroundAnalysis&) = delete;
    CBackgroundAnalysis& operator=(const CBackgroundAnalysis&) = delete;

    /// Queues a copy of byteCount bytes of interleaved PCM, waiting while the queue is full.
    /// Gives the first failure of the analysator so far (0 none), and then queues nothing.
    [[nodiscard]] int analyze(const void* data, int32_t byteCount);
    /// Waits until every queued block is measured; gives the first failure (0 none).
    [[nodiscard]] int finish();
    /// After finish: the level of everything measured, in dB.
    double getLevel();

private:
    void run();

    /// Blocks that may wait: about a third of a second of sound.
    static constexpr size_t kQueued = 8;

    // Used by the analysing thread while it runs, by the caller after finish.
    std::unique_ptr<sonutilhandler::CNormalizeAnalysator> m_analysator;
    peru::P<peru::IThread> m_thread;
    std::mutex m_lock;                  // guards the members below
    std::condition_variable m_changed;  // a block queued or measured, or the end asked
    std::deque<std::vector<uint8_t>> m_queue;
    bool m_busy = false;  // a block is being measured
    bool m_stop = false;
    int m_failure = 0;
};

}  // namespace moviedisc::kvrnormalize
