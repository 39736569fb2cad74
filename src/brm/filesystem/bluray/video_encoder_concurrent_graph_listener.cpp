// brm/filesystem/bluray/video_encoder_concurrent_graph_listener.cpp: the streams' events
// passed on, the weighted total progress, the abort latch and the preview pictures.
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"

#include <chrono>
#include <cstdlib>

#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"
#include "kvr2/common/yuv_to_rgb.h"
#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "peru/cast.h"
#include "peru/i_memory_block.h"
#include "peru/memory_manager.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace brm::filesystem::bluray {

namespace {

constexpr int32_t kPictureBufferClasses = 30;

// The steady clock never jumps back or forth with the system time, so report intervals and the
// remaining time stay meaningful.
int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Converts two lines at a time, so that planes with padded lines (or bottom-up ones)
/// convert as well as packed ones. False when the conversion refuses the size.
bool convertPlanes(moviedisc::kvrstatus::IYUV420Image& picture, int32_t width, int32_t height,
                   uint32_t* target) {
    const uint8_t* y = picture.getY();
    const uint8_t* u = picture.getU();
    const uint8_t* v = picture.getV();
    // Two luma lines share one chroma line, so an odd height would leave a line without its
    // partner.
    if (!y || !u || !v || height % 2 != 0)
        return false;
    // A delta may be negative for bottom-up pictures. The offsets below are therefore computed as
    // `ptrdiff_t`, which carries the sign and large products.
    const int32_t yDelta = picture.getYLineDelta(), uDelta = picture.getULineDelta(),
                  vDelta = picture.getVLineDelta();
    for (int32_t row = 0; row < height / 2; ++row) {
        // The two luma lines of this row pair must lie one line delta apart: pack them.
        const uint8_t* first = y + ptrdiff_t(2 * row) * yDelta;
        // With 640 pixels and a delta of 672, the two lines are copied into 1280 bytes without the
        // 32 padding bytes between them. Chroma needs no packing, as each call reads just one line
        // of it.
        if (yDelta != width) {
            std::vector<uint8_t> pair(first, first + width);
            pair.insert(pair.end(), first + yDelta, first + yDelta + width);
            if (!kvr2::common::convertYUV420ToRGB(pair.data(), u + ptrdiff_t(row) * uDelta,
                                                  v + ptrdiff_t(row) * vDelta, width, 2,
                                                  target + ptrdiff_t(2 * row) * width))
                return false;
        } else if (!kvr2::common::convertYUV420ToRGB(first, u + ptrdiff_t(row) * uDelta,
                                                     v + ptrdiff_t(row) * vDelta, width, 2,
                                                     target + ptrdiff_t(2 * row) * width)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The listener must not be null, since it is called without a check; `CVideoEncoder::setListener`
// puts in a silent one.
CVideoEncoderConcurrentGraphListener::CVideoEncoderConcurrentGraphListener(
    peru::P<IDiscCreatorListener> listener)
    : m_listener(std::move(listener)),
      m_pictureBuffers(peru::newObject<peru::CMemoryManager>(kPictureBufferClasses)),
      m_lock(peru::createMutex()), m_clock(&steadyMilliseconds),
      m_lastReportTick(steadyMilliseconds()) {}

CVideoEncoderConcurrentGraphListener::~CVideoEncoderConcurrentGraphListener() = default;

// Call it before any graph reports: `m_clock` is read without the lock. The last report time
// restarts on the new clock, because ticks of two clocks cannot be compared.
void CVideoEncoderConcurrentGraphListener::setClockForTesting(TClock clock) {
    m_clock = std::move(clock);
    m_lastReportTick = m_clock();
}

// Locked because movies starting on other threads add items while a report sums them up. Items
// stay after their movie ends, so finished work keeps counting in the total.
void CVideoEncoderConcurrentGraphListener::addItem(
    const peru::P<CVideoEncoderConcurrentGraphListenerItem>& item, double weight) {
    peru::CMutexLocker hold(m_lock);
    m_items.push_back({item, weight});
}

// Work events also drive the total progress; `onItemProgress` only passes a stream's own progress
// on.
void CVideoEncoderConcurrentGraphListener::onItemGraphWork(
    CVideoEncoderConcurrentGraphListenerItem& item, int32_t value) {
    m_listener->onStreamWork(item.getName(), item.getPosition(), value);
    reportTotalProgress();
}

void CVideoEncoderConcurrentGraphListener::onItemProgress(
    CVideoEncoderConcurrentGraphListenerItem& item, int32_t value, double fraction) {
    m_listener->onStreamProgress(item.getName(), item.getPosition(), value, fraction);
}

void CVideoEncoderConcurrentGraphListener::onItemPicture(
    CVideoEncoderConcurrentGraphListenerItem& item, moviedisc::kvrstatus::IImage* picture) {
    if (!picture)
        return;
    // RGB pictures go on without a copy, with their own line delta.
    if (moviedisc::kvrstatus::IRGBImage* rgb = moviedisc::kvrstatus::findRGBImage(picture)) {
        m_listener->onStreamPicture(
            item.getName(), item.getPosition(), rgb->getWidth(), rgb->getHeight(),
            reinterpret_cast<const uint32_t*>(rgb->getPixels()), rgb->getLineDelta());
        return;
    }
    sendYUV420Picture(item, *picture);
}

void CVideoEncoderConcurrentGraphListener::sendYUV420Picture(
    CVideoEncoderConcurrentGraphListenerItem& item, moviedisc::kvrstatus::IImage& picture) {
    auto* yuv = peru::query<moviedisc::kvrstatus::IYUV420Image>(&picture);
    if (!yuv)
        return;
    const int32_t width = yuv->getWidth(), height = yuv->getHeight();
    // The upper limit keeps the buffer size within 32 bits: 16384 x 16384 x 4 is 1073741824.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return;
    // Each chroma plane must be a quarter of the luma plane, as the picture reports them.
    const int64_t luma = int64_t(std::abs(yuv->getYLineDelta())) * height;
    // For 640 x 480 with deltas 640, 320 and 320, luma is 307200 and each chroma plane 320 x 240 =
    // 76800, a quarter. `abs` lets bottom-up planes pass the same test.
    const int64_t chromaU = int64_t(std::abs(yuv->getULineDelta())) * (height / 2);
    const int64_t chromaV = int64_t(std::abs(yuv->getVLineDelta())) * (height / 2);
    if (std::abs(yuv->getYLineDelta()) < width || chromaU * 4 != luma || chromaV * 4 != luma)
        return;
    // The buffer is held only until this method returns, so the listener has to copy the pixels it
    // wants to keep.
    peru::P<peru::IMemoryBlock> buffer = m_pictureBuffers->allocate(width * height * 4);
    auto* pixels = reinterpret_cast<uint32_t*>(buffer->getData());
    if (convertPlanes(*yuv, width, height, pixels))
        m_listener->onStreamPicture(item.getName(), item.getPosition(), width, height, pixels,
                                    width * 4);
}

// Once an abort is seen it stays, even if the listener later answers false. All movies and the
// error handling in `encode` thus agree, and the listener is not asked again.
bool CVideoEncoderConcurrentGraphListener::isAborted() {
    if (m_aborted.load())
        return true;
    if (m_listener->isAborted())
        m_aborted.store(true);
    return m_aborted.load();
}

void CVideoEncoderConcurrentGraphListener::reportTotalProgress() {
    const int64_t now = m_clock();
    // The first call only starts the clock. `exchange` lets exactly one thread do so.
    if (!m_started.exchange(true)) {
        m_startTick = now;
        m_lastReportTick = now;
        return;
    }
    // A cheap test without the lock, since most work events may fall within the interval.
    if (now - m_lastReportTick.load() < kReportIntervalMs)
        return;
    double total = 0;
    {
        peru::CMutexLocker hold(m_lock);
        // Another thread may have reported while this one waited for the lock.
        if (now - m_lastReportTick.load() < kReportIntervalMs)
            return;
        // Items of weight 0.675 at 0.5 and 0.075 at 1.0 give 0.3375 + 0.075 = 0.4125.
        for (const SWeightedItem& entry : m_items)
            total += entry.item->getProgress() * entry.weight;
        // Set while the lock is held, so threads waiting for it see the new time and leave without
        // a second report.
        m_lastReportTick = now;
    }
    const double elapsed = double(now - m_startTick.load());
    // Assumes the pace so far continues: 60000 ms at a total of 0.25 give 240000 - 60000 = 180000
    // ms, so 180 seconds. With no progress yet there is no estimate, and -1 is reported.
    const double remaining = total > 0 ? (elapsed / total - elapsed) / 1000.0 : -1.0;
    m_listener->onProgress(total, remaining);
}

}  // namespace brm::filesystem::bluray
