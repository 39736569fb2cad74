// Productions through the "tlm_ffmpeg05" module, judged by ffprobe and ffmpeg.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/production_graph.h"
#include "platform/kvr/support/program_stream.h"
#include "platform/kvr/support/test_sources.h"
#include "support/cpu_affinity.h"

namespace {

using kvrtest::logText;

class FfmpegProductionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_ffmpeg05.dll")) << logText(m_context);
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_m2tsmux.dll")) << logText(m_context);
        kvrtest::registerSources(m_context, &m_source);
        m_folder = kvrtest::tempFolder();
    }
    void TearDown() override {
        kvr_destroy(m_context);
        std::filesystem::remove_all(m_folder);
    }
    bool produce(const kvrtest::ProductionSettings &s) {
        kvr_graph g = kvrtest::buildProduction(m_context, s);
        if (!g)
            return false;
        bool ok = kvrtest::runGraph(g);
        if (!ok) {
            kvr_string xml = kvr_graphToXMLString(g);
            ADD_FAILURE() << logText(m_context) << kvr_stringGetValue(xml);
            kvr_release(xml);
        }
        kvr_release(g);
        return ok;
    }
    /// The default settings in `format` into `file` of the test's folder.
    kvrtest::ProductionSettings formatInto(const char *format, const char *file) const {
        kvrtest::ProductionSettings s;
        s.format = format;
        s.output = m_folder + "/" + file;
        return s;
    }

    kvr_context m_context = nullptr;
    kvrtest::SourceSettings m_source;
    std::string m_folder;
};

TEST_F(FfmpegProductionTest, EachFormatGivesAPlayableFileWithTheExpectedStreams) {
    struct Case {
        const char *format, *file, *video, *audio, *container;
    } cases[] = {
        {"mux.mpeg1", "a.mpg", "mpeg1video", "mp2", "mpeg"},
        {"mux.mpeg2", "b.mpg", "mpeg2video", "mp2", "mpeg"},
        {"mux.mpeg2.ac3", "c.vob", "mpeg2video", "ac3", "mpeg"},
        {"mux.avi", "d.avi", "mpeg4", "mp3", "avi"},
        {"mux.m2ts.mpeg2.lpcm", "e.m2ts", "mpeg2video", "pcm_bluray", "mpegts"},
        {"mux.m2ts.h264.lpcm", "f.m2ts", "h264", "pcm_bluray", "mpegts"},
    };
    // 30 generated pictures at 30/s become 25 pictures at 25/s; 160x120 fits 176x144 with borders.
    m_source.width = 160;
    m_source.height = 120;
    m_source.fpsNum = 30;
    m_source.frames = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const kvrtest::ProductionSettings s = formatInto(c.format, c.file);
        ASSERT_TRUE(produce(s));
        // By kind: a DVD program stream also carries its navigation packets.
        auto p =
            kvrtest::probe(s.output, "-count_frames -show_streams -show_format -select_streams v");
        EXPECT_EQ(c.container, p["format.format_name"].substr(0, std::string(c.container).size()));
        EXPECT_EQ(c.video, p["streams.stream.0.codec_name"]);
        EXPECT_EQ("176", p["streams.stream.0.width"]);
        EXPECT_EQ("144", p["streams.stream.0.height"]);
        EXPECT_EQ("25/1", p["streams.stream.0.r_frame_rate"]);
        EXPECT_EQ("25", p["streams.stream.0.nb_read_frames"]);
        auto a = kvrtest::probe(s.output, "-show_streams -select_streams a");
        EXPECT_EQ(c.audio, a["streams.stream.0.codec_name"]);
        EXPECT_EQ("48000", a["streams.stream.0.sample_rate"]);
        EXPECT_EQ("2", a["streams.stream.0.channels"]);
        double duration = std::atof(p["format.duration"].c_str());
        EXPECT_NEAR(1.0, duration, 0.15);
        EXPECT_EQ("", kvrtest::decodeErrors(s.output));
    }
}

TEST_F(FfmpegProductionTest, ProgramStreamsDeliverEveryPictureBeforeItsDecodingTime) {
    // A DVD-like stream and an MPEG-1 system stream with bit rates that vary up to a maximum.
    struct Case {
        const char *format;
        int width, height, bitrate, maxBitrate, vbvBufferSize;
    } cases[] = {
        {"mux.mpeg2", 720, 576, 6000000, 9800000, 1835008},
        {"mux.mpeg1", 352, 288, 1150000, 1800000, 327680},
    };
    m_source.frames = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        m_source.width = c.width;
        m_source.height = c.height;
        kvrtest::ProductionSettings s;
        s.format = c.format;
        s.output = m_folder + "/" + c.format + ".mpg";
        s.width = c.width;
        s.height = c.height;
        s.bitrate = c.bitrate;
        s.maxBitrate = c.maxBitrate;
        s.vbvBufferSize = c.vbvBufferSize;
        s.audioBitrate = 224000;
        ::testing::internal::CaptureStderr();
        bool produced = produce(s);
        std::string muxerWarnings = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(produced);
        EXPECT_EQ("", muxerWarnings);

        kvrtest::ProgramStream ps = kvrtest::readProgramStream(s.output);
        EXPECT_EQ("", ps.error);
        EXPECT_EQ(std::string(c.format) == "mux.mpeg2", ps.mpeg2);
        ASSERT_FALSE(ps.muxRates.empty());
        // Pack and PES headers take about 2 % of each 2048-byte pack.
        double needed = (c.maxBitrate + s.audioBitrate) * 1.02;
        for (int64_t rate : ps.muxRates)
            ASSERT_GE(double(rate), needed);
        int videoPackets = 0;
        for (const kvrtest::PesPacket &p : ps.packets) {
            if ((p.streamId & 0xF0) != 0xE0 || p.dts < 0)
                continue;
            ++videoPackets;
            EXPECT_LE(p.scr, p.dts) << "a video packet arrives after its decoding time";
        }
        EXPECT_GT(videoPackets, 20);

        std::string out;
        EXPECT_EQ(0, kvrtest::run("ffmpeg -nostdin -v warning -i '" + s.output + "' -f null - 2>&1", &out));
        // FFmpeg notes it of every DVD program stream (its own DVD target's too): the
        // navigation packets carry no time.
        std::istringstream lines(out);
        out.clear();
        for (std::string line; std::getline(lines, line);)
            if (line.find("start time for stream 0 is not set in estimate_timings_from_pts") ==
                std::string::npos)
                out += line + "\n";
        EXPECT_EQ("", out);
    }
}

TEST_F(FfmpegProductionTest, VideoOnlyProductionHasOneStream) {
    kvrtest::ProductionSettings s;
    s.output = m_folder + "/video.mpg";
    s.audio = false;
    s.bFrames = 2;
    ASSERT_TRUE(produce(s));
    auto p = kvrtest::probe(s.output, "-count_frames -show_streams -select_streams v");
    EXPECT_EQ("25", p["streams.stream.0.nb_read_frames"]);
    EXPECT_EQ("", kvrtest::probe(s.output, "-show_streams -select_streams a")
                      ["streams.stream.0.codec_name"]);
    EXPECT_EQ("", kvrtest::decodeErrors(s.output));
}

/// KVR_ENCODER_INPUT_COPY naming a file while it lives.
struct SEncoderInputCopy {
    explicit SEncoderInputCopy(const std::string& path) {
        setenv("KVR_ENCODER_INPUT_COPY", path.c_str(), 1);
    }
    ~SEncoderInputCopy() { unsetenv("KVR_ENCODER_INPUT_COPY"); }
};

// The benchmark measures an encoder alone on a copy of what the production's encoder took.
TEST_F(FfmpegProductionTest, TheEncoderInputCopyHoldsEveryPictureTheEncoderTook) {
    kvrtest::ProductionSettings s = formatInto("mux.m2ts.h264.lpcm", "copied.m2ts");
    s.bitrate = 4000000;
    const std::string copy = m_folder + "/input.yuv";
    {
        SEncoderInputCopy copying(copy);
        ASSERT_TRUE(produce(s));
    }
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(25u * 176 * 144 * 3 / 2, std::filesystem::file_size(copy));
    EXPECT_GT(kvrtest::psnrAgainstRaw(s.output, copy, 176, 144), 35);

    // A copy that cannot be written fails the production with the reason.
    SEncoderInputCopy copying(m_folder + "/no/such/folder/input.yuv");
    s.output = m_folder + "/uncopied.m2ts";
    kvr_graph g = kvrtest::buildProduction(m_context, s);
    ASSERT_NE(nullptr, g);
    EXPECT_FALSE(kvrtest::runGraph(g));
    kvr_release(g);
    EXPECT_NE(std::string::npos, logText(m_context).find("cannot write the encoder's input"))
        << logText(m_context);
}

TEST_F(FfmpegProductionTest, TwoPassWritesThenUsesItsStatsFile) {
    kvrtest::ProductionSettings s;
    s.output = m_folder + "/twopass.mpg";
    s.statsUri = "file://" + m_folder + "/twopass.mpg.video.firstpass";
    s.firstPassUri = "file://" + m_folder + "/twopass.mpg.video.first";
    s.pass = 1;
    ASSERT_TRUE(produce(s));
    std::string stats = m_folder + "/twopass.mpg.video.firstpass";
    ASSERT_TRUE(std::filesystem::exists(stats));
    EXPECT_GT(std::filesystem::file_size(stats), 100u);
    EXPECT_GT(std::filesystem::file_size(m_folder + "/twopass.mpg.video.first"), 1000u);

    s.pass = 2;
    ASSERT_TRUE(produce(s));
    EXPECT_EQ("25", kvrtest::probe(s.output, "-count_frames -show_streams -select_streams v")
                        ["streams.stream.0.nb_read_frames"]);
    EXPECT_EQ("", kvrtest::decodeErrors(s.output));

    // The second pass depends on the stats. It reads them at its first picture, since its
    // first pass may be a graph built beside it that has not run yet; without them the run
    // fails with the reason.
    std::filesystem::remove(stats);
    s.output = m_folder + "/nostats.mpg";
    kvr_graph g = kvrtest::buildProduction(m_context, s);
    ASSERT_NE(nullptr, g);
    EXPECT_FALSE(kvrtest::runGraph(g));
    kvr_release(g);
    EXPECT_NE(std::string::npos, logText(m_context).find("cannot read the two-pass stats file")) << logText(m_context);
}

TEST_F(FfmpegProductionTest, BadSettingsFailWithTheReasonInLogAndStatus) {
    kvrtest::ProductionSettings s;
    s.output = m_folder + "/missing/folder/out.mpg";
    kvr_graph g = kvrtest::buildProduction(m_context, s);
    ASSERT_NE(nullptr, g);
    EXPECT_FALSE(kvrtest::runGraph(g));
    EXPECT_NE(std::string::npos, logText(m_context).find("cannot open output file")) << logText(m_context);
    kvr_table status = kvr_graphGetStatusTable(g);
    kvr_string text = kvr_tableToXMLString(m_context, status);
    EXPECT_NE(std::string::npos, std::string(kvr_stringGetValue(text)).find("No such file or directory"));
    kvr_release(text);
    kvr_release(status);
    kvr_release(g);

    // An unknown format is refused when the muxer gets its command.
    g = kvr_newGraph(m_context, 0);
    kvr_id muxer = kvr_graphDirectCreateNode(g, "ffmpeg05.muxxer", nullptr);
    kvr_table command = kvr_newTable(m_context);
    kvr_tableSetString(command, "format", "mux.nothing");
    kvr_tableSetString(command, "uri", "file:///tmp/x.mpg");
    kvr_id node = kvr_graphAddNewStaticCommandNode(g, "read", command, "command::muxxer.properties", nullptr);
    kvr_release(command);
    EXPECT_EQ(0, kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.commandin"),
                                           kvr_graphFindNodePort(g, node, "command::muxxer.properties")));
    EXPECT_NE(std::string::npos, logText(m_context).find("unknown container format: mux.nothing"));
    kvr_release(g);
}

TEST_F(FfmpegProductionTest, VideoEncodersUseTheProcessorsOfTheAffinityMask) {
    // As under "taskset -c 0,1": the machine's other processors do not count.
    // MPEG-2 cuts its pictures into slices, one per processor; x264 takes its own choice of
    // frame threads, one and a half per processor, as it writes into its stream.
    lumi_test::CNarrowedAffinity two(2);
    ASSERT_TRUE(two.applied()) << "the tests need two processors";
    struct Case {
        const char *format, *file, *logged, *inStream;
    } cases[] = {
        {"mux.mpeg2", "two.mpg", "ffmpeg05.encoder: mpeg2video with 2 threads", nullptr},
        {"mux.m2ts.h264.lpcm", "two.m2ts", "ffmpeg05.encoder: libx264 with 3 threads", " threads=3 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const kvrtest::ProductionSettings s = formatInto(c.format, c.file);
        ASSERT_TRUE(produce(s));
        EXPECT_NE(std::string::npos, logText(m_context).find(c.logged)) << logText(m_context);
        if (c.inStream) {
            std::ifstream in(s.output, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(std::string::npos, bytes.find(c.inStream));
        }
    }
}

}  // namespace

namespace {

/// A first pass into its file writer, then the second pass into the container.
bool produceTwoPasses(kvr_context context, kvrtest::ProductionSettings s, const std::string &folder) {
    s.statsUri = "file://" + folder + "/video.firstpass";
    s.firstPassUri = "file://" + folder + "/video.first";
    s.pass = 1;
    kvr_graph g = kvrtest::buildProduction(context, s);
    if (!g || !kvrtest::runGraph(g)) {
        ADD_FAILURE() << "first pass: " << logText(context);
        if (g)
            kvr_release(g);
        return false;
    }
    kvr_release(g);
    s.pass = 2;
    g = kvrtest::buildProduction(context, s);
    if (!g)
        return false;
    bool ok = kvrtest::runGraph(g);
    kvr_release(g);
    return ok;
}

}  // namespace

TEST_F(FfmpegProductionTest, FileFormatsWithBFramesAndRateBoundsDecodeCleanly) {
    // The settings the file formats get: two B-frames, quantizers 5..16, a rate between 70 %
    // and 200 % of the mean, two passes. A still picture leaves the B-frames nearly empty,
    // which is where an encoder pads up to the minimum rate.
    struct Case {
        const char *format, *file;
        int vbvBufferSize;
    } cases[] = {
        {"mux.avi", "bframes.avi", 327680},  // small enough to fill within the show
        {"mux.mpeg2.ac3", "bframes.vob", 1835008},
    };
    m_source.still = true;
    m_source.width = 352;
    m_source.height = 288;
    m_source.frames = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        kvrtest::ProductionSettings s;
        s.format = c.format;
        s.output = m_folder + "/" + c.file;
        s.width = 352;
        s.height = 288;
        s.bitrate = 614400;
        s.minBitrate = 430080;
        s.maxBitrate = 1228800;
        s.vbvBufferSize = c.vbvBufferSize;
        s.bFrames = 2;
        s.qMin = 5;
        s.qMax = 16;
        ASSERT_TRUE(produceTwoPasses(m_context, s, m_folder)) << logText(m_context);
        EXPECT_EQ("50", kvrtest::probe(s.output, "-count_frames -show_streams -select_streams v")
                            ["streams.stream.0.nb_read_frames"]);
        EXPECT_EQ("", kvrtest::decodeErrors(s.output));
    }
}

TEST_F(FfmpegProductionTest, SecondPassRefusingItsBitRateFailsWithTheReason) {
    // A rate the first pass's statistics cannot reach within the quantizer bounds, even
    // raised step by step as far as the second pass tries: the run fails with a reason and
    // the process lives on (FFmpeg's encoder corrupts its heap here).
    m_source.width = 352;
    m_source.height = 288;
    m_source.frames = 25;
    kvrtest::ProductionSettings s;
    s.format = "mux.mpeg2";
    s.output = m_folder + "/low.mpg";
    s.width = 352;
    s.height = 288;
    s.bitrate = 2000;
    s.qMin = 5;
    s.qMax = 16;
    EXPECT_FALSE(produceTwoPasses(m_context, s, m_folder));
    const std::string log = logText(m_context);
    EXPECT_NE(std::string::npos, log.find("cannot open encoder mpeg2video:")) << log;
    EXPECT_NE(std::string::npos, log.find("bitrate too low")) << log;
}
