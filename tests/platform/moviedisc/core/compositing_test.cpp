// Layers: fades, blanks, black frames, transitions, track order, disabled tracks, placement,
// loops and nested lists, judged on the pixels of small frames.
#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace compositing_test {
namespace {

// This absolute form with a drive letter differs from the relative names used by the other filters
// here, so every test built on fade() also needs the engine to accept such a path.
const std::string kFade = "C:/Program Files/Lumivista/filter/fade/filter_fade.filter";

// With alpha false the layers darken towards black. With alpha true the layer below shows through
// instead, as the two fade tests check.
std::string fade(double duration, bool fadeIn, bool alpha) {
    return filter(kFade, duration,
                  param("string", "fadein", fadeIn ? "true" : "false") +
                      param("string", "alphafade", alpha ? "true" : "false"));
}

std::string transition(const std::string& file, double duration, const std::string& params = "") {
    return filter("transitions/" + file, duration, params);
}

// With no frame rendered it returns -1 in each channel, which no rendered pixel holds, so the
// caller's comparison fails instead of an empty vector being indexed. At 25 fps a time of 0.5 s
// would fall on frame 12.5; at 50 fps it is frame 25, and 1.16 s is frame 58.
Rgb pixelAt(const std::string& infile, double t, int x, int y, int w = 64, int h = 36) {
    auto frames = renderAt(infile, w, h, {t}, 50);  // 50 fps: every test time is a frame time
    return frames.empty() ? Rgb{-1, -1, -1} : frames[0].at(x, y);
}

TEST(CompositingTest, FadeToBlackAtQuarterSteps) {
    std::string movie = videoInfile(4, track(0, 4, 0, blank(4, "#FFFFFF")) +
                                           track(0, 4, 10, fade(4, false, false)));
    auto frames = renderAt(movie, 64, 36, {1.0, 2.0, 3.0});
    ASSERT_EQ(3u, frames.size());
    // A fade-out over 4 s has lost a quarter of the white at 1 s: 255 * 0.75 = 191.25, then 255 *
    // 0.5 and 255 * 0.25.
    const double want[3] = {191.25, 127.5, 63.75};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(want[i], frames[size_t(i)].at(10, 10)[size_t(c)], 2) << "step " << i;
}

TEST(CompositingTest, AlphaFadeShowsTheLayerBelowThrough) {
    std::string movie =
        videoInfile(4, track(0, 4, 0, blank(4, "#FF0000")) + track(0, 4, 1, blank(4, "#0000FF")) +
                           track(0, 4, 2, fade(4, true, true)));
    // The fade at index 2 acts on the blue layer directly beneath it, not on the red one: blue
    // gives 0.25 * 255 = 63.75 and red keeps 0.75 * 255 = 191.25.
    Rgb c = pixelAt(movie, 1.0, 10, 10);  // blue at a quarter over red
    EXPECT_NEAR(191, c[0], 2);
    EXPECT_NEAR(0, c[1], 2);
    EXPECT_NEAR(64, c[2], 2);
}

TEST(CompositingTest, MergeMakesAFadeAboveTakeTheLayersBelowTogether) {
    // Red below, green on the right half above it; an alpha fade-in at a quarter.
    const std::string below = track(0, 4, 0, blank(4, "#FF0000")) +
                              track(0, 4, 1, blank(4, "#00FF00"), "x=\"0.5\" width=\"0.5\" ");
    // The index has to lie above both coloured layers and below the fade, since the fade works on
    // what comes immediately under it.
    const std::string merge = track(0, 4, 2, filter("mergefilter/filter_merge.filter", 4));
    const std::string fadeTrack = track(0, 4, 3, fade(4, true, true));
    std::string merged = videoInfile(4, below + merge + fadeTrack);
    // The merged picture is red on the left and green on the right, where green hides red. A
    // quarter of it over nothing is 63.75, rounded to 64, in whichever colour is on top.
    EXPECT_EQ((Rgb{64, 0, 0}), pixelAt(merged, 1.0, 10, 10));
    EXPECT_EQ((Rgb{0, 64, 0}), pixelAt(merged, 1.0, 50, 10));
    // Without the merge the fade takes the green layer alone.
    std::string apart = videoInfile(4, below + fadeTrack);
    // Column 10 lies outside the green layer, so the fade leaves the red there at full strength.
    // Column 50 mixes 0.25 of green with 0.75 of red, which gives 64 and 191.
    EXPECT_EQ((Rgb{255, 0, 0}), pixelAt(apart, 1.0, 10, 10));
    EXPECT_EQ((Rgb{191, 64, 0}), pixelAt(apart, 1.0, 50, 10));
}

TEST(CompositingTest, BlankGradientAndBlackFrame) {
    auto frames =
        renderAt(videoInfile(2, track(0, 2, 0, blank(2, "#C8C8C8", "bt_gradient"))), 64, 36, {0.0});
    ASSERT_EQ(1u, frames.size());
    // 0xC8 is 200. The gradient starts at that value in the top row and ends at about a quarter of
    // it in the last row, 35.
    EXPECT_NEAR(200, frames[0].at(5, 0)[0], 4);
    EXPECT_NEAR(50, frames[0].at(5, 35)[0], 4);
    // Checks only that the brightness falls on the way down, without fixing the exact curve
    // between the ends.
    EXPECT_GT(frames[0].at(5, 10)[0], frames[0].at(5, 20)[0]);
    std::string black =
        videoInfile(2, track(0, 2, 0, blank(2, "#FFFFFF")) +
                           track(0, 2, 1, filter("blackframefilter/filter_blackframe.filter", 2)));
    EXPECT_EQ((Rgb{0, 0, 0}), pixelAt(black, 0.5, 30, 20));
}

TEST(CompositingTest, CrossfadeMidpointIsTheMean) {
    // The clips share index 0 and overlap from 1 s to 2 s, exactly the span of the transition, so
    // 1.5 s is its midpoint. A tolerance of 1 lets 127.5 round either way.
    std::string movie =
        videoInfile(3, track(0, 2, 0, blank(2, "#FF0000")) + track(1, 2, 0, blank(2, "#00FF00")) +
                           track(1, 1, 5, transition("transition_crossfade.seq", 1)));
    Rgb c = pixelAt(movie, 1.5, 10, 10);
    EXPECT_NEAR(127.5, c[0], 1);
    EXPECT_NEAR(127.5, c[1], 1);
    EXPECT_EQ(0, c[2]);
}

TEST(CompositingTest, TransitionsByParameterKind) {
    // Outgoing red (ends first), incoming green, at half the transition.
    auto movie = [](const std::string& t) {
        // Both clips are live only from 1 s to 2 s, and the transition covers just that second.
        // Moving one of these times means moving the others and the 1.5 s sample below.
        return videoInfile(3, track(0, 2, 0, blank(2, "#FF0000")) +
                                  track(1, 2, 0, blank(2, "#00FF00")) + track(1, 1, 5, t));
    };
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    // Each case reads one pixel of the 64x36 frame, chosen well inside an area that the half-done
    // transition has either covered or not yet reached. Four bars over 64 columns are 16 wide, so
    // the second spans columns 16 to 31. Half done, it shows green in 16 to 23: column 17 is green
    // and column 30 still red. Run backward, the bar fills from its other side, and column 17
    // stays red.
    struct Case {
        const char* name;
        std::string item;
        int x, y;
        Rgb want;
    } cases[] = {
        {"push in from the left",
         transition("transition_push.seq", 1,
                    param("float", "factorX", "1") + param("float", "factorY", "0")),
         2, 18, green},
        {"push out to the right",
         transition("transition_push.seq", 1,
                    param("float", "factorX", "1") + param("float", "factorY", "0")),
         60, 18, red},
        {"iris centre",
         transition("transition_iris.seq", 1,
                    param("float", "OffsetX", "0.5") + param("float", "OffsetY", "0.5")),
         32, 18, green},
        {"iris corner",
         transition("transition_iris.seq", 1,
                    param("float", "OffsetX", "0.5") + param("float", "OffsetY", "0.5")),
         0, 0, red},
        {"clock right half",
         transition("transition_clock.seq", 1, param("float", "factor_clockwise", "1")), 50, 18,
         green},
        {"clock left half",
         transition("transition_clock.seq", 1, param("float", "factor_clockwise", "1")), 14, 18,
         red},
        {"counter-clock left half",
         transition("transition_clock.seq", 1, param("float", "factor_clockwise", "-1")), 14, 18,
         green},
        {"bars first half",
         transition("transition_bars.seq", 1,
                    param("integer", "countofitems", "4") + param("integer", "forward", "1")),
         17, 5, green},
        {"bars second half",
         transition("transition_bars.seq", 1,
                    param("integer", "countofitems", "4") + param("integer", "forward", "1")),
         30, 5, red},
        {"bars backward",
         transition("transition_bars.seq", 1,
                    param("integer", "countofitems", "4") + param("integer", "forward", "0")),
         17, 5, red},
    };
    for (const Case& c : cases) {
        Rgb got = pixelAt(movie(c.item), 1.5, c.x, c.y);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.want[size_t(k)], got[size_t(k)], 1) << c.name;
    }
}

TEST(CompositingTest, IndexOrderDisabledTracksAndPlacement) {
    // All cases are sampled at 1 s in row 10, so only x tells the sides apart. A placement of x
    // 0.5 and width 0.5 covers columns 32 to 63, which leaves column 10 outside and column 50
    // inside. The track that starts at 1.5 s must not show yet.
    struct Case {
        const char* name;
        std::string tracks;
        int x;
        Rgb want;
    } cases[] = {
        {"higher index on top",
         track(0, 2, 5, blank(2, "#FF0000")) + track(0, 2, 1, blank(2, "#00FF00")),
         10,
         {255, 0, 0}},
        {"tie: later on top",
         track(0, 2, 1, blank(2, "#FF0000")) + track(0, 2, 1, blank(2, "#00FF00")),
         10,
         {0, 255, 0}},
        {"disabled",
         track(0, 2, 1, blank(2, "#FF0000")) +
             track(0, 2, 2, blank(2, "#00FF00"), "enabled=\"0\" "),
         10,
         {255, 0, 0}},
        {"not yet started",
         track(0, 2, 1, blank(2, "#FF0000")) + track(1.5, 2, 2, blank(2, "#00FF00")),
         10,
         {255, 0, 0}},
        {"placed right half: left",
         track(0, 2, 1, blank(2, "#FF0000")) +
             track(0, 2, 2, blank(2, "#00FF00"), "x=\"0.5\" width=\"0.5\" "),
         10,
         {255, 0, 0}},
        {"placed right half: right",
         track(0, 2, 1, blank(2, "#FF0000")) +
             track(0, 2, 2, blank(2, "#00FF00"), "x=\"0.5\" width=\"0.5\" "),
         50,
         {0, 255, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, pixelAt(videoInfile(2, c.tracks), 1.0, c.x, 10)) << c.name;
    // 1.08 + 0.12 lands a rounding error above 1.2: the first track still ends where the
    // second begins, so the frame at 1.2 shows nothing left of the placed one.
    std::string adjacent = track(1.08, 0.12, 1, blank(0.12, "#FF0000")) +
                           track(1.2, 1, 2, blank(1, "#00FF00"), "x=\"0.5\" width=\"0.5\" ");
    // Column 10 is left of the second track's area, so a first track that lasted one frame too
    // long would show there as red.
    EXPECT_EQ((Rgb{0, 0, 0}), pixelAt(videoInfile(2.2, adjacent), 1.2, 10, 10));
    // Frame 58 lies inside the first track's 0.12 s, which proves that the black at 1.2 s comes
    // from its end and not from a track that never showed.
    EXPECT_EQ((Rgb{255, 0, 0}), pixelAt(videoInfile(2.2, adjacent), 1.16, 10, 10));
}

TEST(CompositingTest, LoopsRepeatANestedListInLocalTime) {
    std::string nested = "<videotracklist duration=\"1\" id=\"n\">" +
                         track(0, 0.5, 0, blank(0.5, "#FF0000")) +
                         track(0.5, 0.5, 0, blank(0.5, "#00FF00")) + "</videotracklist>";
    std::string movie = videoInfile(4, track(1, 3, 0, "<loop>" + nested + "</loop>"));
    // Local time is the movie time less the track's start at 1 s, wrapped at the nested list's
    // length of 1 s. So 2.2 s becomes 1.2 and then 0.2, in the red half, while 3.7 s becomes 2.7
    // and then 0.7, in the green half. At 0.5 s the track has not begun and the frame is black.
    auto frames = renderAt(movie, 32, 18, {0.5, 1.2, 1.7, 2.2, 3.7});
    ASSERT_EQ(5u, frames.size());
    const Rgb want[5] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 0, 0}, {0, 255, 0}};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(want[i], frames[i].at(5, 5)) << "frame " << i;
}

}  // namespace
}  // namespace compositing_test
