// moviedisc/preview/preview_player_audio.cpp: the player's sound: the device as master clock,
// kept fed ahead from the sound extractor.
#include "moviedisc/preview/preview_player.h"

#include <vector>

#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/log_manager.h"
#include "peru/object_error.h"

namespace moviedisc::wx::preview {

// Never returns null: a missing format raises code 4, so playDevice and makeSoundParams use the
// result unchecked.
peru::P<peru::media::CAudioFormat> CPreviewPlayer::getDeviceFormat(int sampleRate) {
    peru::P<peru::media::CAudioFormat> format = m_services.device->findFormat(sampleRate, 2, 2);
    if (!format)
        throw CwxPreviewError(4, "Could not get audio format (preferred 44100/16/2) for wave device");
    return format;
}

void CPreviewPlayer::startAudio() {
    std::lock_guard<std::mutex> locked(m_deviceLock);
    playDevice();
}

void CPreviewPlayer::resumeAudioUnlessPaused() {
    // Decided under the lock pause() takes: a pause between the test and the play would
    // leave the sound running under a paused panel.
    std::lock_guard<std::mutex> locked(m_deviceLock);
    if (!m_paused)
        playDevice();
}

// Both callers already hold m_deviceLock; locking that non-recursive mutex again in here would
// deadlock.
void CPreviewPlayer::playDevice() {
    const int rate = m_audio ? m_audio->getSampleRate() : 44100;
    peru::media::IAudioOutDevice& device = *m_services.device;
    // The rate matters only on opening: a device that is already open keeps its format and just
    // plays.
    if (!device.isOpen())
        device.open(getDeviceFormat(rate));
    device.play();
}

// Stop and close have separate try blocks, so a device that fails to stop is still closed; a
// peru::CException from either is logged and does not reach the caller.
void CPreviewPlayer::closeAudio() {
    peru::media::IAudioOutDevice& device = *m_services.device;
    {
        std::lock_guard<std::mutex> locked(m_deviceLock);
        try {
            device.stop();
        } catch (const peru::CException& error) {
            peru::logException("CwxPreviewPanel::m_pAudioDevice->stopPlaying()", error);
        }
    }
    std::lock_guard<std::mutex> locked(m_deviceLock);
    try {
        device.close();
    } catch (const peru::CException& error) {
        peru::logException("CwxPreviewPanel::m_pAudioDevice->close()", error);
    }
}

void CPreviewPlayer::writeToDevice(const void* data, int32_t size) {
    std::lock_guard<std::mutex> locked(m_deviceLock);
    m_services.device->write(data, size);
}

void CPreviewPlayer::feedAudio() {
    // Tested before each write, so the last chunk may overshoot the limit. From an empty queue,
    // two silence blocks of 1048576 bytes reach 2097152 exactly and end the loop.
    while (m_services.device->getBufferedBytes() < kAudioQueueLimit) {
        if (!m_audio) {
            feedSilence();
            continue;
        }
        // At the end of the sound no silence follows; what is queued plays out.
        if (!m_audio->hasMore())
            return;
        peru::P<moviedisc::IAudioChunk> chunk = m_audio->nextChunk();
        if (!chunk) {
            feedSilence();
            continue;
        }
        // The lock is taken inside, for the write alone, so a thread wanting the device does not
        // wait for nextChunk.
        writeToDevice(chunk->getData(), chunk->getByteLength());
        // The meter gets the same chunk as the device, with the extractor's time read after
        // nextChunk.
        if (m_analyzerMode) {
            auto* meter = dynamic_cast<CAudioAnalyzerAnimationExtractor*>(m_animation.get());
            if (!meter)
                throw peru::CCastError(m_animation.get(), typeid(CAudioAnalyzerAnimationExtractor));
            meter->addChunk(m_audio->getCurrentTime(), chunk);
        }
    }
}

void CPreviewPlayer::feedSilence() {
    const std::vector<char> silence(kSilenceBlock, 0);
    writeToDevice(silence.data(), kSilenceBlock);
}

}  // namespace moviedisc::wx::preview
