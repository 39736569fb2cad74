// The concurrent progress listener and its items with a clock the test moves and a listener
// that writes every call as a line: stream events passed on, the 5000 ms rule, the audio
// time stamps, the abort latch and the preview pictures.
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"
#include "brm/filesystem/recording_listener.h"
#include "kvr2/common/yuv_to_rgb.h"
#include "moviedisc/kvrstatus/rgb_image.h"
#include "moviedisc/kvrstatus/yuv420_image.h"

namespace {

using brm::filesystem::bluray::CVideoEncoderConcurrentGraphListener;
using brm::filesystem::bluray::CVideoEncoderConcurrentGraphListenerItem;
using moviedisc::kvrstatus::CYUV420Image;

// Joins a recording listener, the concurrent listener under test and a hand-moved clock. Tests add
// items, feed them stream events and compare the recorded lines, so no real time passes.
class ConcurrentListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_listener = peru::newObject<lumi_test::CRecordingListener>();
        m_concurrent = peru::newObject<CVideoEncoderConcurrentGraphListener>(m_listener);
        // The lambda reads `m_now` at each call, so a test moves time by assigning the member.
        m_concurrent->setClockForTesting([this] { return m_now; });
    }
    // `share` is the part of the movie's progress given to its audio pass, while `weight` is what
    // the item adds to the total over all movies. The item gets a plain pointer to the shared
    // listener, and the listener is told of the item separately through `addItem`.
    peru::P<CVideoEncoderConcurrentGraphListenerItem> addItem(const char* name, int32_t position,
                                                              double duration, bool audio,
                                                              double share, double weight) {
        auto item = peru::newObject<CVideoEncoderConcurrentGraphListenerItem>(
            peru::String(name), position, duration, m_concurrent.get(), audio, share);
        m_concurrent->addItem(item, weight);
        return item;
    }
    /// The recorded calls that start with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : m_listener->calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    // Milliseconds. It starts above zero so that a clock start wrongly taken as 0 would differ
    // from the real one.
    int64_t m_now = 1000;
    peru::P<lumi_test::CRecordingListener> m_listener;
    peru::P<CVideoEncoderConcurrentGraphListener> m_concurrent;
};

// With a share of 0.1 the audio fills 0 to 0.1 of the movie and the video the rest. At 5 of 10 s
// the video gives 0.1 + 0.9 x 0.5 = 0.55 and the audio 0.1 x 0.5 = 0.05; the video's step back to
// 4 s gives 0.1 + 0.9 x 0.4 = 0.46.
TEST_F(ConcurrentListenerTest, ItemsPassTheirStreamsEventsOnWithNameAndPosition) {
    auto video = addItem("m1", 2, 10.0, false, 0.1, 0.9);
    auto audio = addItem("m1", 2, 10.0, true, 0.1, 0.1);
    video->onGraphWork(nullptr);
    video->onProgressTimestamp(nullptr, 5.0);
    audio->onProgressTimestamp(nullptr, 5.0);
    audio->onProgressTimestamp(nullptr, 5.0);  // no growth: ignored
    audio->onProgressTimestamp(nullptr, 4.0);  // going back: ignored
    video->onProgressTimestamp(nullptr, 4.0);  // a video stamp is always taken
    EXPECT_EQ(
        (std::vector<std::string>{"onStreamWork m1 2 0", "onStreamProgress m1 2 0 0.55",
                                  "onStreamProgress m1 2 0 0.05", "onStreamProgress m1 2 0 0.46"}),
        m_listener->calls);
    // `getProgress` is the plain fraction of the item's own duration, before the share is applied.
    // The audio keeps 0.5 because its later stamp of 4 s was ignored.
    EXPECT_DOUBLE_EQ(0.4, video->getProgress());
    EXPECT_DOUBLE_EQ(0.5, audio->getProgress());
}

// The interval runs from the first work step at 7000, not from construction at 1000; otherwise
// that first step, 6000 ms later, would already report. Nothing comes at 11999, the report comes
// at 12000, and the remaining time is 5000 / 0.2 - 5000 = 20000 ms.
TEST_F(ConcurrentListenerTest, TotalProgressComesAtMostEvery5000Ms) {
    auto first = addItem("a", 0, 10.0, false, 0.0, 0.25);
    auto second = addItem("b", 1, 30.0, false, 0.0, 0.75);
    m_now = 7000;  // long after construction: the first work step only starts the clock
    first->onGraphWork(nullptr);
    first->onProgressTimestamp(nullptr, 5.0);
    second->onProgressTimestamp(nullptr, 3.0);
    // One millisecond short of the interval: the time stamps above have moved the progress, but
    // the total is not reported yet.
    m_now += 4999;
    second->onGraphWork(nullptr);
    EXPECT_TRUE(callsOf("onProgress").empty());
    m_now += 1;
    second->onGraphWork(nullptr);
    // 0.5 x 0.25 + 0.1 x 0.75 = 0.2 after 5 s: 20 s to go.
    EXPECT_EQ(std::vector<std::string>{"onProgress 0.2 20"}, callsOf("onProgress"));
    // The next interval counts from the last report at 12000, so 16999 is still too early. Work
    // from either item drives the same clock.
    m_now += 4999;
    first->onGraphWork(nullptr);
    EXPECT_EQ(1u, callsOf("onProgress").size());
}

// The estimate divides the elapsed time by the progress, which is impossible at 0; the listener
// then gets -1 for the remaining time.
TEST_F(ConcurrentListenerTest, NoProgressYetGivesAnUnknownRemainingTime) {
    auto item = addItem("a", 0, 10.0, false, 0.0, 1.0);
    item->onGraphWork(nullptr);
    m_now += 5000;
    item->onGraphWork(nullptr);
    EXPECT_EQ(std::vector<std::string>{"onProgress 0 -1"}, callsOf("onProgress"));
}

// A duration of 0 would make the fraction a division by zero. The progress stays 0, yet the stream
// event is still passed on.
TEST_F(ConcurrentListenerTest, AMovieWithoutALengthMakesNoProgress) {
    auto item = addItem("a", 0, 0.0, false, 0.0, 1.0);
    item->onProgressTimestamp(nullptr, 1.0);
    EXPECT_DOUBLE_EQ(0.0, item->getProgress());
    EXPECT_EQ(std::vector<std::string>{"onStreamProgress a 0 0 0"}, m_listener->calls);
}

// The latch belongs to the shared listener, not to the item that asked. The audio item receives
// the yes, and the video item then reports the abort too, although the recording listener has gone
// back to no.
TEST_F(ConcurrentListenerTest, AnAbortHoldsOnceTheListenerSaidIt) {
    auto video = addItem("a", 0, 10.0, false, 0.0, 1.0);
    auto audio = addItem("a", 0, 10.0, true, 0.1, 0.0);
    EXPECT_FALSE(video->onGraphShouldAbortProcessing());
    m_listener->aborted = true;
    EXPECT_TRUE(audio->isAborted());
    m_listener->aborted = false;
    // Counts the questions before the next three checks, so that the comparison after them can
    // show that the recording listener was not asked again.
    const int questions = m_listener->abortQuestions;
    EXPECT_TRUE(video->onGraphShouldAbortProcessing());
    EXPECT_TRUE(video->isAborted());
    EXPECT_TRUE(m_concurrent->isAborted());
    EXPECT_EQ(questions, m_listener->abortQuestions);  // the latch answers alone
}

// The stride of -24 is 6 pixels of 4 bytes with a negative sign, and has to arrive with that sign.
TEST_F(ConcurrentListenerTest, RGBPicturesPassUnchanged) {
    auto item = addItem("m", 4, 10.0, false, 0.0, 1.0);
    std::vector<uint8_t> pixels(6 * 4 * 4, 0x80);
    auto picture = peru::newObject<moviedisc::kvrstatus::CRGBImage>(6, 4, pixels.data(), -24);
    item->onProgressPicture(picture.get());
    EXPECT_EQ(std::vector<std::string>{"onStreamPicture m 4 6 4 -24"}, m_listener->calls);
    // Compares addresses, not colours: the listener has to receive the caller's own buffer and no
    // copy.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(pixels.data()), m_listener->lastPixels);
}

/// A 4:2:0 picture of `width` x `height` over planes of the given line deltas, filled with
/// a ramp so that a wrong plane shows.
struct SPlanes {
    // A line delta may exceed the visible width, which leaves padding at the end of the lines. `v`
    // takes its size from `u`, so `u` has to stay declared before it.
    SPlanes(int32_t width, int32_t height, int32_t yDelta, int32_t cDelta)
        : y(size_t(yDelta * height)), u(size_t(cDelta * height / 2)), v(u.size()) {
        // The ramps run on through the padding, so reading padding as pixels changes the result.
        // The values stay within 16 to 215 for y, 60 to 179 for u and 81 to 200 for v.
        for (size_t i = 0; i < y.size(); ++i)
            y[i] = uint8_t(16 + i * 7 % 200);
        for (size_t i = 0; i < u.size(); ++i) {
            u[i] = uint8_t(60 + i * 5 % 120);
            v[i] = uint8_t(200 - i * 3 % 120);
        }
        picture = peru::newObject<CYUV420Image>(
            width, height, CYUV420Image::SPlane{y.data(), yDelta},
            CYUV420Image::SPlane{u.data(), cDelta}, CYUV420Image::SPlane{v.data(), cDelta});
    }
    std::vector<uint8_t> y, u, v;
    peru::P<CYUV420Image> picture;
};

TEST_F(ConcurrentListenerTest, YUVPicturesAreConvertedWhenTheirPlanesAreQuarters) {
    auto item = addItem("m", 1, 10.0, false, 0.0, 1.0);
    // The listener's pixels live only during its call: keep a copy of them.
    struct SCopyingListener : lumi_test::CRecordingListener {
        void onStreamPicture(const peru::String& name, int32_t index, int32_t width, int32_t height,
                             const uint32_t* pixels, int32_t stride) override {
            CRecordingListener::onStreamPicture(name, index, width, height, pixels, stride);
            // Takes the rows as contiguous, which the stride of 32 (8 pixels of 4 bytes) in the
            // expected calls confirms.
            copy.assign(pixels, pixels + width * height);
        }
        std::vector<uint32_t> copy;
    };
    // The converting item reports to a listener of its own, so `m_listener` stays empty for the
    // refused pictures at the end.
    auto copying = peru::newObject<SCopyingListener>();
    auto concurrent = peru::newObject<CVideoEncoderConcurrentGraphListener>(copying);
    auto convertingItem = peru::newObject<CVideoEncoderConcurrentGraphListenerItem>(
        peru::String("m"), 1, 10.0, concurrent.get(), false, 0.0);

    SPlanes packed(8, 6, 8, 4);
    std::vector<uint32_t> expected(8 * 6);
    ASSERT_TRUE(kvr2::common::convertYUV420ToRGB(packed.y.data(), packed.u.data(), packed.v.data(),
                                                 8, 6, expected.data()));
    convertingItem->onProgressPicture(packed.picture.get());
    EXPECT_EQ(expected, copying->copy);

    SPlanes padded(8, 6, 16, 8);  // lines of 16 and 8 bytes: still quarters
    // Strips the padding by hand, since the converter called here takes no line lengths. The ramp
    // puts other values in these rows than in `packed`, so a copy left over from the first picture
    // would not match.
    std::vector<uint8_t> y(8 * 6), u(4 * 3), v(4 * 3);
    for (int row = 0; row < 6; ++row)
        std::copy_n(padded.y.data() + row * 16, 8, y.data() + row * 8);
    for (int row = 0; row < 3; ++row) {
        std::copy_n(padded.u.data() + row * 8, 4, u.data() + row * 4);
        std::copy_n(padded.v.data() + row * 8, 4, v.data() + row * 4);
    }
    ASSERT_TRUE(
        kvr2::common::convertYUV420ToRGB(y.data(), u.data(), v.data(), 8, 6, expected.data()));
    convertingItem->onProgressPicture(padded.picture.get());
    EXPECT_EQ(expected, copying->copy);
    EXPECT_EQ(
        (std::vector<std::string>{"onStreamPicture m 1 8 6 32", "onStreamPicture m 1 8 6 32"}),
        copying->calls);

    // Chroma lines of the luma's length: halves, not quarters. Odd heights cannot convert.
    SPlanes halves(8, 6, 8, 8);
    // These go through the item tied to `m_listener`, where even one forwarded picture would show.
    // A null picture is ignored in the same way.
    item->onProgressPicture(halves.picture.get());
    SPlanes odd(8, 5, 8, 4);
    item->onProgressPicture(odd.picture.get());
    item->onProgressPicture(nullptr);
    EXPECT_TRUE(m_listener->calls.empty());
}

}  // namespace
