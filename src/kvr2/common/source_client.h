// kvr2/common/source_client.h: `CSourceClient`, a source opened inside a
// plug-in host process, used through remote calls.
#pragma once

#include "kvr2/common/i_source.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/remote_stream_client.h"

namespace kvr2::common {

/// Every source operation is one remote call on the pipe of the plug-in
/// client that made it; pictures and chunks arrive in their wire forms and
/// are unpacked into blocks of `memoryManager`. As a serialisable object it
/// carries no bytes. Errors of the remote layer pass through; a non-null
/// stream-information reply cannot be read here, so it raises
/// `peru::CRemoteException` and breaks the connection. One thread at a time
/// (its owner serialises).
class KVR2_EXPORT CSourceClient : public peru::CRemoteStreamClient, public virtual ISourceServer {
public:
    CSourceClient(const peru::P<peru::IInStream>& in, const peru::P<peru::IOutStream>& out,
                  const peru::P<peru::IMemoryManager>& memoryManager);
    ~CSourceClient() override;

    bool isOpened() override;
    void open() override;
    void close() override;
    void skipToTime(double fTimestamp) override;
    double getDuration() override;
    int32_t getBufferStatus() override;
    bool isEOF() override;
    void setStartTime(double fStartTime) override;
    double getStartTime() override;
    peru::P<peru::IURI> getURI() override;
    bool isLicenceFree() override;
    peru::String getPluginName() override;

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
    int32_t getSampleRate() override;
    int32_t getChannelCount() override;
    int32_t getBytesPerSample() override;
    int32_t getChannelConfiguration() override;

    peru::String getLog() override;

    void write(peru::IDataOutStream*) override {}
    bool read(peru::IDataInStream*) override { return true; }

private:
    peru::P<peru::IMemoryManager> m_memoryManager;
};

}  // namespace kvr2::common
