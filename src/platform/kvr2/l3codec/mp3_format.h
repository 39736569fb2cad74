// platform/kvr2/l3codec/mp3_format.h: `CMp3Format`, an MP3 file written from
// 16-bit interleaved PCM.
#pragma once

#include <cstdint>
#include <vector>

#include "kvr2/common/i_format.h"
#include "peru/object.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace l3codec {

/// Takes chunks of the record's rate and channel count (1 or 2) at 16 bits,
/// encodes them with libmp3lame at the bit rate set before `open` (128000
/// unless set) and muxes them into the file; `close` flushes and completes
/// the file. Errors raise `kvr2::common::CKVRError`. One thread at a time.
class CMp3Format : public peru::CObject, public virtual kvr2::common::IAudioFormat {
public:
    CMp3Format(const peru::P<peru::IURI>& uri, const kvr2::common::SFormatParams& params);
    ~CMp3Format() override;

    bool isOpened() override { return m_muxer != nullptr; }
    void open() override;
    void close() override;
    peru::P<peru::IURI> getURI() override { return m_uri; }
    bool isLicenceFree() override { return true; }
    peru::String getPluginName() override { return "kvr2_l3codec"; }
    int64_t getEstimatedSizeBytes(double fDuration) override;

    int32_t getSampleRate() override { return m_params.nSampleRate; }
    int32_t getChannelCount() override { return m_params.nChannels; }
    int32_t getBytesPerSample() override { return m_params.nBytesPerSample; }
    void setAudioQuality(double) override {}
    void setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) override;
    void writeAudioChunk(const peru::P<kvr2::audio::IAudioChunk>& pAudioChunk) override;

private:
    void encodeFrame(bool flush);
    /// Frees the encoder and muxer (not `release`: that is the count's).
    void releaseCodec();

    peru::P<peru::IURI> m_uri;
    kvr2::common::SFormatParams m_params;
    int32_t m_bitRate = 128000;
    AVFormatContext* m_muxer = nullptr;
    AVCodecContext* m_encoder = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    std::vector<int16_t> m_pending;  // interleaved samples not yet encoded
    int64_t m_samplesDone = 0;
};

}  // namespace l3codec
