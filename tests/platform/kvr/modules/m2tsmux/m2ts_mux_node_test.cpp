// The Blu-ray muxer: source packets, PIDs, start time and key-frame metadata, judged by
// ffprobe and by reading the file's packets.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/production_graph.h"
#include "platform/kvr/support/test_sources.h"

namespace m2ts_mux_node_test {
namespace {

using kvrtest::logText;

// The stream buffer is copied byte for byte. A file that can't be opened gives an empty string,
// not an error, so callers notice it only through what they check in the content.
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(M2tsMuxNodeTest, WritesBdavPacketsAndKeyFrameMetadata) {
    kvr_context context;
    ASSERT_EQ(0, kvr_create(&context));
    ASSERT_EQ(0, kvr_loadPluginModule(context, "tlm_ffmpeg05.dll"));
    ASSERT_EQ(0, kvr_loadPluginModule(context, "tlm_m2tsmux.dll"));
    // The source is registered by its address, so it stays in scope until after kvr_destroy.
    kvrtest::SourceSettings source;
    kvrtest::registerSources(context, &source);
    std::string folder = kvrtest::tempFolder();
    kvrtest::ProductionSettings s;
    s.format = "mux.m2ts.mpeg2.lpcm";
    s.output = folder + "/00000.m2ts";
    s.metadataUri = "file://" + folder + "/00000-metadata.xml";
    s.gopSize = 6;
    s.maxBitrate = 8000000;
    kvr_graph g = kvrtest::buildProduction(context, s);
    ASSERT_NE(nullptr, g);
    ASSERT_TRUE(kvrtest::runGraph(g)) << logText(context);
    kvr_release(g);
    kvr_destroy(context);

    // 192-byte source packets: a 4-byte arrival time stamp, then a transport packet; whole aligned units.
    std::string bytes = readFile(s.output);
    // 6144 bytes are 32 source packets of 192. Whole packets also keep the loop's reads at off + 4
    // to off + 6 inside the string. An empty file would pass here and fail at the PID list.
    ASSERT_EQ(0u, bytes.size() % 6144);
    std::vector<int> pids;
    for (size_t off = 0; off < bytes.size(); off += 192) {
        ASSERT_EQ(0x47, static_cast<unsigned char>(bytes[off + 4])) << off;
        // A PID is 13 bits: the low five of one byte, then all eight of the next. Bytes 0x50 0x11
        // give 0x10 << 8 | 0x11 = 0x1011. The casts keep bytes from 0x80 up from turning negative
        // where char is signed.
        int pid = (static_cast<unsigned char>(bytes[off + 5]) & 0x1F) << 8 | static_cast<unsigned char>(bytes[off + 6]);
        if (std::find(pids.begin(), pids.end(), pid) == pids.end())
            pids.push_back(pid);
    }
    // PIDs were gathered in order of first appearance, so they are sorted before the exact
    // comparison: one PID too many fails as much as one missing.
    std::sort(pids.begin(), pids.end());
    EXPECT_EQ((std::vector<int>{0x0000, 0x0100, 0x1001, 0x1011, 0x1100, 0x1FFF}), pids);

    auto p = kvrtest::probe(s.output, "-show_streams -show_programs -show_format");
    EXPECT_EQ("0x1011", p["streams.stream.0.id"]);
    EXPECT_EQ("mpeg2video", p["streams.stream.0.codec_name"]);
    EXPECT_EQ("0x1100", p["streams.stream.1.id"]);
    EXPECT_EQ("pcm_bluray", p["streams.stream.1.codec_name"]);
    // ffprobe prints these two in decimal: 4097 is 0x1001 and 256 is 0x0100 of the list above. The
    // clock thus has a PID apart from the video's 0x1011.
    EXPECT_EQ("4097", p["programs.program.0.pcr_pid"]);
    EXPECT_EQ("256", p["programs.program.0.pmt_pid"]);
    EXPECT_NEAR(600.0, std::atof(p["format.start_time"].c_str()), 0.05);
    EXPECT_EQ("", kvrtest::decodeErrors(s.output));

    // Every key frame ffprobe reports starts in the source packet the metadata names.
    std::string packets;
    kvrtest::run("ffprobe -v error -select_streams v -show_entries packet=pts,flags,pos -of csv=p=0 '" + s.output + "'",
                 &packets);
    std::vector<std::pair<long, long>> probed;  // (pts, source packet)
    std::istringstream lines(packets);
    std::string line;
    while (std::getline(lines, line)) {
        long pts = 0, pos = 0;
        char flags[8] = {};
        // The fields arrive as pts, pos, flags, whatever order the command asks for. A line
        // without a number in the first two places is skipped. Dividing the byte position by 192
        // names the packet it falls in: 6148 gives 32.
        if (std::sscanf(line.c_str(), "%ld,%ld,%7s", &pts, &pos, flags) == 3 && flags[0] == 'K')
            probed.emplace_back(pts, pos / 192);
    }
    std::string metadataPath = folder + "/00000-metadata.xml";
    std::string metadata = readFile(metadataPath);
    std::regex keyframe("<keyframe pts=\"(\\d+)\" pkt=\"(\\d+)\" srcpkt=\"(\\d+)\" dstpacket=\"(\\d+)\"");
    std::vector<std::pair<long, long>> listed;
    for (auto it = std::sregex_iterator(metadata.begin(), metadata.end(), keyframe); it != std::sregex_iterator(); ++it) {
        // Groups 1 and 3, pts and srcpkt, form the pair compared with ffprobe's; group 4 only has
        // to be positive.
        listed.emplace_back(std::stol((*it)[1]), std::stol((*it)[3]));
        EXPECT_GT(std::stol((*it)[4]), 0);
    }
    // Key frames fall on pictures 0, 6, 12, 18 and 24.
    EXPECT_EQ(5u, listed.size()) << "25 pictures with a GOP of 6";
    EXPECT_EQ(probed, listed);

    EXPECT_EQ(0, kvrtest::run("xmllint --noout '" + metadataPath + "'"));
    struct Value {
        const char *key;
        long expected;
    } values[] = {{"height_0", 144}, {"width_0", 176},      {"framerate_num", 25},
                  {"framerate_den", 1}, {"channel_0", 2},   {"samplerate_0", 48000},
                  {"ts_recording_rate", 6000000},
                  {"number_of_stream_packets_0", long(bytes.size() / 192)}};
    // The closing quote is part of the searched text, so an expected 25 is not satisfied by 250.
    for (const Value &v : values)
        EXPECT_NE(std::string::npos,
                  metadata.find("key=\"" + std::string(v.key) + "\" val=\"" + std::to_string(v.expected) + "\""))
            << v.key;
    std::smatch last;
    ASSERT_TRUE(std::regex_search(metadata, last, std::regex("key=\"last_pts\" val=\"(\\d+)\"")));
    // In 90 kHz ticks, 600 s are 54000000 and 25 pictures of 3600 ticks are 90000. The value is
    // therefore the end of the last picture; its start would be 54086400.
    EXPECT_EQ(54000000 + 90000, std::stol(last[1])) << "25 pictures of 1/25 s after the 600 s start";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace m2ts_mux_node_test
