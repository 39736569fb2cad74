// kvr2/common/format_client.h: `CFormatClient`, a format created inside a
// plug-in host process, used through remote calls.
#pragma once

#include "kvr2/common/i_format.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/remote_stream_client.h"

namespace kvr2::common {

/// Every format operation is one remote call on the pipe of the plug-in
/// client that made it; pictures and chunks travel in their wire forms. As a
/// serialisable object it carries no bytes. Errors of the remote layer pass
/// through; a reply variable of the wrong class raises `peru::CCastError`.
/// One thread at a time (its owner serialises).
class KVR2_EXPORT CFormatClient : public peru::CRemoteStreamClient, public virtual IFormatServer {
public:
    CFormatClient(const peru::P<peru::IInStream>& in, const peru::P<peru::IOutStream>& out,
                  const peru::P<peru::IMemoryManager>& memoryManager);
    ~CFormatClient() override;

    bool isOpened() override;
    void open() override;
    void close() override;
    peru::P<peru::IURI> getURI() override;
    bool isLicenceFree() override;
    peru::String getPluginName() override;
    int64_t getEstimatedSizeBytes(double fDuration) override;

    /// The client's own copy of the host's record, valid until the next call
    /// of this operation.
    const SFormatParams* getVideoParameter() override;
    void writeFrame(const peru::P<IKVRPicture>& pPicture) override;
    int32_t getWantedImageType() override;

    int32_t getSampleRate() override;
    int32_t getChannelCount() override;
    int32_t getBytesPerSample() override;
    void setAudioQuality(double fQuality) override;
    void setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) override;
    void writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) override;

    peru::String getLog() override;

    void write(peru::IDataOutStream*) override {}
    bool read(peru::IDataInStream*) override { return true; }

private:
    peru::P<peru::IMemoryManager> m_memoryManager;
    SFormatParams m_videoParameter{};
};

}  // namespace kvr2::common
