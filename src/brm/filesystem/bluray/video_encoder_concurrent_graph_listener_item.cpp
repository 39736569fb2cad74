// brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.cpp: one stream's
// progress, abort questions and pictures, handed to the concurrent listener.
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"

#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace brm::filesystem::bluray {

namespace {

/// A time's part of a duration; a movie without a length makes no progress.
double partOf(double time, double duration) { return duration > 0 ? time / duration : 0.0; }

}  // namespace

// Keeps only the last time stamp of one stream and forwards every event to the owner, which does
// the summing and reporting. Time stamps arrive through `onProgressTimestamp` and become a
// fraction of the whole movie's progress, while `getProgress` gives the same stamp as a fraction
// of the stream alone. The owner pointer is used without a null check, so it must be set and stay
// valid for as long as events come in.
CVideoEncoderConcurrentGraphListenerItem::CVideoEncoderConcurrentGraphListenerItem(
    const peru::String& name, int32_t position, double duration,
    CVideoEncoderConcurrentGraphListener* owner, bool audio, double share)
    : m_lock(peru::createMutex()), m_duration(duration), m_audio(audio), m_share(share),
      m_name(name), m_position(position), m_owner(owner) {}

CVideoEncoderConcurrentGraphListenerItem::~CVideoEncoderConcurrentGraphListenerItem() = default;

void CVideoEncoderConcurrentGraphListenerItem::onGraphWork(mge::IEncoder*) {
    m_owner->onItemGraphWork(*this, 0);
}

bool CVideoEncoderConcurrentGraphListenerItem::onGraphShouldAbortProcessing() {
    return isAborted();
}

void CVideoEncoderConcurrentGraphListenerItem::onProgressTimestamp(kvr_node_s*, double time) {
    double fraction;
    {
        // The inner block ends the lock before the owner is called. The owner takes its own lock
        // before an item's, so calling it with this one held would reverse that order and could
        // deadlock.
        peru::CMutexLocker hold(m_lock);
        if (m_audio) {
            // Written as a negation so that a NaN stamp is turned away too. An equal or older
            // stamp ends the call without a report.
            if (!(time > m_lastTime))
                return;
            m_lastTime = time;
            // Audio fills the first `m_share` of the movie: with a share of 0.1 and a duration of
            // 200, time 100 gives 0.05.
            fraction = partOf(time, m_duration) * m_share;
        } else {
            m_lastTime = time;
            // Video goes on from where audio ends: with the same numbers, 0.1 + 0.5 * 0.9 = 0.55.
            // Without a duration it stays at the share.
            fraction = m_share + partOf(time, m_duration) * (1 - m_share);
        }
    }
    m_owner->onItemProgress(*this, 0, fraction);
}

void CVideoEncoderConcurrentGraphListenerItem::onProgressPicture(
    moviedisc::kvrstatus::IImage* image) {
    m_owner->onItemPicture(*this, image);
}

bool CVideoEncoderConcurrentGraphListenerItem::isAborted() { return m_owner->isAborted(); }

// The share is left out here: audio at 100 of 200 gives 0.5, not 0.05. The lock is needed because
// another thread may be storing a new stamp.
double CVideoEncoderConcurrentGraphListenerItem::getProgress() {
    peru::CMutexLocker hold(m_lock);
    return partOf(m_lastTime, m_duration);
}

}  // namespace brm::filesystem::bluray
