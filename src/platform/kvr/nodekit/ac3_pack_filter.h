// kvr/nodekit/ac3_pack_filter.h: the output file of an MPEG-2 program stream,
// written through a filter that keeps AC-3 time stamps readable. FFmpeg's demuxer gives a
// PES packet's time stamp to the AC-3 frame whose 7-byte header ends in that packet, so a
// frame whose first 1 to 6 bytes close the previous packet would repeat the next frame's
// time. The filter drops the time stamp of such a packet (its bytes become PES stuffing,
// the pack keeps its size): the frames in it then count on from the previous stamp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avio.h>
}

namespace kvr::nodekit {

/// Owned by one program-stream muxer (a muxer node, the movie engine's DVD title writer),
/// confined to its thread. The muxer writes through
/// `context()`; `close` writes what is left and closes the file. Throws NodeError.
class Ac3PackFilter {
public:
    explicit Ac3PackFilter(const std::string& path);
    ~Ac3PackFilter();
    Ac3PackFilter(const Ac3PackFilter&) = delete;
    Ac3PackFilter& operator=(const Ac3PackFilter&) = delete;

    AVIOContext* context() const { return m_filter; }
    void close();

private:
    static int writeEntry(void* opaque, uint8_t* bytes, int size);
    void take(const uint8_t* bytes, size_t size);
    /// Passes on every whole unit (pack header, PES packet, end code) at the front of
    /// m_pending; flush passes the rest unchanged.
    void pass(bool flush);
    size_t unitLength() const;
    void repair(uint8_t* pes, size_t length);
    void emit(const uint8_t* bytes, size_t size);

    AVIOContext* m_file = nullptr;
    AVIOContext* m_filter = nullptr;
    std::vector<uint8_t> m_pending;
    bool m_inSync = true;  // false: the bytes are not what the filter expects
    /// The last bytes of each AC-3 substream (0x80..0x87) so far.
    std::array<std::array<uint8_t, 6>, 8> m_tails{};
    std::array<int, 8> m_tailSizes{};
};

}  // namespace kvr::nodekit
