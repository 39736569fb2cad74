// peru/media/win32/audio_in_device.cpp: the PortAudio capture device.
#include "peru/media/win32/audio_in_device.h"

#include <chrono>
#include <portaudio.h>

#include "peru/media/win32/portaudio_exception.h"
#include "peru/media/win32/sample_gain.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace peru::media::win32 {

namespace {

/// Seconds of the monotonic clock. The capture clock does not ask the
/// stream: ALSA answers the stream time under the lock that the capture
/// thread holds while it waits for input, so `start` would wait for sound.
double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CAudioInDevice::CAudioInDevice(const P<CAudioSession>& session, int32_t deviceIndex)
    : CAudioDevice(session, deviceIndex, true), m_stateLock(createMutex()),
      m_callbackLock(createMutex()), m_listeners(newObject<TFrailArray<IAudioInDeviceListener>>()) {
}

CAudioInDevice::~CAudioInDevice() {
    try {
        if (m_stream && m_session->isAlive())
            closeStream();
    } catch (const CException&) {
        // The device goes away in any case; PortAudio frees the stream at its end.
    }
}

P<CAudioFormat> CAudioInDevice::getFormat() {
    CMutexLocker lock(m_stateLock);
    return m_format;
}

void CAudioInDevice::open(const P<CAudioFormat>& format) {
    CMutexLocker lock(m_stateLock);
    m_session->checkAlive();
    if (m_stream) {
        if (checkPortaudio(Pa_IsStreamActive(m_stream)) == 1)
            return;
        // Left behind by a listener's false answer.
        closeStream();
    }
    PaStreamParameters parameters;
    fillStreamParameters(parameters, *format);
    m_bytesPerSample = format->getBytesPerSample();
    m_channels = format->getChannelCount();
    m_bytesPerFrame = m_channels * m_bytesPerSample;
    PaStream* stream = nullptr;
    checkPortaudio(Pa_OpenStream(&stream, &parameters, nullptr, format->getSampleRate(),
                                 static_cast<unsigned long>(m_framesPerBuffer), paClipOff,
                                 &CAudioInDevice::captureCallback, this));
    m_stream = stream;
    m_format = format;
    // Later opens of this device use 1 ms buffers.
    m_framesPerBuffer = format->getSampleRate() / 1000;
    checkPortaudio(Pa_StartStream(m_stream));
}

void CAudioInDevice::closeStream() {
    if (checkPortaudio(Pa_IsStreamStopped(m_stream)) == 0)
        checkPortaudio(Pa_StopStream(m_stream));
    PaStream* stream = m_stream;
    m_stream = nullptr;
    m_format = nullptr;
    checkPortaudio(Pa_CloseStream(stream));
}

void CAudioInDevice::close() {
    if (m_state == 1)
        stop();
    CMutexLocker lock(m_stateLock);
    if (!m_stream) {
        m_format = nullptr;
        return;
    }
    m_session->checkAlive();
    closeStream();
}

bool CAudioInDevice::isOpen() {
    CMutexLocker lock(m_stateLock);
    if (!m_stream)
        return false;
    m_session->checkAlive();
    return checkPortaudio(Pa_IsStreamActive(m_stream)) == 1;
}

double CAudioInDevice::getTime() {
    CMutexLocker lock(m_stateLock);
    if (m_state == 1)
        return clockSeconds() - m_startTime + m_position;
    return m_position;
}

void CAudioInDevice::start() {
    CMutexLocker lock(m_stateLock);
    if (m_state != 1) {
        m_startTime = clockSeconds();
        m_state = 1;
    }
}

void CAudioInDevice::stop() {
    CMutexLocker lock(m_stateLock);
    if (m_state != 0) {
        m_state = 0;
        m_position = 0;
    }
}

void CAudioInDevice::addListener(IAudioInDeviceListener* listener) {
    CMutexLocker lock(m_callbackLock);
    m_listeners->add(listener, false);
}

void CAudioInDevice::addOwnedListener(IAudioInDeviceListener* listener) {
    CMutexLocker lock(m_callbackLock);
    m_listeners->add(listener, true);
}

bool CAudioInDevice::removeListener(IAudioInDeviceListener* listener) {
    CMutexLocker lock(m_callbackLock);
    return m_listeners->remove(listener);
}

int CAudioInDevice::captureCallback(const void* input, void*, unsigned long frames,
                                    const PaStreamCallbackTimeInfo*, unsigned long, void* user) {
    return static_cast<CAudioInDevice*>(user)->onCapture(input, frames);
}

int CAudioInDevice::onCapture(const void* input, unsigned long frames) {
    CMutexLocker lock(m_callbackLock);
    const int32_t size = m_bytesPerFrame * static_cast<int32_t>(frames);
    if (!input)
        return paContinue;
    try {
        if (m_state == 1) {
            const double volume = m_volume;
            // PortAudio's capture buffer is ours until the callback returns.
            if (volume != 1.0)
                applyGain(const_cast<void*>(input), size, m_bytesPerSample, volume);
            for (int32_t i = 0; i < m_listeners->getCount(); ++i) {
                if (!m_listeners->get(i)->onAudioData(input, size)) {
                    // The state lock is not taken here: close may hold it
                    // while it waits for this callback.
                    m_state = 0;
                    return paAbort;
                }
            }
        }
        P<CVolumeInfo> level = levelOf(input, size, m_bytesPerSample, m_channels);
        for (int32_t i = 0; i < m_listeners->getCount(); ++i)
            m_listeners->get(i)->onVolumeInfo(level.get());
    } catch (const std::exception&) {
        // No error may leave PortAudio's thread; a failing listener ends the
        // delivery as a false answer does.
        m_state = 0;
        return paAbort;
    }
    return paContinue;
}

}  // namespace peru::media::win32
