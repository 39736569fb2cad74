// kvr/modules/m2tsmux/muxer_metadata.cpp: the metadata file, numbers in plain decimal.
#include "platform/kvr/modules/m2tsmux/muxer_metadata.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kvr::m2tsmux {

// Builds the whole XML text in memory, then writes it in one go over any existing file; the
// caller's values go out as given, without being checked against each other.
void writeMuxerMetadata(const std::string &path, const MuxerMetadata &m) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<muxer-metadata>\n";
    const std::pair<const char *, int64_t> values[] = {
        {"ts_recording_rate", m.tsRecordingRate},
        {"last_pts", m.lastPts},
        {"number_of_stream_packets_0", m.streamPackets},
        {"number_of_source_packets_0", m.sourcePackets},
        {"width_0", m.width},
        {"height_0", m.height},
        {"samplerate_0", m.sampleRate},
        {"channel_0", m.channels},
        {"framerate_num", m.frameRateNum},
        {"framerate_den", m.frameRateDen},
    };
    for (auto &[key, value] : values)
        xml += "    <int key=\"" + std::string(key) + "\" val=\"" + std::to_string(value) + "\" />\n";
    xml += "    <keyframes_0>\n";
    // Entries keep the order of the vector; with no key frames the opening and closing keyframes_0
    // tags are still written.
    for (const Keyframe &k : m.keyframes)
        xml += "        <keyframe pts=\"" + std::to_string(k.pts) + "\" pkt=\"" + std::to_string(k.pkt) +
               "\" srcpkt=\"" + std::to_string(k.srcpkt) + "\" dstpacket=\"" + std::to_string(k.dstpacket) +
               "\" />\n";
    xml += "    </keyframes_0>\n</muxer-metadata>\n";
    // Binary mode keeps each newline a single byte on Windows too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << xml;
    out.close();
    // Tested after close, because buffered text may reach the file only then; a failed open or
    // write also leaves the stream failed, so one test covers all three.
    if (!out)
        throw std::runtime_error("cannot write the muxer metadata file " + path + ": " + std::strerror(errno));
}

}  // namespace kvr::m2tsmux
