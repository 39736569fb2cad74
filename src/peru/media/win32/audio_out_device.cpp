// peru/media/win32/audio_out_device.cpp: the PortAudio playback device.
#include "peru/media/win32/audio_out_device.h"

#include <cstring>
#include <portaudio.h>

#include "peru/media/win32/portaudio_exception.h"
#include "peru/media/win32/sample_gain.h"
#include "peru/memory_manager.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace peru::media::win32 {

// The state lock covers the stream and the clock, the FIFO lock the queue. The playback callback
// takes only the FIFO lock, so a method may hold the state lock while PortAudio waits for the
// callback to finish. Where both are needed, the state lock comes first.
CAudioOutDevice::CAudioOutDevice(const P<CAudioSession>& session, int32_t deviceIndex)
    : CAudioDevice(session, deviceIndex, false), m_stateLock(createMutex()),
      m_fifoLock(createMutex()), m_memoryManager(CMemoryManager::create()),
      m_fifo(newObject<CBufferedIOStream>(m_memoryManager.get())) {}

CAudioOutDevice::~CAudioOutDevice() {
    try {
        // After a refresh the library has been restarted and the old stream pointer is no longer
        // valid, so it must not be passed to PortAudio.
        if (m_stream && m_session->isAlive())
            checkPortaudio(Pa_CloseStream(m_stream));
    } catch (const CException&) {
        // The device goes away in any case; PortAudio frees the stream at its end.
    }
}

P<CAudioFormat> CAudioOutDevice::getFormat() {
    CMutexLocker lock(m_stateLock);
    return m_format;
}

void CAudioOutDevice::open(const P<CAudioFormat>& format) {
    CMutexLocker lock(m_stateLock);
    m_session->checkAlive();
    if (m_stream && m_opened)
        return;
    PaStreamParameters parameters;
    fillStreamParameters(parameters, *format);
    // Set before the stream can run, because the callback sizes its buffer from them: 16-bit
    // stereo has 2 * 2 = 4 bytes per frame.
    m_bytesPerSample = format->getBytesPerSample();
    m_bytesPerFrame = format->getChannelCount() * m_bytesPerSample;
    PaStream* stream = nullptr;
    checkPortaudio(Pa_OpenStream(&stream, nullptr, &parameters, format->getSampleRate(),
                                 static_cast<unsigned long>(m_framesPerBuffer), paClipOff,
                                 &CAudioOutDevice::playbackCallback, this));
    m_stream = stream;
    m_format = format;
    // Later opens of this device use 1 ms buffers.
    m_framesPerBuffer = format->getSampleRate() / 1000;
    m_opened = true;
}

void CAudioOutDevice::close() {
    if (m_state == 1)
        stop();
    CMutexLocker lock(m_stateLock);
    if (!m_opened)
        return;
    m_session->checkAlive();
    // The fields are cleared before the call that may raise, so a failed close still leaves the
    // device closed and the stream is not closed twice.
    PaStream* stream = m_stream;
    m_stream = nullptr;
    m_format = nullptr;
    m_opened = false;
    if (stream)
        checkPortaudio(Pa_CloseStream(stream));
}

bool CAudioOutDevice::isOpen() {
    CMutexLocker lock(m_stateLock);
    return m_stream && m_opened;
}

double CAudioOutDevice::getTime() {
    CMutexLocker lock(m_stateLock);
    // After 5 s of playing and a pause, m_position is 5; a play at stream time 100 then gives 102
    // - 100 + 5 = 7 at time 102.
    if (m_state == 1 && m_stream && m_session->isAlive())
        return Pa_GetStreamTime(m_stream) - m_startTime + m_position;
    return m_position;
}

void CAudioOutDevice::play() {
    CMutexLocker lock(m_stateLock);
    m_session->checkAlive();
    if (m_state == 1)
        return;
    if (!m_stream)
        throw CPortaudioException(paBadStreamPtr);
    const double startTime = Pa_GetStreamTime(m_stream);
    checkPortaudio(Pa_StartStream(m_stream));
    m_startTime = startTime;
    m_state = 1;
}

void CAudioOutDevice::stop() {
    CMutexLocker lock(m_stateLock);
    if (m_state == 0)
        return;
    m_session->checkAlive();
    m_position = 0;
    // A paused stream is already stopped, and PortAudio reports an error for stopping it again.
    if (m_state != 2 && m_stream)
        checkPortaudio(Pa_StopStream(m_stream));
    m_state = 0;
    // Taken only after Pa_StopStream, which waits for callbacks that need this lock; holding it
    // earlier could deadlock.
    CMutexLocker fifoLock(m_fifoLock);
    m_fifo->clear();
}

void CAudioOutDevice::pause() {
    CMutexLocker lock(m_stateLock);
    if (m_state == 2)
        return;
    m_session->checkAlive();
    const bool running = m_state == 1;
    // Read before the state changes, since getTime adds the running part only in state 1. It takes
    // the state lock again, so this relies on a recursive mutex.
    m_position = getTime();
    m_state = 2;
    // A stream that never started has nothing to abort.
    if (running && m_stream)
        checkPortaudio(Pa_AbortStream(m_stream));
}

int64_t CAudioOutDevice::getBufferedBytes() {
    CMutexLocker lock(m_fifoLock);
    return m_fifo->getLength();
}

void CAudioOutDevice::write(const void* data, int32_t size) {
    if (!data || size <= 0)
        return;
    CMutexLocker lock(m_fifoLock);
    m_fifo->write(data, size);
}

double CAudioOutDevice::getOutputLatency() {
    CMutexLocker lock(m_stateLock);
    if (!m_stream || !m_session->isAlive())
        return 0;
    const PaStreamInfo* info = Pa_GetStreamInfo(m_stream);
    return info ? info->outputLatency : 0;
}

int CAudioOutDevice::playbackCallback(const void*, void* output, unsigned long frames,
                                      const PaStreamCallbackTimeInfo*, unsigned long, void* user) {
    return static_cast<CAudioOutDevice*>(user)->onPlayback(output, frames);
}

int CAudioOutDevice::onPlayback(void* output, unsigned long frames) {
    CMutexLocker lock(m_fifoLock);
    const int32_t size = m_bytesPerFrame * static_cast<int32_t>(frames);
    // Zeros are silence for the signed sample formats, so a short read needs no padding: with 1920
    // bytes wanted and 1000 queued, the last 920 stay silent.
    std::memset(output, 0, static_cast<size_t>(size));
    if (m_state == 1 && m_fifo->getLength() > 0) {
        const int32_t read = m_fifo->read(output, size);
        const double volume = m_volume;
        if (volume != 1.0 && read > 0)
            applyGain(output, read, m_bytesPerSample, volume);
    }
    // Also with an empty queue, so the stream keeps running and a later write is heard without
    // another play.
    return paContinue;
}

}  // namespace peru::media::win32
