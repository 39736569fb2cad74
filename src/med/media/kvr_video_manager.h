// med/media/kvr_video_manager.h: the registry of open videos with the time of their last use,
// and its clean-up thread, which closes videos idle for more than 30 seconds.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "peru/object.h"
#include "med_export.h"

namespace med {

class CKVRVideo;

/// Keeps, for every video that was opened, the time of its last use, and closes idle
/// videos from its clean-up thread, so that they do not keep decoders and graphs alive.
/// The application object makes one through its hook (`registerVideoManager`), which
/// also starts the thread; tests make their own over an injected clock. Any thread:
/// the registry is guarded by its lock, which comes before a video's own lock. Videos
/// are held by plain pointer; a video removes itself when it is destroyed.
class MED_EXPORT CKVRVideoManager : public peru::CObject {
public:
    /// Seconds of a clock that does not jump with the wall clock.
    using TClock = std::function<int64_t()>;

    /// A video idle for longer than this many seconds is closed.
    static constexpr int64_t kIdleSeconds = 30;

    /// The monotonic clock and a sweep every 10 seconds.
    CKVRVideoManager();
    CKVRVideoManager(TClock clock, int sweepIntervalMilliseconds);
    /// Stops the clean-up thread.
    ~CKVRVideoManager() override;

    /// Stamps the video's use with the current time, entering it when missing.
    void touch(CKVRVideo* video);
    /// Takes the video out of the registry and closes it when it was registered.
    void remove(CKVRVideo* video);
    /// One clean-up sweep: closes and forgets every video idle for more than
    /// `kIdleSeconds`.
    void closeIdleVideos();
    /// Whether the video has an entry.
    bool isRegistered(CKVRVideo* video) const;

    /// Starts the clean-up thread when none runs.
    void startCleanupThread();
    /// Asks the thread to end and waits for it; returns at once when none runs.
    void stopCleanupThread();

private:
    class CCleanupThread;

    /// The thread's loop: a sweep per interval until asked to stop.
    void runCleanupLoop();

    TClock m_clock;
    int m_sweepIntervalMilliseconds;
    // guarded by m_lock; taken before any video's lock
    mutable std::mutex m_lock;
    std::map<CKVRVideo*, int64_t> m_lastUse;  // guarded by m_lock
    // guards m_stopRequested; never held together with m_lock
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    bool m_stopRequested = false;  // guarded by m_wakeLock
    /// Started and stopped by the owner's thread (the GUI thread) only.
    CCleanupThread* m_thread = nullptr;
};

/// Lets the application object make its video manager (with the clean-up thread
/// running). Call once at start, before the application object is made.
MED_EXPORT void registerVideoManager();

}  // namespace med
