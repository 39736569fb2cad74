// Tests of the status nodes in small graphs built by hand: a scripted source,
// the status node and a capturing sink.
#include "moviedisc/kvrstatus/kvr_status_node.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/kvr_status_node_audio.h"
#include "moviedisc/kvrstatus/kvr_status_node_rgb.h"
#include "moviedisc/support/graph_nodes.h"
#include "platform/kvr/support/test_sources.h"

namespace {

using namespace moviedisc::kvrstatus;

// Puts a status node between a scripted source and a capturing sink and checks both of its sides:
// frames go on to the sink as the same tables, while a listener is told their times and, at a
// limited rate, their pictures. The recording listener keeps what it hears for comparison after
// the run. The fixture supplies the node's ticks from a counter, so picture rates do not depend on
// the speed of the machine. A test queues frames, builds the graph around one node, runs it, and
// then compares the listener's records with the script and the capture.
class CRecordingListener : public peru::CObject, public virtual IProcessListener {
public:
    struct SPicture {
        int32_t width;
        int32_t height;
        uint8_t* pixels;
        int32_t lineDelta;
    };

    void onProgressTimestamp(kvr_node_s* node, double time) override {
        nodes.push_back(node);
        times.push_back(time);
    }
    void onProgressPicture(IImage* image) override {
        // The picture arrives as a general image, and its pixels can be reached only through the
        // RGB view. If there is none, the assertion leaves the method before the pointer is used.
        IRGBImage* rgb = findRGBImage(image);
        ASSERT_NE(nullptr, rgb);
        pictures.push_back(
            {rgb->getWidth(), rgb->getHeight(), rgb->getPixels(), rgb->getLineDelta()});
        // The last pixel in picture order, not in memory order. With a line delta of -32, an 8 by
        // 6 picture has it at -160 + 28 = -132 bytes from the first pixel.
        const uint8_t* last = rgb->getPixels() + (rgb->getHeight() - 1) * rgb->getLineDelta() +
                              (rgb->getWidth() - 1) * 4;
        // The colours are copied during the call, so the later checks need not read through a
        // pixel pointer after the run.
        firstAndLast.push_back({rgb->getPixels()[0], rgb->getPixels()[1], rgb->getPixels()[2],
                                last[0], last[1], last[2]});
        // Pairs the picture with the latest reported time, which works because a frame's time is
        // reported before its picture. A picture that came before any time would show up as -1.
        pictureTimes.push_back(times.empty() ? -1 : times.back());
    }
    // The count of reported times decides: with abortAfter at 2 this turns true once two times are
    // recorded, and it stays true. A negative value never aborts.
    bool isAborted() override { return abortAfter >= 0 && int(times.size()) >= abortAfter; }

    // One entry per reported time, at the same index as in times.
    std::vector<kvr_node_s*> nodes;
    std::vector<double> times;
    std::vector<SPicture> pictures;
    /// B, G, R of each picture's first and last pixel, taken when it came.
    std::vector<std::array<int, 6>> firstAndLast;
    std::vector<double> pictureTimes;
    int abortAfter = -1;
};

class CKVRStatusNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        nodetest::registerScriptedSource(m_context, "source", &m_script);
        nodetest::registerCapture(m_context, "sink", &m_capture);
        m_listener = peru::newObject<CRecordingListener>();
    }
    void TearDown() override {
        // The graph goes before the node it contains, and the context goes last.
        if (m_graph)
            kvr_release(m_graph);
        m_node = nullptr;
        kvr_destroy(m_context);
    }

    /// source -> status node -> sink; the node's ticks step by `tickStep` ms
    /// per frame.
    void build(peru::P<CKVRStatusNode> node, int64_t tickStep = 40) {
        // Formats, listener and tick source are all set before the node joins a graph, so that
        // they are in place when the ports are connected and the first frame arrives.
        m_node = node;
        m_node->describeFormats();
        m_node->setListener(m_listener.get());
        // Returns the counter as it was before the step: 100000 first, then 100040 with the
        // default step. The lambda changes a fixture member, so it must not be called after the
        // fixture is gone.
        m_node->setTickSourceForTesting(
            [this, tickStep] { return (m_tick += tickStep) - tickStep; });
        m_graph = kvr_newGraph(m_context, 0);
        // The source's id is kept because the sound test later asks this node's port what is
        // required downstream.
        m_sourceOut = nodetest::createAndFindPort(m_graph, "source", "source.out", &m_sourceId);
        // The port names are derived from the node's own name, as in "kvrstatus.0.in", so the same
        // code builds a graph for any status node.
        const std::string name = m_node->getName();
        ASSERT_TRUE(nodetest::connect(
            m_graph, m_sourceOut,
            nodetest::createAndFindPort(m_graph, name, name + ".in", &m_statusId)));
        ASSERT_TRUE(nodetest::connect(
            m_graph, kvr_graphFindNodePort(m_graph, m_statusId, (name + ".out").c_str()),
            nodetest::createAndFindPort(m_graph, "sink", "sink.in")));
    }
    void buildRGB(int64_t tickStep = 40, const char* name = "kvrstatus.0") {
        build(peru::newObject<CKVRStatusNodeRGB>(m_context, name), tickStep);
    }
    /// Drops the graph, the script and what was captured, for another graph.
    void startOver() {
        kvr_release(m_graph);
        m_graph = nullptr;
        m_node = nullptr;
        // The vectors hold bare handles, so each table has to be released before clear() forgets
        // it.
        for (kvr_table table : m_script.tables)
            kvr_release(table);
        m_script.tables.clear();
        for (kvr_table table : m_capture.tables)
            kvr_release(table);
        m_capture.tables.clear();
        // A fresh listener drops the old times and pictures and also resets abortAfter. Setting
        // the counter back gives each graph the same tick sequence.
        m_listener = peru::newObject<CRecordingListener>();
        m_tick = 100000;
    }
    /// `count` frames of width x height, 25 per second.
    void addFrames(int count, int width, int height) {
        // The frame times step by 0.04 s, which matches the default tick step of 40 ms, so media
        // time and ticks advance together.
        for (int i = 0; i < count; ++i)
            m_script.add(nodetest::newPictureFrame(m_context, width, height, i * 0.04));
    }

    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    nodetest::SScript m_script;
    nodetest::SCapture m_capture;
    peru::P<CRecordingListener> m_listener;
    peru::P<CKVRStatusNode> m_node;
    int64_t m_tick = 100000;
    kvr_id m_sourceId = 0;
    kvr_id m_sourceOut = 0;
    kvr_id m_statusId = 0;
};

TEST_F(CKVRStatusNodeTest, PassesFramesUnchangedAndUncopiedWithTheirTimes) {
    addFrames(3, 8, 6);
    buildRGB();
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);

    // The same tables, with the same blocks, then the end of the stream.
    ASSERT_EQ(4u, m_capture.tables.size());
    // Equal handles show that no table was copied. The data pointers are compared as well, since a
    // node could keep the table and still replace its block.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_script.tables[i], m_capture.tables[i]);
        void* sent = nullptr;
        void* received = nullptr;
        size_t size = 0;
        kvr_tableGetData(m_script.tables[i], "data", &sent, &size);
        kvr_tableGetData(m_capture.tables[i], "data", &received, &size);
        EXPECT_EQ(sent, received);
    }
    EXPECT_TRUE(m_capture.endOfStream);
    EXPECT_TRUE(kvr_nodeGetFinishedForNow(kvr_graphGetNode(m_graph, m_statusId)));

    // The end of the stream is reported to nobody.
    EXPECT_EQ((std::vector<double>{0.0, 0.04, 0.08}), m_listener->times);
    // The listener gets the node's handle, and its id must be that of the status node in this
    // graph.
    for (kvr_node_s* node : m_listener->nodes)
        EXPECT_EQ(m_statusId, kvr_nodeGetID(node));
    // The first frame gives a picture over the frame's own memory.
    ASSERT_EQ(1u, m_listener->pictures.size());
    // Three frames cover only 80 ms of ticks, too little for a second picture.
    void* block = nullptr;
    size_t size = 0;
    kvr_tableGetData(m_script.tables[0], "data", &block, &size);
    EXPECT_EQ(8, m_listener->pictures[0].width);
    EXPECT_EQ(6, m_listener->pictures[0].height);
    EXPECT_EQ(static_cast<uint8_t*>(block), m_listener->pictures[0].pixels);
    // Eight pixels of 4 bytes, with no room between the lines.
    EXPECT_EQ(32, m_listener->pictures[0].lineDelta);
}

TEST_F(CKVRStatusNodeTest, FrameWithoutDataOrTimeGivesTimeZeroAndNoPicture) {
    // Only the size is set: the frame has neither a "data" block nor a presentation time.
    kvr_table frame = kvr_newTable(m_context);
    kvr_tableSetInt(frame, "width", 8);
    kvr_tableSetInt(frame, "height", 6);
    m_script.add(frame);
    buildRGB();
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    // A missing time is reported as 0.0 and not left out, so the listener still hears of the
    // frame.
    EXPECT_EQ(std::vector<double>{0.0}, m_listener->times);
    EXPECT_TRUE(m_listener->pictures.empty());
    // The frame is passed on although it gave no picture; the second table is the end of the
    // stream.
    EXPECT_EQ(2u, m_capture.tables.size());
}

TEST_F(CKVRStatusNodeTest, PicturesComeAtMostFourASecondUpTo700LinesAndOneAbove) {
    struct Case {
        int height;
        std::vector<double> pictureTimes;  // frames 40 ms apart, 2 s
    };
    // Up to 700 lines, 240 ms after a picture is too early and 280 ms is enough, so every seventh
    // frame gives one. At 720 lines the frame exactly 1000 ms later still gives none and the next,
    // at 1040 ms, does. The one after that would fall at 2.08 s, past the last frame at 1.96 s.
    const Case cases[] = {
        {576, {0.0, 0.28, 0.56, 0.84, 1.12, 1.40, 1.68, 1.96}},
        {720, {0.0, 1.04}},
    };
    for (const Case& c : cases) {
        startOver();
        addFrames(50, 4, c.height);
        // Both rounds run in the same context, so the second node gets a name of its own.
        buildRGB(40, c.height == 576 ? "kvrstatus.0" : "kvrstatus.1");
        ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
        EXPECT_EQ(50u, m_listener->times.size());
        // A hard assertion, because the loop below indexes both lists by the expected length.
        ASSERT_EQ(c.pictureTimes.size(), m_listener->pictureTimes.size()) << c.height;
        for (size_t i = 0; i < c.pictureTimes.size(); ++i)
            EXPECT_NEAR(c.pictureTimes[i], m_listener->pictureTimes[i], 1e-9)
                << c.height << " picture " << i;
    }
}

TEST_F(CKVRStatusNodeTest, FramesThatCannotHoldTheirPictureGiveNone) {
    struct Case {
        int width;
        int height;
        int64_t lineDelta;
        size_t blockBytes;
        bool picture;
    };
    const Case cases[] = {
        {8, 6, 0, 0, true},
        {8, 6, -32, 0, true},           // bottom-up
        {8, 6, 48, 48 * 5 + 32, true},  // lines farther apart than their length
        {0, 6, 32, 192, false},
        {8, 0, 32, 192, false},
        {8, 6, 0, 191, false},  // one byte short
        {8, 6, -32, 191, false},
        {8, 6, 48, 48 * 5 + 31, false},
    };
    for (const Case& c : cases)
        m_script.add(
            nodetest::newPictureFrame(m_context, c.width, c.height, 0, c.lineDelta, c.blockBytes));
    // Here the keys are absent altogether, which is a different case from a stored width or height
    // of 0. The block itself is large enough.
    kvr_table sizeless = nodetest::newPictureFrame(m_context, 8, 6, 0);
    kvr_tableRemove(sizeless, "width");
    kvr_tableRemove(sizeless, "height");
    m_script.add(sizeless);
    buildRGB(1000);  // every frame may give a picture
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    // Frames without a usable picture are still reported by time; the extra one is the frame
    // without a size.
    EXPECT_EQ(std::size(cases) + 1, m_listener->times.size());
    ASSERT_EQ(3u, m_listener->pictures.size());
    // Refused frames leave no entry, so indices 1 and 2 are the second and third cases. The deltas
    // arrive with their sign and spacing unchanged.
    EXPECT_EQ(-32, m_listener->pictures[1].lineDelta);
    EXPECT_EQ(48, m_listener->pictures[2].lineDelta);
}

/// A yuv420p frame of even width x height whose left half has the colour `left` (Y, U, V)
/// and its right half `right`, its planes laid out with room between them, in a block that
/// ends with its last V byte, less `cut` bytes.
kvr_table newYuvFrame(kvr_context context, int width, int height, const int (&left)[3],
                      const int (&right)[3], size_t cut = 0) {
    // For 8 by 6 the deltas are 24, 12 and 12, the planes start at 0, 176 and 244, and the block
    // has 244 + 2 * 12 + 4 = 272 bytes. Each plane has its own padding, so a reader that assumes
    // packed planes gets wrong colours.
    const int64_t deltas[3] = {width + 16, width / 2 + 8, width / 2 + 8};
    const int64_t offsets[3] = {0, deltas[0] * height + 32,
                                deltas[0] * height + 64 + deltas[1] * (height / 2)};
    const size_t bytes = size_t(offsets[2] + deltas[2] * (height / 2 - 1) + width / 2) - cut;
    kvr_table frame = kvr_newTable(context);
    kvr_tableSetString(frame, "format", "yuv420p");
    kvr_tableSetInt(frame, "width", width);
    kvr_tableSetInt(frame, "height", height);
    // The Y plane uses the same keys as a picture with a single plane; U and V have numbered ones.
    const char* const offsetKeys[3] = {"firstlineoffset", "plane1.offset", "plane2.offset"};
    const char* const deltaKeys[3] = {"linedelta", "plane1.linedelta", "plane2.linedelta"};
    void* data = nullptr;
    kvr_tableAllocData(frame, "data", bytes, &data);
    auto* block = static_cast<uint8_t*>(data);
    // The gaps are zeroed so that they hold none of the test's colour values.
    std::memset(block, 0, bytes);
    for (int p = 0; p < 3; ++p) {
        kvr_tableSetInt(frame, offsetKeys[p], offsets[p]);
        kvr_tableSetInt(frame, deltaKeys[p], deltas[p]);
        // U and V have half the width and half the height, so each of their values covers two by
        // two pixels.
        const int w = p ? width / 2 : width, h = p ? height / 2 : height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With a cut the last V positions lie beyond the block. For 8 by 6 and a cut of 1
                // this is position 271, which must not be written.
                const size_t at = size_t(offsets[p] + y * deltas[p] + x);
                if (at < bytes)
                    block[at] = uint8_t(x < w / 2 ? left[p] : right[p]);
            }
    }
    return frame;
}

TEST_F(CKVRStatusNodeTest, Yuv420FramesGiveTheirRgbPicture) {
    // BT.601 limited range, as the encoders' frames are: black, white, red, blue.
    const int black[3] = {16, 128, 128}, white[3] = {235, 128, 128};
    const int red[3] = {81, 90, 240}, blue[3] = {41, 240, 110};
    m_script.add(newYuvFrame(m_context, 8, 6, black, white));
    m_script.add(newYuvFrame(m_context, 8, 6, red, blue));
    m_script.add(newYuvFrame(m_context, 8, 6, red, blue, 1));  // its last V byte cut off
    buildRGB(1000);
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    EXPECT_EQ(3u, m_listener->times.size());
    // The third frame is reported by time but gives no picture, since a single missing V byte is
    // enough to refuse it.
    ASSERT_EQ(2u, m_listener->pictures.size());
    // In B, G, R order. For red, R is 1.164 * (81 - 16) + 1.596 * (240 - 128), about 254, while G
    // and B come out just below 0 and are clamped. The tolerance of 2 leaves room for such
    // rounding.
    const std::array<int, 6> expected[2] = {{0, 0, 0, 255, 255, 255}, {0, 0, 255, 255, 0, 0}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(8, m_listener->pictures[i].width);
        EXPECT_EQ(6, m_listener->pictures[i].height);
        for (size_t c = 0; c < 6; ++c)
            EXPECT_NEAR(expected[i][c], m_listener->firstAndLast[i][c], 2) << i << " " << c;
    }
}

TEST_F(CKVRStatusNodeTest, AbortFailsTheWorkStep) {
    addFrames(5, 8, 6);
    // Five frames are queued, but the listener asks to stop once two times are recorded. The run
    // must then fail, and the third frame must not be reported.
    m_listener->abortAfter = 2;
    buildRGB();
    EXPECT_FALSE(kvrtest::runGraph(m_graph));
    EXPECT_EQ(2u, m_listener->times.size());
    EXPECT_NE(std::string::npos, kvrtest::logText(m_context).find("kvrstatus.0"))
        << kvrtest::logText(m_context);
}

TEST_F(CKVRStatusNodeTest, SoundNodeAsksForItsFormatAndReportsTimesOnly) {
    // Each block has 200 values, which is 100 stereo frames or 400 bytes.
    for (int i = 0; i < 3; ++i)
        m_script.add(
            nodetest::newSoundBlock(m_context, std::vector<int16_t>(200, 100), 44100, 2, i * 0.5));
    build(peru::newObject<CKVRStatusNodeAudio>(m_context, "kvrstatus.1", 44100, 2, 16));
    // The question is put to the source's output, so the answer has to travel back from the status
    // node through the connection. It therefore needs the finished graph.
    kvr_port out = kvr_nodeGetPort(kvr_graphGetNode(m_graph, m_sourceId), 0);
    // The search goes by one key, and the table it finds must hold the complete format, not only
    // the sample rate.
    kvr_table format = kvr_portFindDownstreamRequirement(out, "samplerate");
    ASSERT_NE(nullptr, format);
    EXPECT_STREQ("pcm.interleaved", kvr_tableGetString(format, "format", ""));
    EXPECT_EQ(44100, kvr_tableGetInt(format, "samplerate", 0));
    EXPECT_EQ(2, kvr_tableGetInt(format, "channels", 0));
    EXPECT_EQ(16, kvr_tableGetInt(format, "pcm.bitspervalue", 0));
    EXPECT_EQ(1, kvr_tableGetInt(format, "pcm.signed", 0));

    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    EXPECT_EQ((std::vector<double>{0.0, 0.5, 1.0}), m_listener->times);
    EXPECT_TRUE(m_listener->pictures.empty());
    // All three blocks reach the sink in full, so reporting the times consumes no sound.
    EXPECT_EQ(3u * 400u, m_capture.bytes.size());
}

}  // namespace
