// The production progress listener: positions over one and two passes, thinning to
// every eleventh time stamp, pictures copied or refused, and the abort question.
#include "med/production/status/moviedisc_encode_process.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "med/production/status/encode_status_events.h"
#include "med/production/status/i_encode_status_target.h"
#include "med/recording_log_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/wx_base_environment.h"
#include "moviedisc/kvrstatus/rgb_image.h"
#include "moviedisc/kvrstatus/yuv420_image.h"

namespace med {
namespace {

/// Keeps copies of what the listener posts.
class CRecordingTarget : public IEncodeStatusTarget {
public:
    // The event arrives by reference and may be gone after the call, so a clone is stored and
    // owned by the list.
    void postStatusEvent(const wxEvent& event) override { events.emplace_back(event.Clone()); }
    bool isAborted() const override { return aborted; }

    std::vector<std::unique_ptr<wxEvent>> events;
    bool aborted = false;
};

// With two passes the first fills 0 to 0.4 and the second 0.4 to 1. Stamp 50 of 100 gives 0.5 *
// 0.4 = 0.2; the fall from 100 to 1 starts pass 2, giving 0.4 + 0.01 * 0.6 = 0.406. A single pass
// uses the whole range, with 150 of 100 held at 1 and -0.5 at 0.
TEST(CMoviediscEncodeProcessTest, PositionsFollowThePasses) {
    struct SCase {
        bool twoPasses;
        double duration;
        std::vector<double> stamps;
        double position;
        bool secondPass;
    } cases[] = {
        {true, 100, {50}, 0.2, false},
        {true, 100, {50, 100, 1}, 0.406, true},
        {true, 100, {50, 100, 1, 100}, 1.0, true},
        {true, 100, {0}, 0.0, false},  // the first stamp never starts pass 2
        {false, 100, {150}, 1.0, false},
        {false, 100, {-0.5}, 0.0, false},
        {false, 0, {5}, 0.0, false},  // no length: 0, never NaN
        {true, -3, {5, 1}, 0.0, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The target is null here: the position must be tracked even when there is nobody to post
        // to.
        auto listener = peru::newObject<CMoviediscEncodeProcess>(nullptr, c.twoPasses, c.duration);
        for (double stamp : c.stamps)
            listener->onProgressTimestamp(nullptr, stamp);
        EXPECT_NEAR(c.position, listener->getPosition(), 1e-12) << "case " << i;
        EXPECT_EQ(c.secondPass, listener->isSecondPass()) << "case " << i;
    }
}

// Ten stamps stay silent and the eleventh is posted with its own position, so 50 of 100 in the
// first of two passes arrives as 0.2.
TEST(CMoviediscEncodeProcessTest, EveryEleventhStampPostsThePosition) {
    CRecordingTarget target;
    auto listener = peru::newObject<CMoviediscEncodeProcess>(&target, true, 100.0);
    for (int i = 1; i <= 10; ++i)
        listener->onProgressTimestamp(nullptr, i);
    EXPECT_TRUE(target.events.empty());
    listener->onProgressTimestamp(nullptr, 50);
    ASSERT_EQ(1u, target.events.size());
    auto* position = dynamic_cast<CEncodeStatusSetPositionEvent*>(target.events[0].get());
    ASSERT_TRUE(position);
    EXPECT_EQ(kEncodeStatusSetPositionEventId, position->GetId());
    // The events carry no event type of their own; a receiver tells them apart by id and class.
    EXPECT_EQ(wxEVT_NULL, position->GetEventType());
    EXPECT_DOUBLE_EQ(0.2, position->getFraction());
    EXPECT_EQ(1, position->getPass());

    // These 9989 stamps bring the total to 10000, and 10000 / 11 gives 909 posts, within the bound
    // of 910. The stamps fall from 99 to 0 again and again, yet the pass must stay at 2 and not
    // count further.
    for (int i = 0; i < 10000 - 11; ++i)
        listener->onProgressTimestamp(nullptr, i % 100);
    EXPECT_LE(target.events.size(), 910u);
    auto* last = dynamic_cast<CEncodeStatusSetPositionEvent*>(target.events.back().get());
    EXPECT_EQ(2, last->getPass());
}

TEST(CMoviediscEncodeProcessTest, PicturesAreCopiedRgbOnly) {
    CRecordingTarget target;
    auto listener = peru::newObject<CMoviediscEncodeProcess>(&target, false, 10.0);
    // 4 × 2 pixels in a frame with 4 spare bytes per line, given bottom-up.
    uint8_t frame[2][20] = {};
    // Row 1 of the buffer holds 0 to 15 and row 0 holds 100 to 115; the last four bytes of each
    // stay zero and must not show up in the copy.
    for (int x = 0; x < 16; ++x) {
        frame[0][x] = uint8_t(100 + x);
        frame[1][x] = uint8_t(x);
    }
    // The image starts at the buffer's last row and its stride of -20 steps back to the first, so
    // frame[1] is the top line of the picture.
    auto bottomUp = peru::newObject<moviedisc::kvrstatus::CRGBImage>(4, 2, frame[1], -20);
    listener->onProgressPicture(bottomUp.get());
    uint8_t plane[16] = {};
    auto yuv = peru::newObject<moviedisc::kvrstatus::CYUV420Image>(
        4, 2, moviedisc::kvrstatus::CYUV420Image::SPlane{plane, 4},
        moviedisc::kvrstatus::CYUV420Image::SPlane{plane, 2},
        moviedisc::kvrstatus::CYUV420Image::SPlane{plane, 2});
    // Neither the YUV picture nor the null pointer may post anything, so the single event counted
    // below is the RGB one.
    listener->onProgressPicture(yuv.get());
    listener->onProgressPicture(nullptr);

    ASSERT_EQ(1u, target.events.size());
    auto* picture = dynamic_cast<CEncodeStatusSetPictureEvent*>(target.events[0].get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(kEncodeStatusSetPictureEventId, picture->GetId());
    EXPECT_EQ(4, picture->getWidth());
    EXPECT_EQ(2, picture->getHeight());
    // The copy is packed top line first at 4 * 4 = 16 bytes a line: bytes 0 to 15 come from
    // frame[1], and byte 16 is already frame[0][0], which is 100.
    EXPECT_EQ(0, picture->getPixels()[0]);
    EXPECT_EQ(15, picture->getPixels()[15]);
    EXPECT_EQ(100, picture->getPixels()[16]);
    EXPECT_EQ(115, picture->getPixels()[31]);
}

// A side may be 1 to 8192 pixels and the stride, whatever its sign, must cover width * 4 bytes.
// For 4 pixels that is 16, so -16 passes while 15 and -15 do not. The 0x7fffffff case has a width
// whose fourfold would overflow 32 bits.
TEST(CMoviediscEncodeProcessTest, AbsurdPicturesAreDroppedAndLoggedOnce) {
    struct SCase {
        int32_t width, height, stride;
        bool accepted;
    } cases[] = {{1, 1, 4, true},         {8192, 8192, 32768, true},
                 {0, 5, 20, false},       {5, -1, 20, false},
                 {8193, 1, 40000, false}, {1, 8193, 4, false},
                 {4, 4, 15, false},       {4, 4, -16, true},
                 {4, 4, -15, false},      {0x7fffffff, 1, 0x7fffffff, false}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].accepted, CEncodeStatusSetPictureEvent::isAcceptable(
                                         cases[i].width, cases[i].height, cases[i].stride))
            << "case " << i;

    auto log = peru::newObject<med_test::CRecordingLogManager>();
    // The log manager belongs to the whole application, so it is taken out again below, before the
    // local recorder goes away.
    getMovieEditorApp()->setLogManager(log.get());
    CRecordingTarget target;
    auto listener = peru::newObject<CMoviediscEncodeProcess>(&target, false, 10.0);
    uint8_t pixels[64] = {};
    // The first picture is refused for its width alone, as 36000 is exactly 9000 * 4; the second
    // for its stride, 8 bytes where 4 pixels need 16. Two different refusals by one listener still
    // make one log entry.
    auto wide = peru::newObject<moviedisc::kvrstatus::CRGBImage>(9000, 1, pixels, 36000);
    auto narrow = peru::newObject<moviedisc::kvrstatus::CRGBImage>(4, 2, pixels, 8);
    listener->onProgressPicture(wide.get());
    listener->onProgressPicture(narrow.get());
    getMovieEditorApp()->setLogManager(nullptr);
    EXPECT_TRUE(target.events.empty());
    EXPECT_EQ(1u, log->entries.size());
}

// The listener passes the question on at every call, so a change of the target's flag shows at
// once. Without a target the answer is no.
TEST(CMoviediscEncodeProcessTest, AbortComesFromTheTarget) {
    CRecordingTarget target;
    auto listener = peru::newObject<CMoviediscEncodeProcess>(&target, false, 10.0);
    EXPECT_FALSE(listener->isAborted());
    target.aborted = true;
    EXPECT_TRUE(listener->isAborted());
    EXPECT_FALSE(peru::newObject<CMoviediscEncodeProcess>(nullptr, false, 1.0)->isAborted());
}

}  // namespace
}  // namespace med
