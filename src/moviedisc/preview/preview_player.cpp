// moviedisc/preview/preview_player.cpp: states, the player thread and its turns. Sound,
// pacing, pictures and opening live in the preview_player_*.cpp files beside it.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>
#include <exception>

#include "moviedisc/handler/engine_objects.h"
#include "peru/exception.h"
#include "peru/log_manager.h"
#include "peru/mutex_factory.h"
#include "peru/win32/debug_output.h"

namespace moviedisc::wx::preview {

namespace {

/// The idle turn and the longest slice of a sleep, so that a stop is heard within it.
constexpr uint32_t kIdleTurnMs = 40;

}  // namespace

CPreviewPlayer::CPreviewPlayer(IPlayerHost* host, SPlayerServices services)
    : m_host(host),
      m_services(std::move(services)),
      m_bufferListener(peru::newObject<CBufferedExtractorListener>()),
      m_finished(peru::createSignal()) {
    uint32_t now = m_services.clock->getTickCount();
    m_lastQualityChange = now;
    m_lastPositionCall = now;
}

CPreviewPlayer::~CPreviewPlayer() {
    try {
        stopPlayerThread(false);
    } catch (...) {
        // Only the reset message can raise here; the thread has ended and the movie goes anyway.
    }
    std::lock_guard<std::mutex> locked(m_deviceLock);
    try {
        if (m_services.device->isOpen())
            m_services.device->close();
    } catch (const peru::CException& error) {
        peru::logException("CwxPreviewPanel::m_pAudioDevice->close()", error);
    }
}

void CPreviewPlayer::play() {
    if (m_stopped) {
        if (!m_inPlayRequest) {
            m_inPlayRequest = true;
            bool asked = false;
            try {
                asked = m_host->onPlayRequested();
            } catch (...) {
                m_inPlayRequest = false;
                throw;
            }
            m_inPlayRequest = false;
            if (asked)
                return;
        }
        if (!m_audio)
            return;
        stopPlayerThread(false);
        m_stopped = false;
        m_paused = false;
        m_started = true;
        stampQualityChange();
        m_buffering = true;
        startPlayerThread();
        return;
    }
    if (m_paused) {
        startAudio();
        m_paused = false;
        m_stopped = false;
    }
}

void CPreviewPlayer::pause() {
    std::lock_guard<std::mutex> locked(m_deviceLock);
    m_paused = true;
    try {
        m_services.device->pause();
    } catch (const peru::CException& error) {
        peru::logException("CwxPreviewPanel::pause()-m_pAudioDevice->pausePlaying()", error);
        m_services.device->stop();
    }
}

void CPreviewPlayer::stop() {
    m_services.device->stop();
    if (m_stopped)
        return;
    m_stopped = true;
    m_paused = false;
    stopPlayerThread(true);
    if (m_audio)
        m_audio->rewind();
    if (m_animation)
        m_animation->rewind();
    startPlayerThread();
}

void CPreviewPlayer::seek(double seconds) {
    if (!isPlaying())
        return;
    double target = std::max(0.0, std::min(seconds, m_duration - 2));
    if (m_threadRunning) {
        std::lock_guard<std::mutex> locked(m_commandLock);
        m_pendingSeek = target;
        return;
    }
    doSeek(target);
}

void CPreviewPlayer::applyPendingSeek() {
    std::optional<double> target;
    {
        std::lock_guard<std::mutex> locked(m_commandLock);
        target.swap(m_pendingSeek);
    }
    if (target && isPlaying())
        doSeek(*target);
}

void CPreviewPlayer::doSeek(double seconds) {
    sendResetMessage();
    closeAudio();
    if (m_audio) {
        m_audio->stop();
        m_audio->start();
        m_audio->seek(seconds);
    }
    m_seekOffset = seconds;
    if (m_animation) {
        m_animation->seek(seconds, false);
        if (m_frameDropAllowed)
            m_animation->setFrameDropRatio(m_frameDropRatio);
    }
    sendResetMessage();
    stampQualityChange();
    m_buffering = true;
    startAudio();
}

void CPreviewPlayer::setVolume(double volume) {
    std::lock_guard<std::mutex> locked(m_deviceLock);
    m_services.device->setVolume(volume);
}

double CPreviewPlayer::getVolume() {
    std::lock_guard<std::mutex> locked(m_deviceLock);
    return m_services.device->getVolume();
}

void CPreviewPlayer::setInnerSize(int width, int height) {
    m_innerWidth = std::max(1, width);
    m_innerHeight = std::max(1, height);
}

void CPreviewPlayer::setIdlePicture(SPlayerFrame picture) {
    std::lock_guard<std::mutex> locked(m_pictureLock);
    m_idlePicture = std::move(picture);
    ++m_idlePictureVersion;
}

void CPreviewPlayer::startPlayerThread() {
    m_host->onPlayerThreadStarting();
    if (m_threadRunning)
        return;
    if (m_audio) {
        m_noAudioClock = false;
        startAudio();
    } else {
        m_noAudioClock = true;
        closeAudio();
    }
    sendResetMessage();
    m_finished->reset();
    m_stopRequested = false;
    m_turnFlags = STurnFlags();
    m_threadRunning = true;
    if (!m_manualTurns)
        m_thread = std::thread(&CPreviewPlayer::threadMain, this);
}

void CPreviewPlayer::stopPlayerThread(bool repaint) {
    if (!m_threadRunning)
        return;
    m_stopRequested = true;
    if (m_thread.joinable()) {
        // Short waits: between them the GUI thread does the work the player thread may be
        // waiting for (an extractor drawing a title on this thread).
        while (!m_finished->wait(10))
            m_host->runPostedWork();
        m_thread.join();
    }
    m_threadRunning = false;
    {
        std::lock_guard<std::mutex> locked(m_commandLock);
        m_pendingSeek.reset();
    }
    sendResetMessage();
    m_services.device->stop();
    m_seekOffset = 0;
    m_host->onPlayerThreadEnded(repaint);
}

void CPreviewPlayer::threadMain() {
    // COM needs no set-up on this system.
    try {
        while (!stopRequested())
            runTurn();
    } catch (const peru::CException& error) {
        // The thread ends quietly; the panel keeps its state and a later play starts anew.
        peru::win32::outputDebugText(peru::String("player thread ended: ") + error.getText() +
                                     peru::String("\n"));
    } catch (const std::exception& error) {
        peru::win32::outputDebugText(peru::String("player thread ended: ") +
                                     peru::String(error.what()) + peru::String("\n"));
    } catch (...) {
        peru::win32::outputDebugText(peru::String("player thread ended\n"));
    }
    // The thread's last touch of the player.
    m_finished->set();
}

void CPreviewPlayer::runTurn() {
    notifyPosition();
    applyPendingSeek();
    if (isPaused()) {
        if (!m_turnFlags.pausedShown) {
            m_turnFlags.idleShown = idleState();
            present(true);
            m_turnFlags.pausedShown = true;
        }
        sleepInTurn(kIdleTurnMs);
        presentIdleOnChange();
    } else if (m_stopped) {
        presentIdleOnChange();
        sleepInTurn(kIdleTurnMs);
    } else if (updateBuffering()) {
        if (!m_turnFlags.bufferingShown) {
            present(true);
            m_turnFlags.bufferingShown = true;
        }
        present(false);
        sleepInTurn(kIdleTurnMs);
    } else {
        feedAudio();
        // The picture waits for its time before it is shown, not after: shown first, every
        // picture would come a turn ahead of its sound.
        if (advancePicture()) {
            m_pictureAdvanced = true;
            synchronize();
            present(false);
            m_pictureAdvanced = false;
        }
        m_turnFlags = STurnFlags();
    }
}

void CPreviewPlayer::notifyPosition() {
    uint32_t now = m_services.clock->getTickCount();
    if (now - m_lastPositionCall <= 500)
        return;
    bool open;
    {
        std::lock_guard<std::mutex> locked(m_deviceLock);
        open = m_services.device->isOpen();
    }
    if (open && m_host->onPlayerPosition(m_currentTime, m_duration))
        m_lastPositionCall = now;
}

void CPreviewPlayer::sleepInTurn(uint32_t milliseconds) {
    while (milliseconds > 0 && !stopRequested()) {
        uint32_t slice = std::min(milliseconds, kIdleTurnMs);
        m_services.clock->sleep(slice);
        milliseconds -= slice;
    }
}

void CPreviewPlayer::sendResetMessage() {
    if (!m_animation && !m_audio)
        return;
    peru::P<handler::CEngineMessage> message;
    if (m_services.handler)
        message = m_services.handler->createMessage(1);
    if (m_animation)
        m_animation->handleMessage(message.get());
    if (m_audio)
        m_audio->sendMessage(message.get());
}

void CPreviewPlayer::stampQualityChange() { m_lastQualityChange = m_services.clock->getTickCount(); }

}  // namespace moviedisc::wx::preview
