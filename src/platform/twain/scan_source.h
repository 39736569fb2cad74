// platform/twain/scan_source.h: one open device, scanning on its own thread
// and handing each picture over through an event queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sane/sane.h>

#include "platform/twain/frame_pixels.h"
#include "twain_32.h"

namespace twain {

class CSourceManager;

/// Made by the manager over an open SANE handle, which it closes. Once
/// enabled, the scan thread reads a picture (every frame of it), queues
/// "transfer ready" and waits until the transfer ends; after the last
/// picture, an error or a cancel it ends the device's scan and queues a
/// close request. Confined to the manager's thread, except `cancel` (any
/// thread). Throws `CTwainError`.
///
/// Lock order: m_startLock, then m_lock. SANE is called without m_lock.
/// sane_cancel may come from any thread, as SANE allows, but never while
/// sane_start runs or another sane_cancel does: backends record their reader
/// thread only when the start returns, and a cancel in between leaves that
/// thread running on after the backend is unloaded. A cancel that finds a
/// start running leaves the device's cancel to the scan thread.
class CScanSource {
public:
    CScanSource(void* handle, std::string name, CSourceManager* owner);
    ~CScanSource();
    CScanSource(const CScanSource&) = delete;
    CScanSource& operator=(const CScanSource&) = delete;

    const std::string& name() const { return m_name; }
    CSourceManager* owner() const { return m_owner; }
    void setTransferCount(int32_t count);
    void enable(int64_t maxBytes);
    void disable();
    void cancel();
    int32_t pollEvent();
    twain32_image_info imageInfo();
    /// The ready picture's rows; throws the scan's error when it failed.
    const uint8_t* transfer(twain32_image_info& info);
    int32_t endTransfer();

private:
    /// A picture the thread read, or the error that ended it.
    struct SPicture {
        int error = TWAIN32_OK;
        twain32_image_info info{};
        std::vector<uint8_t> rows;
    };

    void scanPictures(int32_t count, int64_t maxBytes);
    SPicture readPicture(int64_t maxBytes);
    /// One frame's bytes; false with `error` set when it failed.
    bool readFrame(SFrame& frame, int64_t limit, int& error);
    void queueEvent(int32_t event);
    /// Starts the device's next frame and reads its parameters.
    SANE_Status startFrame(SANE_Parameters& parameters);
    /// The scan thread's end of the device's scan.
    void cancelDeviceScan();

    void* m_handle;
    std::string m_name;
    CSourceManager* m_owner;
    int32_t m_transferCount = 1;
    std::thread m_thread;
    std::atomic<bool> m_cancelled{false};
    std::mutex m_startLock;  // keeps sane_start and sane_cancel apart
    std::mutex m_lock;  // guards the members below
    std::condition_variable m_changed;
    std::deque<int32_t> m_events;
    SPicture m_ready;
    bool m_hasReady = false;
    int32_t m_pendingAfterReady = 0;
};

}  // namespace twain
