// peru/media/win32/audio_out_device.h: `CAudioOutDevice`, a PortAudio
// playback device fed through a byte queue.
#pragma once

#include <atomic>

#include "peru/buffered_io_stream.h"
#include "peru/i_memory_manager.h"
#include "peru/media/i_audio_out_device.h"
#include "peru/media/win32/audio_device.h"

struct PaStreamCallbackTimeInfo;

namespace peru::media::win32 {

/// `open` opens the playback stream, `play` starts it; the callback plays
/// the queue and silence once it runs dry, so the stream never stops by
/// itself. The clock is the stream time since `play` plus what `pause`
/// kept; `stop` resets it and empties the queue. Public operations on any
/// one thread at a time; the callback runs on PortAudio's thread. Locks: the
/// state lock guards the stream and the clock; the queue lock guards the
/// queue and is taken after the state lock (`stop`); the callback takes only
/// the queue lock. Raises `CPortaudioException` for PortAudio's errors and
/// `CMediaException` for unsupported widths and after a refresh.
class PERU_MEDIA_EXPORT CAudioOutDevice : public CAudioDevice, public virtual IAudioOutDevice {
public:
    CAudioOutDevice(const P<CAudioSession>& session, int32_t deviceIndex);
    ~CAudioOutDevice() override;

    P<CAudioFormat> getFormat() override;
    void open(const P<CAudioFormat>& format) override;
    void close() override;
    bool isOpen() override;
    int32_t getState() override { return m_state; }
    double getTime() override;

    void play() override;
    void stop() override;
    void pause() override;
    int64_t getBufferedBytes() override;
    void write(const void* data, int32_t size) override;

    /// PortAudio's output latency of the open stream in seconds; 0 when closed.
    double getOutputLatency();

    /// PortAudio's playback callback (the device is the user data).
    static int playbackCallback(const void* input, void* output, unsigned long frames,
                                const PaStreamCallbackTimeInfo* timeInfo, unsigned long flags,
                                void* user);

private:
    int onPlayback(void* output, unsigned long frames);

    P<IMutex> m_stateLock;
    P<IMutex> m_fifoLock;
    P<IMemoryManager> m_memoryManager;
    P<CBufferedIOStream> m_fifo;  // guarded by m_fifoLock
    void* m_stream = nullptr;     // guarded by m_stateLock
    bool m_opened = false;        // guarded by m_stateLock
    P<CAudioFormat> m_format;     // guarded by m_stateLock
    std::atomic<int32_t> m_state{0};
    int32_t m_framesPerBuffer = 512;
    int32_t m_bytesPerFrame = 0;  // set while no stream runs
    int32_t m_bytesPerSample = 0;
    double m_position = 0;  // guarded by m_stateLock
    double m_startTime = 0;
};

}  // namespace peru::media::win32
