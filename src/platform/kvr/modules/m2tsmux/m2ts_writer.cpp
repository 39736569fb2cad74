// kvr/modules/m2tsmux/m2ts_writer.cpp: transport packets, tables and PES packets.
#include "platform/kvr/modules/m2tsmux/m2ts_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kvr::m2tsmux {

namespace {

// Builds a transport stream in which each 188-byte packet is preceded by a 4-byte arrival time.
// Everything goes through writePacket(), which stamps the packet with m_clock, a 27 MHz clock, and
// moves the clock on by one packet's duration at the recording rate. writePes() first lets
// advanceClock() catch up with the decode time and insert due tables and clock references, then
// cuts the data into packets. Streams are added before the first writePes(), and close() pads and
// finishes the file.
constexpr int64_t kTicksPerPacket = 188 * 27000000LL / M2tsWriter::kRecordingRate;  // 27 MHz per packet
constexpr int64_t kPcrInterval = 27000000LL / 25;                                   // 40 ms (at most 100 ms allowed)
constexpr int64_t kTableInterval = 27000000LL / 10;
constexpr int64_t kDecodeDelay = 27000000LL / 2;  // data arrives 0.5 s before it is decoded

// Works from the top bit down, starts with all ones and has no final inversion, so it differs from
// the CRC-32 of zip files. Stored high byte first, it makes the CRC over the whole section come
// out as zero.
uint32_t crc32Mpeg(const uint8_t *data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x80000000) ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

// Spreads a 33-bit time over five bytes as 3, 15 and 15 bits, each group followed by a marker bit
// of 1. With prefix 2, 54,000,000 becomes 21 0C DF F3 01 in hexadecimal.
void putTimestamp(uint8_t *p, uint8_t prefix, int64_t ts) {
    p[0] = uint8_t(prefix << 4 | ((ts >> 29) & 0x0E) | 1);
    p[1] = uint8_t(ts >> 22);
    p[2] = uint8_t(((ts >> 14) & 0xFE) | 1);
    p[3] = uint8_t(ts >> 7);
    p[4] = uint8_t(((ts << 1) & 0xFE) | 1);
}

}  // namespace

M2tsWriter::M2tsWriter(const std::string &path) : m_path(path) {
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file)
        throw std::runtime_error("cannot open output file " + path + ": " + std::strerror(errno));
}

// Only releases the file if close() was not reached; no padding is added and errors are not
// reported.
M2tsWriter::~M2tsWriter() {
    if (m_file)
        std::fclose(m_file);
}

int M2tsWriter::addStream(uint16_t pid, uint8_t streamType, uint8_t streamId) {
    m_streams.push_back(Stream{pid, streamType, streamId});
    return static_cast<int>(m_streams.size()) - 1;
}

void M2tsWriter::writePacket(const uint8_t *ts) {
    uint8_t packet[192];
    // The 30 bits wrap about every 39.8 s (2^30 / 27,000,000), while m_clock itself keeps
    // counting.
    uint32_t ats = uint32_t(m_clock) & 0x3FFFFFFF;  // copy permission 0, 30-bit arrival time
    packet[0] = uint8_t(ats >> 24);
    packet[1] = uint8_t(ats >> 16);
    packet[2] = uint8_t(ats >> 8);
    packet[3] = uint8_t(ats);
    std::memcpy(packet + 4, ts, 188);
    if (std::fwrite(packet, 1, 192, m_file) != 192)
        throw std::runtime_error("cannot write " + m_path + ": " + std::strerror(errno));
    ++m_packets;
    m_clock += kTicksPerPacket;
}

// Puts a whole section into a single packet, so it may have at most 183 bytes: 188 less the 4-byte
// header and the pointer field. The 0xFF fill after it marks the unused rest. The counter belongs
// to the PID and advances with each call.
void M2tsWriter::writeSection(uint16_t pid, uint8_t &continuity, const std::vector<uint8_t> &section) {
    uint8_t ts[188];
    std::memset(ts, 0xFF, sizeof ts);
    ts[0] = 0x47;
    ts[1] = uint8_t(0x40 | (pid >> 8));
    ts[2] = uint8_t(pid);
    ts[3] = uint8_t(0x10 | (continuity++ & 0x0F));
    ts[4] = 0;  // pointer field
    std::memcpy(ts + 5, section.data(), section.size());
    writePacket(ts);
}

void M2tsWriter::writeTables() {
    // PAT: program 1 -> PMT PID.
    std::vector<uint8_t> pat = {0x00, 0xB0, 0x00, 0x00, 0x00, 0xC1, 0x00, 0x00,
                                0x00, 0x01, uint8_t(0xE0 | (kPmtPid >> 8)), uint8_t(kPmtPid)};
    // The length counts what follows the length field, including the CRC still to be added: 12 - 3
    // + 4 = 13. It must be set before the CRC is computed, since the CRC covers it.
    pat[2] = uint8_t(pat.size() - 3 + 4);
    uint32_t crc = crc32Mpeg(pat.data(), pat.size());
    for (int s = 24; s >= 0; s -= 8)
        pat.push_back(uint8_t(crc >> s));
    writeSection(0, m_patContinuity, pat);

    std::vector<uint8_t> pmt = {0x02, 0xB0, 0x00, 0x00, 0x01, 0xC1, 0x00, 0x00,
                                uint8_t(0xE0 | (kPcrPid >> 8)), uint8_t(kPcrPid), 0xF0, 0x06,
                                0x05, 0x04, 'H', 'D', 'M', 'V'};
    for (const Stream &s : m_streams) {
        // The final 0xF0, 0x00 says that no descriptors follow for this stream.
        pmt.insert(pmt.end(), {s.type, uint8_t(0xE0 | (s.pid >> 8)), uint8_t(s.pid), 0xF0, 0x00});
    }
    size_t length = pmt.size() - 3 + 4;
    pmt[1] = uint8_t(0xB0 | (length >> 8));
    pmt[2] = uint8_t(length);
    crc = crc32Mpeg(pmt.data(), pmt.size());
    for (int s = 24; s >= 0; s -= 8)
        pmt.push_back(uint8_t(crc >> s));
    writeSection(kPmtPid, m_pmtContinuity, pmt);
    m_lastTables = m_clock;
}

void M2tsWriter::writePcr() {
    uint8_t ts[188];
    std::memset(ts, 0xFF, sizeof ts);
    ts[0] = 0x47;
    ts[1] = uint8_t(kPcrPid >> 8);
    ts[2] = uint8_t(kPcrPid);
    ts[3] = uint8_t(0x20 | (m_pcrContinuity & 0x0F));  // adaptation field only; counter does not advance
    ts[4] = 183;
    ts[5] = 0x10;  // PCR flag
    // The clock reference is a 90 kHz part and a remainder of 0 to 299. A clock of 16,186,500,000
    // gives base 53,955,000 and ext 0.
    int64_t base = m_clock / 300, ext = m_clock % 300;
    ts[6] = uint8_t(base >> 25);
    ts[7] = uint8_t(base >> 17);
    ts[8] = uint8_t(base >> 9);
    ts[9] = uint8_t(base >> 1);
    ts[10] = uint8_t(((base & 1) << 7) | 0x7E | (ext >> 8));
    ts[11] = uint8_t(ext);
    // Set before writePacket() advances the clock, so the interval is measured from the value just
    // sent.
    m_lastPcr = m_clock;
    writePacket(ts);
}

// Moves the clock to 0.5 s before the decode time, but never back. For a dts of 54,000,000 the
// target is 16,200,000,000 - 13,500,000 = 16,186,500,000. If the packets already written have
// taken the clock further, it stays there. The first call writes tables and then a clock
// reference, so the file starts with them.
void M2tsWriter::advanceClock(int64_t dts) {
    int64_t wanted = dts * 300 - kDecodeDelay;
    if (m_clock < 0)
        m_clock = wanted;
    m_clock = std::max(m_clock, wanted);
    if (m_lastTables < 0 || m_clock - m_lastTables >= kTableInterval)
        writeTables();
    if (m_lastPcr < 0 || m_clock - m_lastPcr >= kPcrInterval)
        writePcr();
}

M2tsWriter::Written M2tsWriter::writePes(int index, const uint8_t *data, size_t size, int64_t pts, int64_t dts,
                                         bool keyframe) {
    Stream &s = m_streams.at(static_cast<size_t>(index));
    bool hasDts = dts >= 0 && dts != pts;
    advanceClock(hasDts ? dts : pts);
    // Taken after advanceClock(), so tables and clock references written there do not count as
    // part of this picture.
    Written written{m_packets, 0};

    uint8_t header[19];
    size_t headerSize = hasDts ? 19 : 14;
    // The length field excludes the first six bytes. It has 16 bits; larger packets store 0,
    // meaning unspecified. Without a dts, 65,527 data bytes still fit (65,535), one more does not.
    size_t pesLength = size + headerSize - 6;
    header[0] = 0;
    header[1] = 0;
    header[2] = 1;
    header[3] = s.id;
    header[4] = pesLength > 0xFFFF ? 0 : uint8_t(pesLength >> 8);
    header[5] = pesLength > 0xFFFF ? 0 : uint8_t(pesLength);
    header[6] = 0x80 | (keyframe ? 0x04 : 0);  // data alignment indicator on key frames
    header[7] = hasDts ? 0xC0 : 0x80;
    header[8] = uint8_t(headerSize - 9);
    putTimestamp(header + 9, hasDts ? 3 : 2, pts);
    if (hasDts)
        putTimestamp(header + 14, 1, dts);

    std::vector<uint8_t> pes(header, header + headerSize);
    pes.insert(pes.end(), data, data + size);
    size_t offset = 0;
    bool first = true;
    while (offset < pes.size()) {
        // A large picture can take longer than the interval to send, so the check is repeated per
        // packet. These extra packets are included in packetCount.
        if (m_clock - m_lastPcr >= kPcrInterval)
            writePcr();
        uint8_t ts[188];
        ts[0] = 0x47;
        ts[1] = uint8_t((first ? 0x40 : 0) | (s.pid >> 8));
        ts[2] = uint8_t(s.pid);
        size_t remaining = pes.size() - offset;
        size_t room = 184;
        bool randomAccess = first && keyframe;
        size_t adaptation = randomAccess ? 2 : 0;
        // The last piece is padded through the adaptation field so that the packet is exactly
        // full. With 100 bytes left, adaptation is 84: a length byte of 83, a flags byte and 82
        // fill bytes. With 183 left it is 1, just a length byte of 0, hence the test for more than
        // 1 below.
        if (remaining < room - adaptation)
            adaptation = room - remaining;
        size_t payload = room - adaptation;
        ts[3] = uint8_t((adaptation ? 0x30 : 0x10) | (s.continuity++ & 0x0F));
        if (adaptation) {
            ts[4] = uint8_t(adaptation - 1);
            if (adaptation > 1) {
                ts[5] = randomAccess ? 0x40 : 0x00;
                std::memset(ts + 6, 0xFF, adaptation - 2);
            }
        }
        std::memcpy(ts + 4 + adaptation, pes.data() + offset, payload);
        offset += payload;
        writePacket(ts);
        first = false;
    }
    written.packetCount = m_packets - written.firstPacket;
    return written;
}

// Pads with null packets, so 70 packets become 96. A second call does nothing because m_file is
// null by then.
void M2tsWriter::close() {
    if (!m_file)
        return;
    // A BDAV file holds whole aligned units of 32 source packets (6144 bytes).
    while (m_packets % 32 != 0) {
        uint8_t ts[188];
        std::memset(ts, 0xFF, sizeof ts);
        ts[0] = 0x47;
        ts[1] = 0x1F;
        ts[2] = 0xFF;
        ts[3] = 0x10;
        writePacket(ts);
    }
    int closed = std::fclose(m_file);
    // Cleared before the result is checked, so the destructor does not close the file again when
    // this throws.
    m_file = nullptr;
    if (closed != 0)
        throw std::runtime_error("cannot write " + m_path + ": " + std::strerror(errno));
}

}  // namespace kvr::m2tsmux
