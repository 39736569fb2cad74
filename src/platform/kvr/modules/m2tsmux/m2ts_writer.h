// kvr/modules/m2tsmux/m2ts_writer.h: BDAV MPEG-2 transport stream writer: 192-byte source
// packets (4-byte arrival time stamp + 188-byte transport packet), PAT, PMT on PID 0x0100
// with the "HDMV" registration, PCR on its own PID 0x1001, one PES per access unit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kvr::m2tsmux {

/// Writes one file; confined to one thread. Throws std::runtime_error on write errors.
class M2tsWriter {
public:
    static constexpr uint16_t kPmtPid = 0x0100;
    static constexpr uint16_t kPcrPid = 0x1001;
    /// Bytes per second of the multiplex (48 Mbit/s), which paces arrival times.
    static constexpr int64_t kRecordingRate = 6000000;

    explicit M2tsWriter(const std::string &path);
    M2tsWriter(const M2tsWriter &) = delete;
    M2tsWriter &operator=(const M2tsWriter &) = delete;
    ~M2tsWriter();

    /// Returns the stream's index. streamId is the PES stream id (0xE0 video, 0xBD LPCM).
    int addStream(uint16_t pid, uint8_t streamType, uint8_t streamId);

    struct Written {
        int64_t firstPacket;  // source packet index of the PES's first packet
        int64_t packetCount;  // source packets from there to the PES's end
    };
    /// One access unit; times in 90 kHz ticks (dts < 0: none).
    Written writePes(int stream, const uint8_t *data, size_t size, int64_t pts, int64_t dts, bool keyframe);
    void close();
    int64_t packetCount() const { return m_packets; }

private:
    struct Stream {
        uint16_t pid;
        uint8_t type;
        uint8_t id;
        uint8_t continuity = 0;
    };
    void advanceClock(int64_t dts);
    void writePacket(const uint8_t *ts);
    void writeTables();
    void writePcr();
    void writeSection(uint16_t pid, uint8_t &continuity, const std::vector<uint8_t> &section);

    std::FILE *m_file = nullptr;
    std::string m_path;
    std::vector<Stream> m_streams;
    int64_t m_packets = 0;
    int64_t m_clock = -1;  // 27 MHz
    int64_t m_lastPcr = -1;
    int64_t m_lastTables = -1;
    uint8_t m_patContinuity = 0;
    uint8_t m_pmtContinuity = 0;
    uint8_t m_pcrContinuity = 0;
};

}  // namespace kvr::m2tsmux
