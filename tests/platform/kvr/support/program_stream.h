// A small reader of MPEG program streams (MPEG-2) and system streams (MPEG-1) for tests:
// the mux rate of every pack header and the time stamps of every PES packet, each with the
// system clock of the pack it arrives in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvrtest {

struct PesPacket {
    int streamId = 0;     // 0xE0.. video, 0xC0.. MPEG audio, 0xBD private
    int64_t scr = 0;      // clock of the pack it arrives in, 90 kHz
    int64_t dts = -1;     // decoding time, 90 kHz (the PTS where no DTS is given); -1 without
};

struct ProgramStream {
    bool mpeg2 = false;
    std::vector<int64_t> muxRates;  // bit/s, one per pack header
    std::vector<PesPacket> packets;
    std::string error;              // empty when the whole file parsed
};

ProgramStream readProgramStream(const std::string &path);

}  // namespace kvrtest
