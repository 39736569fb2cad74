// kvr2/common/encapsulated_format.h: `CEncapsulatedFormat`, a format created
// by a plug-in in a host process of its own, safe for several threads.
#pragma once

#include <cstdint>

#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/i_format.h"
#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/kvr_plugin_params.h"
#include "kvr2_export.h"
#include "peru/i_mutex.h"
#include "peru/object.h"

namespace kvr2::common {

class CSlaveHandler;

/// The first `open` or audio setting starts a host for the plug-in and
/// creates the format there; every forwarded call (`open` and `isOpened`
/// too) holds one mutex and first turns a host's crash report into a
/// `CKVRError`. The format parameters are answered from the creation record
/// (at most 120 bytes copied, size set to 120). `close` closes the remote
/// format, ends the host and only then raises a crash report. The host's
/// log joins the context log at most every 5 s. Made by the boxed plug-in
/// module; any thread may call it.
class KVR2_EXPORT CEncapsulatedFormat : public peru::CObject,
                                        public virtual IVideoFormat,
                                        public virtual IAudioFormat {
public:
    CEncapsulatedFormat(const peru::P<IKVRContext>& context, const peru::String& pluginName,
                        const peru::IURI* uri, int32_t typeMask, const SFormatParams* params);
    ~CEncapsulatedFormat() override;

    bool isOpened() override;
    void open() override;
    void close() override;
    peru::P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override;
    peru::String getPluginName() override { return m_pluginName; }
    int64_t getEstimatedSizeBytes(double fDuration) override;

    const SFormatParams* getVideoParameter() override { return &m_formatParams; }
    void writeFrame(const peru::P<IKVRPicture>& pPicture) override;
    int32_t getWantedImageType() override;

    int32_t getSampleRate() override { return m_formatParams.nSampleRate; }
    int32_t getChannelCount() override { return m_formatParams.nChannels; }
    int32_t getBytesPerSample() override { return m_formatParams.nBytesPerSample; }
    void setAudioQuality(double fQuality) override;
    void setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) override;
    void writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) override;

    /// The host's process id; 0 without a host.
    int32_t getHostProcessIdForTesting();

private:
    void ensure();
    void check();
    void fetchLog();
    /// Call with the lock held.
    bool isHostUsable();

    peru::P<peru::IMutex> m_mutex;  // guards the remote format and its parts
    peru::P<IFormat> m_format;
    peru::P<IVideoFormat> m_video;
    peru::P<IAudioFormat> m_audio;
    SFormatParams m_formatParams;
    int32_t m_typeMask;
    peru::P<IKVRContext> m_context;
    peru::P<peru::IURI> m_uri;
    peru::String m_pluginName;
    peru::P<CSlaveHandler> m_slaveHandler;
    CHostLogPoll m_logPoll;
};

}  // namespace kvr2::common
