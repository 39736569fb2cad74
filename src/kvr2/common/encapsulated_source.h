// kvr2/common/encapsulated_source.h: `CEncapsulatedSource`, a source opened
// by a plug-in in a host process of its own, safe for several threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>

#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/i_source.h"
#include "kvr2/common/kvr_plugin_params.h"
#include "kvr2_export.h"
#include "peru/exception.h"
#include "peru/i_mutex.h"
#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/object.h"

namespace kvr2::common {

class CSlaveHandler;

/// `open` starts a host for the plug-in, creates the source there and
/// applies the start time and maximum size given before. Every forwarded
/// call holds one mutex and first turns a host's crash report into a
/// `CKVRError`. Video properties are asked once the remote source exists
/// and kept; audio properties come from the creation record. With the
/// context's buffering switch a prefetch thread keeps up to 3 pictures; a
/// seek drops every picture read before it. `close` stops the thread (ending
/// a hung host), closes the source, ends the host and only then raises a
/// crash report. The host's log joins the context log at most every 5 s.
/// Made by the boxed plug-in module; any thread may call it.
class KVR2_EXPORT CEncapsulatedSource : public peru::CObject,
                                        public virtual IVideoSource,
                                        public virtual IAudioSource {
public:
    /// How long a buffered `getNextPicture` waits for the prefetch thread.
    static constexpr int64_t kPrefetchLimitMs = 5000;

    CEncapsulatedSource(const peru::P<IKVRContext>& context, const peru::String& pluginName,
                        const peru::IURI* uri, int32_t typeMask, const SSourceParams* params);
    ~CEncapsulatedSource() override;

    bool isOpened() override;
    void open() override;
    void close() override;
    void skipToTime(double fTimestamp) override;
    double getDuration() override;
    int32_t getBufferStatus() override;
    bool isEOF() override;
    void setStartTime(double fStartTime) override;
    double getStartTime() override { return m_startTime; }
    peru::P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override;
    peru::String getPluginName() override { return m_pluginName; }

    void setMaxSize(int32_t nWidth, int32_t nHeight) override;
    int32_t getWidth() override;
    int32_t getHeight() override;
    double peekNextPictureTimestamp() override;
    peru::P<IKVRPicture> getNextPicture() override;
    int32_t getPixelAspectNum() override;
    int32_t getPixelAspectDen() override;
    double getFrameDuration() override;
    int32_t getFrameRateNum() override;
    int32_t getFrameRateDen() override;

    peru::P<IAudioStreamInfos> getAudioStreamInfos() override;
    void setAudioStream(int32_t nAudioIndex) override;
    peru::P<audio::IAudioChunk> getNextAudioChunk() override;
    int32_t getSampleRate() override { return m_sourceParams.nSampleRate; }
    int32_t getChannelCount() override { return m_sourceParams.nChannels; }
    int32_t getBytesPerSample() override { return m_sourceParams.nBytesPerSample; }
    int32_t getChannelConfiguration() override { return m_sourceParams.nReserved; }

    /// The host's process id; 0 without a host.
    int32_t getHostProcessIdForTesting();

private:
    struct SQueued {
        peru::P<IKVRPicture> picture;  // null at the end of the media
        uint64_t generation;
    };

    void check();
    bool isBuffering();
    /// Call with the lock held.
    bool isHostUsable();
    void fetchLog();
    void bufferThread();
    void stopPrefetchThread();
    void emptyQueue();
    /// Waits until the queue holds an entry; raises the time-out error.
    void waitForQueue();
    int32_t cachedVideoValue(int32_t& cache, int32_t (IVideoSource::*query)());

    peru::P<peru::IMutex> m_mutex;  // the shared lock; taken before m_prefetchMutex
    peru::P<ISource> m_source;  // the remote source and its parts, guarded by m_mutex
    peru::P<IVideoSource> m_video;
    peru::P<IAudioSource> m_audio;
    peru::P<IKVRContext> m_context;
    peru::P<peru::CException> m_threadError;  // guarded by m_prefetchMutex
    bool m_hasVideo;
    peru::P<CSlaveHandler> m_slaveHandler;
    peru::String m_pluginName;
    int32_t m_typeMask;
    peru::P<peru::IURI> m_uri;
    SSourceParams m_sourceParams;
    peru::P<peru::IThread> m_prefetchThread;
    peru::P<peru::ISignal> m_stopSignal;
    peru::P<peru::ISignal> m_wakeSignal;
    double m_startTime = 0;
    int32_t m_maxWidth = 0;
    int32_t m_maxHeight = 0;
    double m_cachedDuration = -1;
    peru::P<peru::IMutex> m_prefetchMutex;  // guards m_queue, m_generation, m_threadError
    std::deque<SQueued> m_queue;
    uint64_t m_generation = 0;
    double m_cachedFrameDuration = -1;
    int32_t m_cachedWidth = -1;
    int32_t m_cachedHeight = -1;
    int32_t m_cachedPixelAspectNum = -1;
    int32_t m_cachedPixelAspectDen = -1;
    int32_t m_cachedFrameRateNum = -1;
    int32_t m_cachedFrameRateDen = -1;
    CHostLogPoll m_logPoll;
    std::atomic<bool> m_videoReady{false};  // a remote video part exists
};

}  // namespace kvr2::common
