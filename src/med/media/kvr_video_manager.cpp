// med/media/kvr_video_manager.cpp: the registry of open videos, the clean-up sweep and its
// thread, and the application hook that makes the manager.
#include "med/media/kvr_video_manager.h"

#include <chrono>
#include <vector>

#include <wx/thread.h>

#include "med/media/kvr_video.h"
#include "med/shell/app_hooks.h"

namespace med {

namespace {

// Tracks when each video was last used and closes those left idle. `touch` enters or stamps a
// video, while `remove` and the sweep in `closeIdleVideos` take entries out; a worker thread runs
// the sweep once per interval. `m_lock` guards the map and stays held while a video closes, and a
// separate lock carries only the stop request. `registerVideoManager` installs the factory that
// makes the manager and starts its thread.
int64_t monotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

THeld<CKVRVideoManager> createVideoManager() {
    peru::P<CKVRVideoManager> manager = peru::newObject<CKVRVideoManager>();
    manager->startCleanupThread();
    return THeld<CKVRVideoManager>::of(manager);
}

}  // namespace

/// Runs the manager's clean-up loop; joinable, so that stopping waits for its end.
class CKVRVideoManager::CCleanupThread : public wxThread {
public:
    explicit CCleanupThread(CKVRVideoManager& manager)
        : wxThread(wxTHREAD_JOINABLE), m_manager(manager) {}

protected:
    ExitCode Entry() override {
        m_manager.runCleanupLoop();
        return nullptr;
    }

private:
    CKVRVideoManager& m_manager;
};

CKVRVideoManager::CKVRVideoManager() : CKVRVideoManager(&monotonicSeconds, 10000) {}

CKVRVideoManager::CKVRVideoManager(TClock clock, int sweepIntervalMilliseconds)
    : m_clock(std::move(clock)), m_sweepIntervalMilliseconds(sweepIntervalMilliseconds) {}

// The thread uses this object by reference, so it must have ended before the members are
// destroyed.
CKVRVideoManager::~CKVRVideoManager() { stopCleanupThread(); }

void CKVRVideoManager::touch(CKVRVideo* video) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_lastUse[video] = m_clock();
}

void CKVRVideoManager::remove(CKVRVideo* video) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Closing under `m_lock` keeps a sweep from working on the same video meanwhile. A second call
    // for the same pointer finds no entry and does nothing.
    if (m_lastUse.erase(video) != 0)
        video->close();
}

bool CKVRVideoManager::isRegistered(CKVRVideo* video) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lastUse.count(video) != 0;
}

void CKVRVideoManager::closeIdleVideos() {
    std::lock_guard<std::mutex> lock(m_lock);
    const int64_t now = m_clock();
    std::vector<CKVRVideo*> closed;
    for (const auto& [video, lastUse] : m_lastUse) {
        // The limit is strict: at time 100 a video last used at 70 stays open, one last used at 69
        // is closed.
        if (lastUse < now - kIdleSeconds) {
            // Waits for a request the video is busy with; other threads' touch waits too.
            video->close();
            closed.push_back(video);
        }
    }
    // Erased after the loop, because erasing the current entry inside it would invalidate the
    // iterator.
    for (CKVRVideo* video : closed)
        m_lastUse.erase(video);
}

void CKVRVideoManager::runCleanupLoop() {
    const auto interval = std::chrono::milliseconds(m_sweepIntervalMilliseconds);
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_wakeLock);
            // True only for a stop request, so a stop ends the wait early and a timeout leads to
            // the sweep, made after `m_wakeLock` is released.
            if (m_wake.wait_for(lock, interval, [this] { return m_stopRequested; }))
                return;
        }
        closeIdleVideos();
    }
}

void CKVRVideoManager::startCleanupThread() {
    if (m_thread)
        return;
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_stopRequested = false;
    }
    auto thread = std::make_unique<CCleanupThread>(*this);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR)
        return;  // the editor runs on without closing idle videos
    // Ownership passes to the plain pointer only once the thread runs. After a failure `m_thread`
    // stays null, so stopping returns at once and a later start can try again.
    m_thread = thread.release();
}

void CKVRVideoManager::stopCleanupThread() {
    if (!m_thread)
        return;
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    // `m_wakeLock` must be free here, since the thread needs it to leave its wait. The caller must
    // not hold `m_lock` either, or a running sweep could never finish.
    m_thread->Wait();
    delete m_thread;
    m_thread = nullptr;
}

void registerVideoManager() { getAppHooks().createVideoManager = &createVideoManager; }

}  // namespace med
