// kvr/modules/m2tsmux/muxer_metadata.h: the "muxer-metadata" file left beside an M2TS
// stream: ten "int" values and the key frames of stream 0 for the disc's clip files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr::m2tsmux {

struct Keyframe {
    int64_t pts;        // 90 kHz, with the stream's 600 s start
    int64_t pkt;        // number of the video packet
    int64_t srcpkt;     // source packet where the key picture starts
    int64_t dstpacket;  // source packets the key picture spans
};

struct MuxerMetadata {
    int64_t tsRecordingRate = 0;
    int64_t lastPts = 0;
    int64_t streamPackets = 0;
    int64_t sourcePackets = 0;
    int64_t width = 0;
    int64_t height = 0;
    int64_t sampleRate = 0;
    int64_t channels = 0;
    int64_t frameRateNum = 0;
    int64_t frameRateDen = 0;
    std::vector<Keyframe> keyframes;
};

/// Writes the file (UTF-8 XML); throws std::runtime_error when it cannot.
void writeMuxerMetadata(const std::string &path, const MuxerMetadata &metadata);

}  // namespace kvr::m2tsmux
