// moviedisc/preview/preview_player_sync.cpp: keeping the pictures in step with the sound
// clock, the quality steps when they lag, and the buffering rule of render-ahead pictures.
#include "moviedisc/preview/preview_player.h"

#include <cstdio>

#include "peru/win32/debug_output.h"

namespace moviedisc::wx::preview {

namespace {

/// Pictures further than this ahead of the sound wait a whole second per turn.
constexpr double kFarAhead = 5.0;
/// Lag of the pictures behind the sound that lowers the quality.
constexpr double kLagLimit = 0.2;
/// Quality steps come at most this often.
constexpr uint32_t kQualityStepMs = 4000;
/// Pacing without a sound clock: 25 pictures per second.
constexpr double kPictureStep = 0.04;

}  // namespace

void CPreviewPlayer::synchronize() {
    if (!m_animation)
        return;
    const double pictureTime = m_animation->getCurrentTime() - m_animation->getStartTime();
    if (m_noAudioClock) {
        // Paced by the clock: a picture follows the previous one after 0.04 s.
        const double now = m_services.clock->getMonotonicSeconds();
        const double elapsed = now - m_previousPictureClock;
        if (m_previousPictureClock >= 0 && elapsed >= 0 && elapsed < kPictureStep)
            sleepInTurn(static_cast<uint32_t>((kPictureStep - elapsed) * 1000));
        m_previousPictureClock = m_services.clock->getMonotonicSeconds();
        return;
    }
    double played;
    {
        std::lock_guard<std::mutex> locked(m_deviceLock);
        played = m_services.device->getTime();
    }
    const double current = played + m_seekOffset;
    m_currentTime = current;
    double diff = current - pictureTime;
    if (diff < -kFarAhead) {
        sleepInTurn(1000);
        diff = -1;
    } else if (diff < 0) {
        sleepInTurn(static_cast<uint32_t>(-diff * 1000));
    }
    if (!checkStarvation() && !(diff > kLagLimit))
        return;
    if (m_bilinear) {
        m_bilinear = false;
        stampQualityChange();
        peru::win32::outputDebugText("disabling bilinear resize\n");
    } else if (m_frameDropAllowed && m_frameDropRatio <= 0.5 &&
               m_services.clock->getTickCount() - m_lastQualityChange > kQualityStepMs) {
        const double ratio = m_frameDropRatio + 0.1;
        m_frameDropRatio = ratio;
        stampQualityChange();
        m_animation->setFrameDropRatio(ratio);
        char trace[64];
        std::snprintf(trace, sizeof trace, "increasing framedrop to %2.2f\n", ratio);
        peru::win32::outputDebugText(trace);
    }
}

bool CPreviewPlayer::checkStarvation() {
    int filled, capacity;
    m_bufferListener->getState(filled, capacity);
    if (filled > 1 || capacity < 3)
        return false;
    {
        std::lock_guard<std::mutex> locked(m_deviceLock);
        m_services.device->pause();
    }
    m_buffering = true;
    peru::win32::outputDebugText("buffering...\n");
    return true;
}

bool CPreviewPlayer::updateBuffering() {
    if (m_stopped || m_paused)
        return false;
    int filled, capacity;
    m_bufferListener->getState(filled, capacity);
    if (filled > capacity * 3 / 4) {
        m_buffering = false;
        if (m_beforeAudioResume)
            m_beforeAudioResume();
        resumeAudioUnlessPaused();
    }
    return m_buffering;
}

}  // namespace moviedisc::wx::preview
