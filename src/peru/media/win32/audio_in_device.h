// peru/media/win32/audio_in_device.h: `CAudioInDevice`, a PortAudio capture
// device that hands its buffers to listeners.
#pragma once

#include <atomic>

#include "peru/frail_array.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/media/win32/audio_device.h"

struct PaStreamCallbackTimeInfo;

namespace peru::media::win32 {

/// The capture stream runs from `open` until `close` (or a listener's false
/// answer); captured bytes reach the listeners only between `start` and
/// `stop`, the level of each buffer always. Public operations on any one
/// thread at a time; the capture callback runs on PortAudio's thread.
/// Locks: the state lock guards the stream and the clock (open, close,
/// start, stop, getTime, isOpen); the callback lock guards the listeners and
/// is held for the whole callback, which never takes the state lock (the
/// state is atomic), so `close` cannot wait on a callback that waits on it.
/// Raises `CPortaudioException` for PortAudio's errors and `CMediaException`
/// for unsupported widths and after a refresh of the system.
class PERU_MEDIA_EXPORT CAudioInDevice : public CAudioDevice, public virtual IAudioInDevice {
public:
    CAudioInDevice(const P<CAudioSession>& session, int32_t deviceIndex);
    ~CAudioInDevice() override;

    P<CAudioFormat> getFormat() override;
    /// Nothing when the stream is running; a stream stopped by a listener is
    /// closed first.
    void open(const P<CAudioFormat>& format) override;
    void close() override;
    bool isOpen() override;
    int32_t getState() override { return m_state; }
    /// Seconds since `start` on the monotonic clock; 0 while stopped.
    double getTime() override;

    void start() override;
    void stop() override;
    void addListener(IAudioInDeviceListener* listener) override;
    void addOwnedListener(IAudioInDeviceListener* listener) override;
    bool removeListener(IAudioInDeviceListener* listener) override;

    /// PortAudio's capture callback (the device is the user data).
    static int captureCallback(const void* input, void* output, unsigned long frames,
                               const PaStreamCallbackTimeInfo* timeInfo, unsigned long flags,
                               void* user);

private:
    int onCapture(const void* input, unsigned long frames);
    void closeStream();

    P<IMutex> m_stateLock;
    P<IMutex> m_callbackLock;
    void* m_stream = nullptr;  // guarded by m_stateLock
    P<CAudioFormat> m_format;  // guarded by m_stateLock
    std::atomic<int32_t> m_state{0};
    int32_t m_framesPerBuffer = 512;
    std::atomic<int32_t> m_bytesPerFrame{0};
    int32_t m_bytesPerSample = 0;  // set under m_stateLock before the stream starts
    int32_t m_channels = 0;
    double m_position = 0;
    double m_startTime = 0;
    P<TFrailArray<IAudioInDeviceListener>> m_listeners;  // guarded by m_callbackLock
};

}  // namespace peru::media::win32
