// brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h: the listener in front of
// the disc creator's listener while several movie graphs run at once: passes each stream's
// events on, sums all streams into one progress figure, latches the abort and turns
// preview pictures into 32-bit RGB. The per-stream items are in
// video_encoder_concurrent_graph_listener_item.h.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "brm/filesystem/i_disc_creator_listener.h"
#include "peru/i_memory_manager.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::kvrstatus {
class IImage;
}

namespace brm::filesystem::bluray {

class CVideoEncoderConcurrentGraphListenerItem;

/// Made with `peru::newObject` over the disc creator's listener, one per encoding; the
/// encoder and every item hold it. Any thread: the calls come from all encoding threads at
/// once and reach the disc creator's listener unserialised, so that listener must accept
/// calls from any thread. The total progress goes out at most every 5000 ms. Nothing it
/// calls on the listener is made under a lock. Raises what the listener raises.
class BRM_FILESYSTEM_BLURAY_EXPORT CVideoEncoderConcurrentGraphListener : public peru::CObject {
public:
    /// Milliseconds from any fixed point.
    using TClock = std::function<int64_t()>;
    static constexpr int64_t kReportIntervalMs = 5000;

    explicit CVideoEncoderConcurrentGraphListener(peru::P<IDiscCreatorListener> listener);
    ~CVideoEncoderConcurrentGraphListener() override;

    /// Adds a stream whose progress counts with `weight` (the weights of all items sum to 1).
    void addItem(const peru::P<CVideoEncoderConcurrentGraphListenerItem>& item, double weight);

    /// A work step of an item's graph: `onStreamWork`, then the total progress when due.
    virtual void onItemGraphWork(CVideoEncoderConcurrentGraphListenerItem& item, int32_t value);
    virtual void onItemProgress(CVideoEncoderConcurrentGraphListenerItem& item, int32_t value,
                                double fraction);
    /// RGB pictures go on as they are, YUV 4:2:0 ones converted; others are dropped.
    virtual void onItemPicture(CVideoEncoderConcurrentGraphListenerItem& item,
                               moviedisc::kvrstatus::IImage* picture);
    /// True once the listener has said so, from then on for good.
    virtual bool isAborted();

    /// Sends `onProgress` when 5000 ms have passed since the last report; the first call
    /// only starts the clock. A total of 0 is sent with -1 ("unknown") as remaining time.
    void reportTotalProgress();

    /// Replaces the clock (tests make time pass without sleeping).
    void setClockForTesting(TClock clock);

private:
    struct SWeightedItem {
        peru::P<CVideoEncoderConcurrentGraphListenerItem> item;
        double weight;
    };

    void sendYUV420Picture(CVideoEncoderConcurrentGraphListenerItem& item,
                           moviedisc::kvrstatus::IImage& picture);

    peru::P<IDiscCreatorListener> m_listener;
    peru::P<peru::IMemoryManager> m_pictureBuffers;
    std::atomic<bool> m_aborted{false};
    peru::P<peru::IMutex> m_lock;  // guards m_items and the report; taken before an item's lock
    std::vector<SWeightedItem> m_items;  // guarded by m_lock
    TClock m_clock;
    std::atomic<int64_t> m_lastReportTick;
    std::atomic<bool> m_started{false};
    std::atomic<int64_t> m_startTick{0};
};

}  // namespace brm::filesystem::bluray
