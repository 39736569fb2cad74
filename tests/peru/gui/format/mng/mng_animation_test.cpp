// Tests of MNG playback: frames and delays of a hand-built three-frame MNG
// (checked by pngcheck), the shared context of a still picture, reset, and
// streams that cannot tell their length.
#include "peru/gui/format/mng/mng_animation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/i_animation_state.h"
#include "support/outside_tool.h"
#include "support/trickle_in_stream.h"

namespace peru::gui::format::mng {
namespace mng_animation_test {
namespace {

using lumi_test::namedStream;
using lumi_test::readCodecFixture;
using lumi_test::rgbaBytesOf;

// Loads an animation from a stream, creates playback states from it and steps them with advance,
// comparing each picture with raw RGBA bytes. The animation holds what is common, such as the
// size, while each state of a moving picture keeps its own position. The expected frames lie back
// to back in one file, 4 x 3 pixels of 4 bytes each, so frame 1 is bytes 48 to 95. A state shows
// its first frame before any advance, so reaching frame n takes n calls.
std::vector<uint8_t> frame(const std::vector<uint8_t>& frames, int index) {
    const size_t size = 4 * 3 * 4;
    return std::vector<uint8_t>(frames.begin() + long(index * size),
                                frames.begin() + long((index + 1) * size));
}

// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns one. The local stream reference ends with this function, so the animation must itself
// keep whatever its later states need.
P<CMNGAnimation> loadFixture(const char* name) {
    auto animation = newObject<CMNGAnimation>();
    P<IInStream> stream = namedStream(readCodecFixture(name), "file:///x/a.mng");
    EXPECT_TRUE(animation->load(stream.get()));
    return animation;
}

TEST(CMNGAnimationTest, FixtureIsAValidMNG) {
    // An outside tool vouches for the fixture, so a failure in the playback tests points to the
    // player and not to the file.
    std::vector<uint8_t> bytes = readCodecFixture("three.mng");
    lumi_test::SToolResult result =
        lumi_test::runTool("pngcheck -v @FILE@", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("3 frames"), std::string::npos) << result.output;
}

TEST(CMNGAnimationTest, PlaysThreeFramesWithTheirDelays) {
    P<CMNGAnimation> animation = loadFixture("three.mng");
    EXPECT_EQ(animation->getSize().width, 4);
    EXPECT_EQ(animation->getSize().height, 3);
    std::vector<uint8_t> frames = readCodecFixture("three.rgba");

    P<IAnimationState> state = animation->createState();
    // A new state already stands on the first frame, with that frame's delay.
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 0));
    EXPECT_EQ(state->getDelay(), 100);
    // The step onto the last frame still answers true; false comes only from a call made when no
    // frame is left. Three frames therefore give true, true, false.
    ASSERT_TRUE(state->advance());
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 1));
    EXPECT_EQ(state->getDelay(), 200);
    // The last frame ends the animation: no timer follows it.
    EXPECT_TRUE(state->advance());
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 2));
    EXPECT_EQ(state->getDelay(), -1);
    EXPECT_FALSE(state->advance());
    // The failed advance leaves the last picture in place.
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 2));

    // Reset must also work after the end was reached, and it brings back the delay along with the
    // picture.
    state->reset();
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 0));
    EXPECT_EQ(state->getDelay(), 100);
    // Another state plays on its own.
    P<IAnimationState> other = animation->createState();
    // One state moves to frame 1 while the first one, just reset, must stay on frame 0.
    ASSERT_TRUE(other->advance());
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(frames, 0));
    EXPECT_EQ(rgbaBytesOf(other->getImage().get()), frame(frames, 1));
}

TEST(CMNGAnimationTest, AStillPictureSharesOneFinishedContext) {
    auto animation = newObject<CMNGAnimation>();
    P<IInStream> stream = namedStream(readCodecFixture("rgba.png"), "file:///x/a.png");
    ASSERT_TRUE(animation->load(stream.get()));
    P<IAnimationState> first = animation->createState();
    P<IAnimationState> second = animation->createState();
    // A still picture is at its end from the start: there is nothing to advance to, and the delay
    // is -1 as on the last frame of an animation.
    EXPECT_FALSE(first->advance());
    EXPECT_EQ(first->getDelay(), -1);
    // The pointers are compared, not the pixels: both states must hand out the very same image
    // object.
    EXPECT_EQ(first->getImage().get(), second->getImage().get());
    EXPECT_EQ(rgbaBytesOf(first->getImage().get()),
              lumi_test::clearTransparent(readCodecFixture("rgba.rgba")));
}

TEST(CMNGAnimationTest, ReadsStreamsOfUnknownLength) {
    std::vector<uint8_t> bytes = readCodecFixture("three.mng");
    auto trickle =
        newObject<lumi_test::CTrickleInStream>(std::string(bytes.begin(), bytes.end()), 7);
    auto animation = newObject<CMNGAnimation>();
    ASSERT_TRUE(animation->load(trickle.get()));
    P<IAnimationState> state = animation->createState();
    EXPECT_TRUE(state->advance());
    EXPECT_TRUE(state->advance());
    // Matching the last frame shows that the data was read through to the final picture, not just
    // up to the header.
    EXPECT_EQ(rgbaBytesOf(state->getImage().get()), frame(readCodecFixture("three.rgba"), 2));
}

TEST(CMNGAnimationTest, HandsItsFrameToADrawTarget) {
    struct CTarget : CObject, virtual IImageDrawTarget {
        void drawImage(int32_t a, IImage* image, int32_t b, bool flag) override {
            // The image is recorded only as present or not, and it goes last in the tuple although
            // it is the second parameter.
            seen = {a, b, flag, image != nullptr};
        }
        std::tuple<int32_t, int32_t, bool, bool> seen;
    };
    P<CMNGAnimation> animation = loadFixture("three.mng");
    P<IAnimationState> state = animation->createState();
    auto target = newObject<CTarget>();
    state->draw(target.get(), 3, 4, true);
    // The two numbers must arrive in order, 3 as a and 4 as b, with the flag unchanged.
    EXPECT_EQ(target->seen, std::make_tuple(3, 4, true, true));
}

TEST(CMNGAnimationTest, LoadFailsForDataWithoutHeader) {
    auto animation = newObject<CMNGAnimation>();
    // Nine bytes are enough for a whole eight-byte signature, so the load fails on the content and
    // not for want of data. It answers false instead of throwing, and the size stays 0.
    P<IInStream> stream = namedStream({1, 2, 3, 4, 5, 6, 7, 8, 9}, "file:///x/a.mng");
    EXPECT_FALSE(animation->load(stream.get()));
    EXPECT_EQ(animation->getSize().width, 0);
}

}  // namespace
}  // namespace mng_animation_test
}  // namespace peru::gui::format::mng
