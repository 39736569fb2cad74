// brm/ffmpeg05_meta/ffmpeg05_metadata.h: the "muxer-metadata" file our M2TS
// muxer leaves beside each Blu-ray stream: ten values of stream 0 and its
// key frames, from which the clip information file is filled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brm_ffmpeg05_meta_export.h"

namespace ffmpeg05_meta {

/// One key frame of the video stream; 32 bytes.
struct Keyframe {
    int64_t pts;        // 90 kHz, with the stream's 600 s start
    int64_t pkt;        // the video packet's number; carried, not used
    int64_t srcpkt;     // 0-based source packet where the key picture's PES starts
    int64_t dstpacket;  // source packets the key picture spans
};

/// The values and the key-frame list; `read` and `write` are the file.
class BRM_FFMPEG05_META_EXPORT CFfmpeg05MetadataBase {
public:
    CFfmpeg05MetadataBase();
    virtual ~CFfmpeg05MetadataBase();
    /// True when the whole file was understood.
    virtual bool read(const wchar_t* path) = 0;
    /// True when the file was saved.
    virtual bool write(const wchar_t* path) = 0;

protected:
    int64_t m_tsRecordingRate = 0;
    int64_t m_lastPts = 0;
    int64_t m_streamPackets = 0;
    int64_t m_sourcePackets = 0;
    int64_t m_width = 0;
    int64_t m_height = 0;
    int64_t m_channels = 0;
    int64_t m_sampleRate = 0;
    int64_t m_framerateNum = 0;
    int64_t m_framerateDen = 0;
    std::vector<Keyframe> m_keyframes;
    std::wstring m_errorText;
};

/// Reads (and writes) the file. Numbers are strict signed decimals; a
/// missing key, value or key-frame attribute, an unknown key or element or
/// a number that is not one makes `read` false. Values read before a fault
/// stay; a second `read` appends to the key frames.
class BRM_FFMPEG05_META_EXPORT CFfmpeg05Metadata : public CFfmpeg05MetadataBase {
public:
    CFfmpeg05Metadata();
    ~CFfmpeg05Metadata() override;
    bool read(const wchar_t* path) override;
    bool write(const wchar_t* path) override;

    int64_t getTsRecordingRate() const { return m_tsRecordingRate; }
    int64_t getStreamPacketCount() const { return m_streamPackets; }
    int64_t getLastPts() const { return m_lastPts; }
    int32_t getHeight() const { return int32_t(m_height); }
    int32_t getChannelCount() const { return int32_t(m_channels); }
    uint32_t getFramerateNum() const { return uint32_t(m_framerateNum); }
    uint32_t getFramerateDen() const { return uint32_t(m_framerateDen); }
    size_t getKeyframeCount() const { return m_keyframes.size(); }
    /// A copy; `std::out_of_range` "invalid vector<T> subscript" when
    /// `index` is not below the count.
    Keyframe getKeyframe(size_t index) const;
    /// Why the file could not be opened ("" otherwise).
    const wchar_t* getErrorText() const { return m_errorText.c_str(); }

    /// For the writer of a test's or a tool's file: the values to write.
    void setValues(int64_t tsRecordingRate, int64_t lastPts, int64_t streamPackets,
                   int64_t sourcePackets, int64_t width, int64_t height, int64_t sampleRate,
                   int64_t channels, int64_t framerateNum, int64_t framerateDen);
    void addKeyframe(const Keyframe& keyframe) { m_keyframes.push_back(keyframe); }
};

}  // namespace ffmpeg05_meta
