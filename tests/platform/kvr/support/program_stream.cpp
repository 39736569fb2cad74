// Program stream reading by start codes; only what the mux tests check.
#include "platform/kvr/support/program_stream.h"

#include <fstream>
#include <iterator>

namespace kvrtest {

namespace {

/// A 33-bit time stamp in the 5-byte PES form.
int64_t timeStamp(const uint8_t *b) {
    return (int64_t(b[0] >> 1) & 7) << 30 | int64_t(b[1]) << 22 | int64_t(b[2] >> 1) << 15 | int64_t(b[3]) << 7 |
           int64_t(b[4] >> 1);
}

/// Reads the pack header at b (after its start code); its length, or 0 when malformed.
size_t readPack(const uint8_t *b, size_t left, ProgramStream &ps, int64_t &scr) {
    if (left >= 10 && (b[0] & 0xC0) == 0x40) {  // MPEG-2: 33-bit clock base, 22-bit mux rate, stuffing
        ps.mpeg2 = true;
        scr = int64_t((b[0] >> 3) & 7) << 30 | int64_t(b[0] & 3) << 28 | int64_t(b[1]) << 20 |
              int64_t((b[2] >> 3) & 0x1F) << 15 | int64_t(b[2] & 3) << 13 | int64_t(b[3]) << 5 | int64_t(b[4] >> 3);
        ps.muxRates.push_back((int64_t(b[6]) << 14 | int64_t(b[7]) << 6 | int64_t(b[8] >> 2)) * 400);
        return 10 + (b[9] & 7);
    }
    if (left >= 8 && (b[0] & 0xF0) == 0x20) {  // MPEG-1
        scr = timeStamp(b);
        ps.muxRates.push_back((int64_t(b[5] & 0x7F) << 15 | int64_t(b[6]) << 7 | int64_t(b[7] >> 1)) * 400);
        return 8;
    }
    return 0;
}

/// The decoding time in a PES header (after its length field), -1 when it has none.
int64_t readPesTime(const uint8_t *b, size_t size, bool mpeg2) {
    if (mpeg2) {
        if (size < 3 || (b[0] & 0xC0) != 0x80)
            return -1;
        int flags = b[1] >> 6;
        if (flags == 3 && size >= 13)
            return timeStamp(b + 8);
        return flags == 2 && size >= 8 ? timeStamp(b + 3) : -1;
    }
    size_t i = 0;
    while (i < size && b[i] == 0xFF)
        ++i;
    if (i < size && (b[i] & 0xC0) == 0x40)  // STD buffer size
        i += 2;
    if (i >= size)
        return -1;
    if ((b[i] & 0xF0) == 0x30 && i + 10 <= size)
        return timeStamp(b + i + 5);
    return (b[i] & 0xF0) == 0x20 && i + 5 <= size ? timeStamp(b + i) : -1;
}

}  // namespace

ProgramStream readProgramStream(const std::string &path) {
    ProgramStream ps;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int64_t scr = -1;
    size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        const uint8_t *b = bytes.data() + pos;
        if (b[0] != 0 || b[1] != 0 || b[2] != 1) {
            ps.error = "no start code at " + std::to_string(pos);
            return ps;
        }
        int code = b[3];
        if (code == 0xB9)  // end of the program stream
            return ps;
        if (code == 0xBA) {
            size_t length = readPack(b + 4, bytes.size() - pos - 4, ps, scr);
            if (!length) {
                ps.error = "malformed pack header at " + std::to_string(pos);
                return ps;
            }
            pos += 4 + length;
            continue;
        }
        if (pos + 6 > bytes.size() || code < 0xBB) {
            ps.error = "unexpected start code at " + std::to_string(pos);
            return ps;
        }
        size_t length = size_t(b[4]) << 8 | b[5];
        if (pos + 6 + length > bytes.size()) {
            ps.error = "cut-off packet at " + std::to_string(pos);
            return ps;
        }
        if ((code & 0xE0) == 0xC0 || (code & 0xF0) == 0xE0 || code == 0xBD)
            ps.packets.push_back(PesPacket{code, scr, readPesTime(b + 6, length, ps.mpeg2)});
        pos += 6 + length;
    }
    if (pos != bytes.size())
        ps.error = "trailing bytes at " + std::to_string(pos);
    return ps;
}

}  // namespace kvrtest
