// Engine nodes in a framework graph: a sink sees exact frame and sample counts and one end
// of stream; a description that does not parse or lasts no or an absurd time gives port 0;
// a bad or damaged picture fails the step; the first picture is read before the graph runs;
// an encoder taking yuv420p of the node's size gets the converter's bytes from the drawing;
// the render threads follow the affinity mask.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "support/cpu_affinity.h"

using namespace quorvanetest;

namespace {

/// A frame as the converter turned it into yuv420p: its Y, U and V lines one after the other.
std::vector<uint8_t> yuv420Lines(const Frame& frame) {
    const int w = frame.width, h = frame.height, cw = (w + 1) / 2, ch = (h + 1) / 2;
    std::vector<uint8_t> lines(size_t(w) * h + 2 * size_t(cw) * ch);
    kvr::nodekit::VideoPlanes from, to;
    from.format = AV_PIX_FMT_BGR0;
    from.width = to.width = w;
    from.height = to.height = h;
    from.data[0] = const_cast<uint8_t*>(frame.bytes.data());
    from.linesize[0] = w * 4;
    to.format = AV_PIX_FMT_YUV420P;
    to.data[0] = lines.data();
    to.data[1] = to.data[0] + size_t(w) * h;
    to.data[2] = to.data[1] + size_t(cw) * ch;
    to.linesize[0] = w;
    to.linesize[1] = to.linesize[2] = cw;
    kvr::nodekit::convertBgrxToYuv420(from, to, 0, h);
    return lines;
}

/// A show of `length` seconds: a panning photo, then a still one after the half-second
/// transition of that name.
std::string twoPhotoShow(double length, const std::string& transition) {
    const std::string dir = tempFolder();
    const std::string first = dir + "/first.ppm", second = dir + "/second.ppm";
    writePpm(first, 96, 64, [](int x, int y) { return Rgb{x * 2, y * 3, 40}; });
    writePpm(second, 64, 96, [](int x, int y) { return Rgb{200, x * 3, y * 2}; });
    const double start[3] = {-0.1, 0.05, 0.0}, end[3] = {0.1, -0.05, 0.2};
    const double change = length - 1.5;
    return videoInfile(
        length,
        track(0, change + 0.5, 0, pictureFilter(first, change + 0.5, "#000000", 0, start, end)) +
            track(change, 1.5, 0, pictureFilter(second, 1.5, "#203040")) +
            track(change, 0.5, 5, filter("transitions/" + transition, 0.5)));
}

class EngineNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        kvrtest::registerSink(m_context, &m_sink);
        m_graph = kvr_newGraph(m_context, 0);
    }
    void TearDown() override {
        kvr_release(m_graph);
        kvr_destroy(m_context);
    }
    /// The node's output port (0 when refused); releases the node object.
    kvr_id animationPort(const std::string& infile, int w, int h, int num, int den) {
        quorvane_animation_node_params p = paramsOf(infile, w, h, num, den);
        p.baseUri = "file:///C:/";
        return animationNodePort(m_graph, p);
    }
    kvr_id audioPort(const std::string& infile, int rate) {
        quorvane_node_context nc{nullptr, m_graph, nullptr};
        quorvane_audio_node_params p{rate, 192000, infile.c_str(), "C:\\"};
        quorvane_node* node = MovieDisc_getAudioKVRNode(&nc, &p);
        EXPECT_NE(nullptr, node);
        kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
        if (node)
            node->vtbl->release(node);
        return port;
    }
    /// A fresh graph and sink record.
    void startOver() {
        kvr_release(m_graph);
        m_graph = kvr_newGraph(m_context, 0);
        m_sink = kvrtest::SinkRecord{};
    }
    /// The sink takes yuv420p of this size, as an encoder does, and keeps the pictures.
    void askForYuv420(int width, int height) {
        m_sink.format = "yuv420p";
        m_sink.width = width;
        m_sink.height = height;
        m_sink.keepingYuv = true;
    }
    bool runInto(kvr_id port) {
        kvr_id sink = kvrtest::nodePort(m_graph, "testsink", "testsink.in");
        EXPECT_EQ(1, kvr_graphCreateConnection(m_graph, port, sink));
        return kvrtest::runGraph(m_graph, 10000);
    }

    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    kvrtest::SinkRecord m_sink;
};

TEST_F(EngineNodeTest, PictureNodeSendsEveryFrameThenOneEndOfStream) {
    // 2.5 s at 30000/1001: round(74.925) = 75 frames.
    kvr_id port = animationPort(videoInfile(2.5, track(0, 2.5, 0, blank(2.5, "#102030"))), 32, 18,
                                30000, 1001);
    ASSERT_NE(0u, port);
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    ASSERT_EQ(75u, m_sink.times.size());
    EXPECT_TRUE(m_sink.endOfStream);
    EXPECT_DOUBLE_EQ(74 * 1001.0 / 30000, m_sink.times.back());
    EXPECT_EQ("rgb.interleaved", m_sink.formats[0]);
    EXPECT_EQ(32, m_sink.widths[0]);
    EXPECT_EQ(int64_t(75) * 32 * 18 * 4, m_sink.bytes);
}

TEST_F(EngineNodeTest, PictureNodeFramesAreTheRenderersInOrder) {
    // Frames drawn ahead of the graph come out as the renderer draws them one by one: a
    // panning picture, a still one (copied frames) and a crossfade between them.
    const std::string infile = twoPhotoShow(3, "transition_crossfade.seq");
    const uint64_t drawn = hashFrames(renderAll(infile, 48, 32));
    m_sink.hashing = true;
    kvr_id port = animationPort(infile, 48, 32, 25, 1);
    ASSERT_NE(0u, port);
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    ASSERT_EQ(75u, m_sink.times.size());
    for (size_t i = 0; i < m_sink.times.size(); ++i)
        ASSERT_DOUBLE_EQ(double(i) / 25, m_sink.times[i]) << i;
    EXPECT_EQ(drawn, m_sink.hash);
}

TEST_F(EngineNodeTest, PictureNodeSendsEveryFrameOfDearShowsInOrder) {
    // Shows whose frames the drawing ahead falls behind on: only 3-D transitions, a clip
    // of 60 pictures a second, a hundred photos of half a second each.
    const std::string dir = tempFolder();
    const std::string a = dir + "/a.ppm", b = dir + "/b.ppm", clip = dir + "/clip.mkv";
    writePpm(a, 96, 64, [](int x, int y) { return Rgb{x * 2, y * 3, 40}; });
    writePpm(b, 64, 96, [](int x, int y) { return Rgb{200, x * 3, y * 2}; });
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=320x180:r=60:d=2 -c:v "
                     "ffv1 -pix_fmt yuv420p " +
                     clip));
    const char* const turns[] = {"transition_cube3d.seq", "transition_flip3d.seq",
                                 "transition_page3d.seq"};
    std::string turning, photos;
    for (int i = 0; i < 6; ++i) {
        turning += track(i * 0.5, 1, 0, pictureFilter(i % 2 ? b : a, 1, "#203040"));
        if (i > 0)
            turning +=
                track(i * 0.5, 0.5, 5, filter(std::string("transitions/") + turns[i % 3], 0.5));
    }
    for (int i = 0; i < 100; ++i)
        photos += track(i * 0.5, 0.5, 0, pictureFilter(i % 3 ? a : b, 0.5));
    const std::string video = "<video duration=\"2\" starttime=\"0\" src=\"" + clip +
                              "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    const struct {
        const char* name;
        std::string infile;
        size_t frames;
    } shows[] = {
        {"3-D transitions only", videoInfile(3.5, turning), 88},
        {"a 60/s clip", videoInfile(2, track(0, 2, 0, video)), 50},
        {"100 photos of 0.5 s", videoInfile(50, photos), 1250},
    };
    for (const auto& show : shows) {
        SCOPED_TRACE(show.name);
        for (const bool yuv : {false, true}) {
            SCOPED_TRACE(yuv ? "to an encoder of yuv420p" : "as B,G,R,X");
            // yuv420p travels where its frames take fewer pages than B,G,R,X ones.
            const int width = yuv ? 776 : 48, height = yuv ? 720 : 32;
            const std::vector<Frame> drawn = renderAll(show.infile, width, height);
            startOver();
            m_sink.hashing = !yuv;
            if (yuv)
                askForYuv420(width, height);
            kvr_id port = animationPort(show.infile, width, height, 25, 1);
            ASSERT_NE(0u, port);
            ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
            ASSERT_EQ(show.frames, m_sink.times.size());
            for (size_t i = 0; i < m_sink.times.size(); ++i)
                ASSERT_DOUBLE_EQ(double(i) / 25, m_sink.times[i]) << i;
            if (!yuv) {
                EXPECT_EQ(hashFrames(drawn), m_sink.hash);
            }
            for (size_t i = 0; yuv && i < drawn.size(); ++i)
                ASSERT_EQ(yuv420Lines(drawn[i]), m_sink.yuvPictures.at(i)) << i;
        }
    }
}

TEST_F(EngineNodeTest, PictureNodeSendsYuv420pConvertedAsTheConverterDidToAnEncoderTakingIt) {
    // An encoder taking yuv420p of the node's size gets it from the drawing, the same bytes
    // the converter made of the renderer's frames (converted as they are painted or after),
    // a still photo's too where a blank hid it for a while; another size keeps B,G,R,X for
    // the resizer, and so does a size where both kinds of frame take one huge page.
    // 776 x 720 leaves room between lines and planes, and its yuv420p frames take half the
    // pages of B,G,R,X ones.
    const std::string photo = tempFolder() + "/still.ppm";
    writePpm(photo, 64, 48, [](int x, int y) { return Rgb{x * 4, 90, y * 5}; });
    const struct {
        const char* name;
        std::string infile;
    } shows[] = {
        {"a pan and a cube", twoPhotoShow(2, "transition_cube3d.seq")},
        {"a pan and a clock", twoPhotoShow(2, "transition_clock.seq")},
        {"a pan and a crossfade", twoPhotoShow(2, "transition_crossfade.seq")},
        {"a pan and a push", twoPhotoShow(2, "transition_push.seq")},
        {"a still photo hidden for a while",
         videoInfile(2, track(0, 2, 0, pictureFilter(photo, 2)) +
                            track(0.8, 0.4, 1, blank(0.4, "#ff0000")))},
    };
    const int width = 776, height = 720;
    for (const auto& show : shows) {
        SCOPED_TRACE(show.name);
        const std::vector<Frame> drawn = renderAll(show.infile, width, height);
        ASSERT_EQ(50u, drawn.size());
        startOver();
        askForYuv420(width, height);
        kvr_id port = animationPort(show.infile, width, height, 25, 1);
        ASSERT_NE(0u, port);
        ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
        ASSERT_EQ(drawn.size(), m_sink.yuvPictures.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ("yuv420p", m_sink.formats[i]) << i;
            ASSERT_DOUBLE_EQ(double(i) / 25, m_sink.times[i]) << i;
            EXPECT_EQ(yuv420Lines(drawn[i]), m_sink.yuvPictures[i]) << "frame " << i;
        }
    }

    const struct {
        int nodeWidth, nodeHeight, encoderWidth, encoderHeight;
    } others[] = {{width, height, width * 2, height}, {720, 576, 720, 576}};
    for (const auto& other : others) {
        SCOPED_TRACE(std::to_string(other.encoderWidth) + "x" +
                     std::to_string(other.encoderHeight));
        startOver();
        askForYuv420(other.encoderWidth, other.encoderHeight);
        kvr_id port = animationPort(shows[0].infile, other.nodeWidth, other.nodeHeight, 25, 1);
        ASSERT_NE(0u, port);
        ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
        ASSERT_EQ(50u, m_sink.formats.size());
        EXPECT_EQ("rgb.interleaved", m_sink.formats.back());
        EXPECT_EQ(int64_t(50) * other.nodeWidth * other.nodeHeight * 4, m_sink.bytes);
    }
}

TEST_F(EngineNodeTest, PictureNodeReadsItsFirstPictureBeforeTheGraphRuns) {
    // A production prepares its graph and measures its sound's loudness before the first
    // frame: the first photo is decoded meanwhile. Gone from the disk once read, it still
    // shows when the graph runs.
    const std::string dir = tempFolder();
    const std::string ppm = dir + "/first.ppm", jpeg = dir + "/first.jpg";
    writePpm(ppm, 96, 64, [](int x, int y) { return Rgb{x * 2, y * 3, 40}; });
    ASSERT_EQ(0, run("ffmpeg -loglevel error -y -i " + ppm + " -q:v 2 " + jpeg));
    const std::string infile = videoInfile(1, track(0, 1, 0, pictureFilter(jpeg, 1)));
    const uint64_t drawn = hashFrames(renderAll(infile, 48, 32));
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, jpeg.c_str(), IN_CLOSE_NOWRITE), 0);
    m_sink.hashing = true;
    kvr_id port = animationPort(infile, 48, 32, 25, 1);
    ASSERT_NE(0u, port);
    pollfd read{watch, POLLIN, 0};
    const int closed = poll(&read, 1, 30000);  // the decoder closes the file when done
    close(watch);
    ASSERT_EQ(1, closed) << "the first picture was not read before the graph ran";
    ASSERT_EQ(0, std::remove(jpeg.c_str()));
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    EXPECT_EQ(drawn, m_sink.hash);
}

TEST_F(EngineNodeTest, SoundNodeSendsEverySampleInTwentyFifthsOfASecond) {
    std::string infile = "<infile><audiotracklist duration=\"1.01\" id=\"a\"/></infile>";
    kvr_id port = audioPort(infile, 44100);
    ASSERT_NE(0u, port);
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    // round(1.01 * 44100) = 44541 frames: 25 blocks of 1764 and one of 441.
    ASSERT_EQ(26u, m_sink.times.size());
    EXPECT_TRUE(m_sink.endOfStream);
    EXPECT_EQ(44541 * 4, m_sink.bytes);
    EXPECT_DOUBLE_EQ(25 * 1764 / 44100.0, m_sink.times.back());
}

TEST_F(EngineNodeTest, UnparsableDescriptionGivesPortZeroAndTheLastError) {
    for (const std::string& bad :
         {std::string("<infile><videotracklist"), std::string("<infile>\xC3</infile>"),
          std::string(
              "<infile><videotracklist><track><bogus/></track></videotracklist></infile>")}) {
        EXPECT_EQ(0u, animationPort(bad, 32, 18, 25, 1)) << bad;
        EXPECT_NE("", lastErrorText()) << bad;
    }
}

TEST_F(EngineNodeTest, UnreadablePictureFailsTheWorkStepNamingTheFile) {
    std::string dir = tempFolder();
    std::string pic = dir + "/broken.jpg";
    FILE* f = std::fopen(pic.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("\xFF\xD8\xFF\xE0 not a jpeg", f);
    std::fclose(f);
    kvr_id port =
        animationPort(videoInfile(1, track(0, 1, 0, pictureFilter(pic, 1))), 32, 18, 25, 1);
    ASSERT_NE(0u, port);
    EXPECT_FALSE(runInto(port));
    EXPECT_NE(std::string::npos, kvrtest::logText(m_context).find(pic));
    EXPECT_NE(std::string::npos, lastErrorText().find(pic));
}

TEST_F(EngineNodeTest, LengthsAProductionCannotHaveAreRefusedWithTheirCause) {
    const std::string item = blank(5, "#FF0000");
    const struct {
        std::string infile;
        const char* cause;  // empty: accepted
    } cases[] = {
        {videoInfile(0, track(0, 5, 0, item)),
         "video track list lasts 0 seconds; a production needs a length above zero"},
        {videoInfile(-5, track(0, 5, 0, item)),
         "video track list lasts -5 seconds; a length cannot be negative"},
        {videoInfile(1e9, track(0, 5, 0, item)),
         "video track list lasts 1e+09 seconds; a production lasts at most 24 hours"},
        {videoInfile(5, track(0, 1e9, 0, item)),
         "a track of the video track list lasts 1e+09 seconds"},
        {videoInfile(5, track(0, 5, 0, blank(1e9, "#FF0000"))),
         "an item of the video track list lasts 1e+09 seconds"},
        {"<infile><videotracklist duration=\"nan\"/></infile>",
         "lasts nan seconds, which is no length"},
        {videoInfile(86400, track(0, 5, 0, item)), ""},
        {videoInfile(5, track(0, 5, 0, blank(-1, "#000000"))), ""},  // a black frame of -1: none
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const kvr_id port = animationPort(cases[i].infile, 16, 9, 25, 1);
        if (*cases[i].cause == '\0') {
            EXPECT_NE(0u, port);
            continue;
        }
        EXPECT_EQ(0u, port);
        EXPECT_NE(std::string::npos, lastErrorText().find(cases[i].cause)) << lastErrorText();
    }
    // Sound may be empty (a movie without it), never negative or absurd.
    EXPECT_NE(0u, audioPort("<infile><audiotracklist duration=\"0\"/></infile>", 48000));
    EXPECT_EQ(0u, audioPort("<infile><audiotracklist duration=\"1e9\"/></infile>", 48000));
    EXPECT_NE(std::string::npos, lastErrorText().find("audio track list lasts 1e+09 seconds"));
    EXPECT_EQ(0u, audioPort("<infile><audiotracklist duration=\"-1\"/></infile>", 48000));
}

TEST_F(EngineNodeTest, ACutPhotoFailsTheStepNamingTheFileAndTheCause) {
    const std::string dir = tempFolder();
    const std::string whole = dir + "/whole.jpg", cut = dir + "/cut.jpg";
    ASSERT_EQ(0, run("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=320x240 -frames:v 1 '" +
                     whole + "'"));
    // The first 40 % of its bytes, as a copy broken off.
    std::filesystem::copy_file(whole, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) * 4 / 10);
    kvr_id port =
        animationPort(videoInfile(0.2, track(0, 0.2, 0, pictureFilter(cut, 0.2))), 32, 18, 25, 1);
    ASSERT_NE(0u, port);
    EXPECT_FALSE(runInto(port));
    EXPECT_NE(std::string::npos, lastErrorText().find(cut)) << lastErrorText();
    EXPECT_NE(std::string::npos, lastErrorText().find("Premature end of JPEG file"))
        << lastErrorText();
    EXPECT_TRUE(m_sink.times.empty());
}

TEST(RenderThreadsTest, FollowTheAffinityMask) {
    // As under "taskset -c 0,1": two processors, two render threads.
    lumi_test::CNarrowedAffinity two(2);
    ASSERT_TRUE(two.applied()) << "the tests need two processors";
    EXPECT_EQ(2, quorvane_getRenderThreads());
    {
        lumi_test::CNarrowedAffinity one(1);
        EXPECT_EQ(1, quorvane_getRenderThreads());
    }
    EXPECT_EQ(2, quorvane_getRenderThreads());
    quorvane_setRenderThreads(3);  // a count set wins over the mask
    EXPECT_EQ(3, quorvane_getRenderThreads());
    quorvane_setRenderThreads(0);
}

TEST_F(EngineNodeTest, UnknownFilterIsLoggedAndLeftOut) {
    kvr_id port =
        animationPort(videoInfile(0.2, track(0, 0.2, 0, blank(0.2, "#FF0000")) +
                                           track(0, 0.2, 1, filter("filter/mystery.filter", 0.2))),
                      16, 9, 25, 1);
    ASSERT_TRUE(runInto(port));
    EXPECT_EQ(5u, m_sink.times.size());
    EXPECT_NE(std::string::npos, kvrtest::logText(m_context).find("mystery.filter"));
}

}  // namespace
