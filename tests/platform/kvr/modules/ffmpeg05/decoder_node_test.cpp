// Decoding graphs as the video frame grabber builds them: "command:read", the decoder,
// converters, frame-rate converter, resizer and a sink; clips made by ffmpeg.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/test_sources.h"

namespace decoder_node_test {
namespace {

using kvrtest::logText;

// The clip is made once for the suite because encoding is slow next to the tests; context and
// graph are new for each test. Tests that need another clip write it into the same folder.
class DecoderNodeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = kvrtest::tempFolder();
        // The spaces are there on purpose: the clip is addressed as a file URI with %20, and the
        // shell command needs its quotes.
        s_clip = s_folder + "/clip with space.avi";
        // 2 s test pattern at 25/s with a key frame every 10 pictures, and a 440 Hz tone.
        ASSERT_EQ(0, kvrtest::run("ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25 -f lavfi "
                                  "-i sine=frequency=440:sample_rate=44100 -t 2 -g 10 -c:v mpeg4 -c:a mp2 '" +
                                  s_clip + "'"));
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_ffmpeg05.dll"));
        m_video.format = "rgb.interleaved";
        // Half the clip's 160x120, so the resizer has real work to do. The rate equals the clip's
        // 25/s, so the frame-rate converter should neither drop nor repeat pictures.
        m_video.width = 80;
        m_video.height = 60;
        m_video.fpsNum = 25;
        m_audio.format = "pcm.interleaved";
        m_audio.sampleRate = 48000;
        m_audio.channels = 2;
        kvrtest::registerSink(m_context, &m_video, "dump");
        kvrtest::registerSink(m_context, &m_audio, "sound");
    }
    void TearDown() override {
        // The graph goes before the context it belongs to. A test that never built one passes null
        // here, which kvr_release accepts.
        kvr_release(m_graph);
        kvr_destroy(m_context);
    }

    /// The grabber's chain; false when a step is refused.
    bool build(const std::string &uri, bool audio) {
        m_graph = kvr_newGraph(m_context, 1);
        kvr_table params = kvr_newTable(m_context);
        kvr_tableSetString(params, "uri", uri.c_str());
        kvr_tableSetDouble(params, "wantvideo", 1.0);
        // The switches are stored as doubles, 1.0 for on and 0.0 for off.
        kvr_tableSetDouble(params, "wantaudio", audio ? 1.0 : 0.0);
        kvr_id command = kvr_graphAddNewStaticCommandNode(m_graph, "read", params, "command:read", nullptr);
        kvr_release(params);
        m_decoder = kvr_graphDirectCreateNodeInBox(m_graph, "ffmpeg05.decoder", nullptr);
        // This link is made before the decoder's video and audio ports are looked up further down.
        // A clip that cannot be opened has to end in false from this function.
        if (!kvr_graphCreateConnection(m_graph, kvr_graphFindNodePort(m_graph, m_decoder, "ffmpeg05.decoder.commandin"),
                                       kvr_graphFindNodePort(m_graph, command, "command:read")))
            return false;
        kvr_id resizer = kvr_graphDirectCreateNode(m_graph, "ffmpeg05.imageresizer", nullptr);
        m_frc = kvr_graphDirectCreateNode(m_graph, "framerateconvert", nullptr);
        kvr_id a = kvr_graphDirectCreateNode(m_graph, "ffmpeg05.imageconverter", nullptr);
        kvr_id b = kvr_graphDirectCreateNode(m_graph, "ffmpeg05.imageconverter", nullptr);
        kvr_id dump = kvr_graphDirectCreateNode(m_graph, "dump", nullptr);
        auto port = [&](kvr_id node, const char *name) { return kvr_graphFindNodePort(m_graph, node, name); };
        // The chain is linked from the sink back to the decoder, while pictures run decoder, b,
        // frame-rate converter, resizer, a, dump. The && stops at the first refusal, and the ports
        // of later links are then not even looked up.
        bool ok = kvr_graphCreateConnection(m_graph, port(a, "ffmpeg05.imageconvert.out"), port(dump, "dump.in")) &&
                  kvr_graphCreateConnection(m_graph, port(resizer, "ffmpeg05.imageresize.out"), port(a, "ffmpeg05.imageconvert.in")) &&
                  kvr_graphCreateConnection(m_graph, port(m_frc, "framerateconvert.out"), port(resizer, "ffmpeg05.imageresize.in")) &&
                  kvr_graphCreateConnection(m_graph, port(b, "ffmpeg05.imageconvert.out"), port(m_frc, "framerateconvert.in")) &&
                  kvr_graphCreateConnection(m_graph, port(m_decoder, "ffmpeg05.decoder.video.0"), port(b, "ffmpeg05.imageconvert.in"));
        // Sound is joined only to a complete picture chain, and without audio the decoder's sound
        // port is left unconnected.
        if (ok && audio) {
            kvr_id conv = kvr_graphDirectCreateNode(m_graph, "ffmpeg05.audioconvert", nullptr);
            kvr_id sound = kvr_graphDirectCreateNode(m_graph, "sound", nullptr);
            ok = kvr_graphCreateConnection(m_graph, port(conv, "ffmpeg05.audioconvert.out"), port(sound, "sound.in")) &&
                 kvr_graphCreateConnection(m_graph, port(m_decoder, "ffmpeg05.decoder.audio.0"), port(conv, "ffmpeg05.audioconvert.in"));
        }
        return ok;
    }

    static std::string s_folder;
    static std::string s_clip;
    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    kvr_id m_decoder = 0;
    kvr_id m_frc = 0;
    kvrtest::SinkRecord m_video;
    kvrtest::SinkRecord m_audio;
};

std::string DecoderNodeTest::s_folder;
std::string DecoderNodeTest::s_clip;

TEST_F(DecoderNodeTest, YieldsPicturesAndSoundWithTheirTimesAndSeeks) {
    ASSERT_TRUE(build("file://" + std::string(s_folder) + "/clip%20with%20space.avi", true)) << logText(m_context);
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    // 2 s at 25 pictures per second; picture i is due at i * 0.04 s.
    ASSERT_EQ(50u, m_video.times.size());
    for (size_t i = 0; i < m_video.times.size(); ++i)
        EXPECT_NEAR(i * 0.04, m_video.times[i], 1e-6) << i;
    EXPECT_EQ(80, m_video.widths[0]);
    EXPECT_EQ(60, m_video.heights[0]);
    EXPECT_EQ("rgb.interleaved", m_video.formats[0]);
    EXPECT_TRUE(m_video.endOfStream);
    ASSERT_FALSE(m_audio.times.empty());
    // The tolerance is a little more than one mp2 frame: 1152 samples at 44100 Hz last about 0.026
    // s.
    EXPECT_NEAR(0.0, m_audio.times[0], 0.03);
    // Four bytes per sample pair, two channels of 16 bits, make 384000 bytes for 2 s. The
    // tolerance of 9600 bytes is 0.05 s of sound.
    EXPECT_NEAR(2.0 * 48000 * 4, double(m_audio.bytes), 48000 * 4 * 0.05) << "2 s resampled to 48 kHz stereo";
    EXPECT_EQ("pcm.interleaved", m_audio.formats[0]);

    // Seeking decodes from the key frame before the time and hands out the pictures from the
    // one showing at that time; the frame-rate converter starts a new grid.
    kvr_table command = kvr_newTable(m_context);
    kvr_tableSetString(command, "command", "skiptotime");
    kvr_tableSetDouble(command, "presentationtime", 1.0);
    // Both nodes need the command: the decoder to move in the clip, the frame-rate converter to
    // forget the times it has counted so far.
    EXPECT_EQ(1, kvr_graphDoNodeCommand(m_graph, m_decoder, command));
    EXPECT_EQ(1, kvr_graphDoNodeCommand(m_graph, m_frc, command));
    kvr_release(command);
    // The sink adds to its record, so without clearing it the second run's 25 times would follow
    // the first 50.
    m_video.times.clear();
    m_video.endOfStream = false;
    // The first run ended with the stream; the finished marks must be taken back before the graph
    // can run again.
    kvrtest::setAllFinished(m_graph, false);
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    // The pictures from 1.0 to 1.96 s are left. Decoding starts at the key frame at 0.8 s, and the
    // five pictures from 0.80 to 0.96 s are decoded but not handed out.
    ASSERT_EQ(25u, m_video.times.size());
    EXPECT_NEAR(1.0, m_video.times.front(), 1e-6) << "key frames every 0.4 s, skipped up to 1.0";
    EXPECT_NEAR(0.04, m_video.times[24] - m_video.times[23], 1e-6) << "one picture after the one before";
}

TEST_F(DecoderNodeTest, PicturesOfABFrameClipKeepRisingTimesToTheLast) {
    // AVI stores no presentation times: the pictures the decoder hands out when flushed have none.
    std::string clip = s_folder + "/bframes.avi";
    // With two B-frames between reference pictures, decoding order differs from showing order, and
    // the decoder still holds pictures back when the file ends.
    ASSERT_EQ(0, kvrtest::run("ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25 -t 2 -g 12 "
                              "-bf 2 -c:v mpeg4 '" + clip + "'"));
    m_graph = kvr_newGraph(m_context, 1);
    kvr_table params = kvr_newTable(m_context);
    kvr_tableSetString(params, "uri", clip.c_str());
    kvr_tableSetDouble(params, "wantaudio", 0.0);
    kvr_id command = kvr_graphAddNewStaticCommandNode(m_graph, "read", params, "command:read", nullptr);
    kvr_release(params);
    // The decoder feeds the sink directly. A frame-rate converter in between would put the times
    // on its own grid and hide a wrong one.
    m_decoder = kvr_graphDirectCreateNode(m_graph, "ffmpeg05.decoder", nullptr);
    m_video.format.clear();
    kvr_id dump = kvr_graphDirectCreateNode(m_graph, "dump", nullptr);
    ASSERT_EQ(1, kvr_graphCreateConnection(m_graph, kvr_graphFindNodePort(m_graph, command, "command:read"),
                                           kvr_graphFindNodePort(m_graph, m_decoder, "ffmpeg05.decoder.commandin")));
    ASSERT_EQ(1, kvr_graphCreateConnection(m_graph, kvr_graphFindNodePort(m_graph, m_decoder, "ffmpeg05.decoder.video.0"),
                                           kvr_graphFindNodePort(m_graph, dump, "dump.in")));
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    ASSERT_EQ(50u, m_video.times.size());
    // The comparison is strict, so a repeated time fails as well as one that goes back.
    for (size_t i = 1; i < m_video.times.size(); ++i)
        EXPECT_GT(m_video.times[i], m_video.times[i - 1]) << i;
    // The last two pictures are checked for their distance as well, since merely rising times
    // could still end in a jump.
    EXPECT_NEAR(0.04, m_video.times[49] - m_video.times[48], 1e-6) << "one picture after the one before";
}

TEST_F(DecoderNodeTest, UnreadableClipsAreRefusedWithTheReason) {
    std::string garbage = s_folder + "/garbage.avi";
    // The file exists and has content, so the refusal has to come from its bytes; the missing file
    // below is the other way to fail.
    std::ofstream(garbage) << std::string(4096, '\x5a');
    EXPECT_FALSE(build(garbage, false));
    EXPECT_NE(std::string::npos, logText(m_context).find("cannot open " + garbage)) << logText(m_context);
    // build() overwrites m_graph, so the first graph must be released here; TearDown releases the
    // second one.
    kvr_release(m_graph);
    EXPECT_FALSE(build(s_folder + "/missing.avi", false));
    // The system's own reason has to reach the log, not just the fact that opening failed.
    EXPECT_NE(std::string::npos, logText(m_context).find("No such file or directory"));
}

TEST_F(DecoderNodeTest, TruncatedClipEndsEarlyWithoutCrashing) {
    std::string cut = s_folder + "/cut.avi";
    std::string bytes;
    {
        std::ifstream in(s_clip, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before build() opens it. An AVI keeps its index after the picture data, so this half has
    // none.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    ASSERT_TRUE(build(cut, false)) << logText(m_context);
    // A clip that breaks off counts as a normal end of the run, not as an error.
    EXPECT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    // The bounds are wide because how many pictures fit into half the bytes depends on the
    // encoder. They only ask that some arrive and that not all 50 do.
    EXPECT_GT(m_video.times.size(), 5u);
    EXPECT_LT(m_video.times.size(), 50u);
}

}  // namespace
}  // namespace decoder_node_test
