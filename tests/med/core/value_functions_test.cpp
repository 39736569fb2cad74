// The editor-wide value functions, case by case as tables: Ken Burns
// geometry, categories, durations, cut ranges, rectangles, colours, paths.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "med/core/categories.h"
#include "med/core/durations.h"
#include "med/core/image_functions.h"
#include "med/core/uri_functions.h"
#include "med/effects/ken_burns.h"
#include "med/widgets/window_geometry.h"
#include "peru/wxutil/log_manager.h"

namespace med {
namespace {

// Absolute margin for results that pass through several floating-point steps; values that should
// come out exact are compared with EXPECT_DOUBLE_EQ instead.
constexpr double kTolerance = 1e-9;

// Ids run from 0 to 4, and an id outside that range, such as -1 or 5, reads as kbet_none. The
// lookup by name is case-sensitive, so an upper-case name falls back to 0. The custom kind has a
// name but an empty label.
TEST(KenBurnsTest, NamesAndKinds) {
    EXPECT_EQ(kenBurnsTypeName(0), "kbet_none");
    EXPECT_EQ(kenBurnsTypeName(5), "kbet_none");
    EXPECT_EQ(kenBurnsTypeName(-1), "kbet_none");
    EXPECT_EQ(kenBurnsTypeName(3), "kbet_random");
    EXPECT_EQ(kenBurnsTypeName(4), "kbet_custom");
    EXPECT_EQ(kenBurnsTypeFromName("kbet_zoomsomeborder"), 2);
    EXPECT_EQ(kenBurnsTypeFromName("KBET_RANDOM"), 0);
    EXPECT_EQ(kenBurnsTypeLabel(1), "Zoom with no border");
    EXPECT_EQ(kenBurnsTypeLabel(4), "");
}

// Each expected offset measures how far the crop's centre lies from the frame's centre. For the
// narrow picture with id 1 the first crop is centred at y = 27 and the frame at 36, so y is -9 /
// 72 = -0.125. The zooms in the table equal 0.55 * (1 - w / 128): width 96 gives 0.1375, 112 gives
// 0.06875, and 144, wider than the frame, gives -0.06875. Kinds 0 and 4 and the unknown 9 yield
// all zeros.
TEST(KenBurnsTest, MovementsOfTheZoomKinds) {
    struct SCase {
        wxSize picture;
        int type;
        SKenBurnsParams expected;
    };
    // Frame 128 x 72. Narrow picture, id 1: crops (16, 0, 96, 54) and
    // (16, 18, 96, 54). Id 2: width 96 + 16 = 112, x 8, height 63.
    // Wide picture 160 x 72, id 2: (W - w) / 4 = -32 / 4 = -8 (toward zero),
    // width 160 + (-16) = 144, height 81.
    // Short picture 128 x 54, id 1: crops (0, 9, 96, 54) and (32, 9, 96, 54).
    const SCase cases[] = {
        {{96, 72}, 1, {0, -0.125, 0.1375, 0, 0.125, 0.1375}},
        {{96, 72}, 2, {0, -0.0625, 0.06875, 0, 0.0625, 0.06875}},
        {{160, 72}, 2, {0, 0.0625, -0.06875, 0, -0.0625, -0.06875}},
        {{128, 54}, 1, {0.25, 0, 0.1375, -0.25, 0, 0.1375}},
        {{96, 72}, 0, {}},
        {{96, 72}, 4, {}},
        {{96, 72}, 9, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        SKenBurnsParams p = computeKenBurnsRects(wxSize(128, 72), c.picture, c.type);
        // Both arrays list the fields in the same order, so the value number in a failure message
        // names the field: 0 to 2 are the start x, y and zoom, 3 to 5 the end ones.
        const double got[] = {p.startX, p.startY, p.startZoom, p.endX, p.endY, p.endZoom};
        const double want[] = {c.expected.startX, c.expected.startY, c.expected.startZoom,
                               c.expected.endX,   c.expected.endY,   c.expected.endZoom};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], want[k], kTolerance) << "case " << i << " value " << k;
    }
}

// Six different numbers, so that a start value handed on as an end value, or a zoom as an offset,
// would show.
SKenBurnsParams fakeRandomMovement() {
    return {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
}

TEST(KenBurnsTest, RandomKindAsksTheRegisteredMaker) {
    // The registration is global and outlives this test, which is why it is taken out again
    // straight after the one call that needs it. Without the reset, later random movements in this
    // process would still come from the fake.
    setKenBurnsRandomMaker(&fakeRandomMovement);
    SKenBurnsParams p = computeKenBurnsRects(wxSize(128, 72), wxSize(1, 1), kKenBurnsRandom);
    setKenBurnsRandomMaker(nullptr);
    EXPECT_DOUBLE_EQ(p.startZoom, 0.3);
    EXPECT_DOUBLE_EQ(p.endZoom, 0.6);
}

// The whole frame corresponds to zero offsets and zero zoom in both directions. That neutral case
// is checked first, then arbitrary crops go through both functions.
TEST(KenBurnsTest, RectAndParamsAreInverses) {
    double x, y, zoom;
    kenBurnsRectToParams(128, 72, graphics::SRect{0, 0, 128, 72}, x, y, zoom);
    EXPECT_NEAR(x, 0, kTolerance);
    EXPECT_NEAR(y, 0, kTolerance);
    EXPECT_NEAR(zoom, 0, kTolerance);
    graphics::SRect whole;
    kenBurnsParamsToRect(whole, 128, 72, 0, 0, 0);
    EXPECT_DOUBLE_EQ(whole.width, 128);
    EXPECT_DOUBLE_EQ(whole.height, 72);
    EXPECT_DOUBLE_EQ(whole.x, 0);

    // All three crops have the frame's 16:9 shape. This is a precondition of the round trip: x, y
    // and one zoom are three numbers and cannot carry a width and a height that vary
    // independently.
    const graphics::SRect crops[] = {{16, 18, 96, 54}, {3.5, 7.25, 40, 22.5}, {0, 0, 64, 36}};
    for (const graphics::SRect& crop : crops) {
        kenBurnsRectToParams(128, 72, crop, x, y, zoom);
        graphics::SRect back;
        kenBurnsParamsToRect(back, 128, 72, x, y, zoom);
        EXPECT_NEAR(back.x, crop.x, kTolerance);
        EXPECT_NEAR(back.y, crop.y, kTolerance);
        EXPECT_NEAR(back.width, crop.width, kTolerance);
        EXPECT_NEAR(back.height, crop.height, kTolerance);
    }
}

// Theme categories have one entry more than the music effect categories, the user's own themes at
// 1. The other categories therefore sit one higher as themes: effect 1 is theme 2 and effect 8 is
// theme 9. Theme 1 has no counterpart and maps to 0, as do numbers outside either range.
TEST(CategoriesTest, MappingsAndLabels) {
    EXPECT_EQ(musicEffectCategoryFromName("memct_travel"), 2);
    EXPECT_EQ(musicEffectCategoryFromName("memct_outdoor"), 8);
    // Names must match exactly, so one capital letter is enough to get 0, the number labelled "All
    // categories".
    EXPECT_EQ(musicEffectCategoryFromName("Memct_travel"), 0);
    EXPECT_EQ(musicEffectCategoryFromName("memct_user"), 0);
    const int codeToType[][2] = {{0, 0}, {1, 2}, {8, 9}, {9, 0}, {-1, 0}};
    for (const auto& pair : codeToType)
        EXPECT_EQ(musicEffectCategoryToThemeCategory(pair[0]), pair[1]) << pair[0];
    const int typeToCode[][2] = {{0, 0}, {1, 0}, {2, 1}, {9, 8}, {10, 0}};
    for (const auto& pair : typeToCode)
        EXPECT_EQ(themeCategoryToMusicEffectCategory(pair[0]), pair[1]) << pair[0];
    EXPECT_EQ(themeCategoryLabel(1), "Your own themes");
    EXPECT_EQ(themeCategoryLabel(10), "");
    EXPECT_EQ(musicEffectCategoryLabel(1), "Romance");
    EXPECT_EQ(musicEffectCategoryLabel(0), "All categories");
    EXPECT_EQ(musicEffectCategoryLabel(9), "");
}

// The first argument is the share of the total that goes to transitions. For 5 slides and 4
// transitions in 20 seconds the transitions get 0.2 * 20 = 4, which is 1 each, and the slides
// share 16, which is 3.2 each. With no transitions, or with them switched off, the slides take the
// whole total; with no slides both results are 0.
TEST(DurationsTest, SplitTotalDuration) {
    struct SCase {
        int slides, transitions;
        double total;
        bool withTransitions;
        double slideTime, transitionTime;
    };
    // In the case with a total of 2 the slides would get 1.6 / 5 = 0.32 each, but the result is
    // held at 1. The computed times can therefore add up to more than the requested total, here 5
    // * 1 + 4 * 0.1 = 5.4.
    const SCase cases[] = {
        {5, 4, 20, true, 3.2, 1},  {1, 0, 20, true, 20, 0}, {0, 4, 20, true, 0, 0},
        {5, 4, 2, true, 1, 0.1},   {5, 4, 20, false, 4, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // Starting from -1 shows that both outputs are written in every case, including those
        // whose answer is 0.
        double slide = -1, transition = -1;
        splitTotalDuration(0.2, c.slides, c.transitions, c.total, c.withTransitions, slide,
                           transition);
        EXPECT_NEAR(slide, c.slideTime, kTolerance) << i;
        EXPECT_NEAR(transition, c.transitionTime, kTolerance) << i;
    }
}

// The smallest item the duration functions accept: they are instantiated for this local type, so
// getDuration() is the interface an item has to offer.
struct STimedItem {
    double duration;
    double getDuration() const { return duration; }
};

// The counts and the remaining time are passed by reference and change together or not at all. A
// remainder of exactly 0 already counts as nothing left, and then all three get their old values
// back.
TEST(DurationsTest, SubtractItemDurationsRestoresWhenNothingIsLeft) {
    using Items = std::vector<std::unique_ptr<STimedItem>>;
    Items a, b, c;
    a.push_back(std::make_unique<STimedItem>(STimedItem{3}));
    b.push_back(std::make_unique<STimedItem>(STimedItem{2}));
    c.push_back(std::make_unique<STimedItem>(STimedItem{5}));
    int countA = 4, countB = 3;
    double remaining = 10;  // 3 + 2 + 5 would leave 0
    subtractItemDurations(a, b, c, countA, countB, remaining);
    EXPECT_EQ(countA, 4);
    EXPECT_EQ(countB, 3);
    EXPECT_DOUBLE_EQ(remaining, 10);
    // The counts are still 4 and 3 here because the first call restored them. Now 12 - 3 - 2 - 5
    // leaves 2, so the subtraction stands and each count drops by one.
    remaining = 12;
    subtractItemDurations(a, b, c, countA, countB, remaining);
    EXPECT_EQ(countA, 3);
    EXPECT_EQ(countB, 2);
    EXPECT_DOUBLE_EQ(remaining, 2);
}

// The two functions convert between a time line with the ranges cut out and the full one. Skipping
// 4.5 passes the first range to reach 5.5, which lies inside the second, so its 2 seconds are
// added as well: 7.5. Note that the time is the second argument when skipping but the first when
// subtracting.
TEST(DurationsTest, CutRangeMapping) {
    const CutRanges ranges = {{2, 3}, {5, 7}};
    // A time that lands exactly on the start of a range is not pushed past it: 2 stays 2, and 4
    // becomes 4 + 1 = 5 and stops there although a range begins at 5.
    const double skipCases[][2] = {{2, 2}, {2.5, 3.5}, {4, 5}, {4.5, 7.5}};
    for (const auto& c : skipCases)
        EXPECT_DOUBLE_EQ(skipCutRanges(0, c[0], ranges), c[1]) << c[0];
    EXPECT_DOUBLE_EQ(subtractCutRanges(8, 0, ranges), 5);
    EXPECT_DOUBLE_EQ(subtractCutRanges(6, 0, ranges), 5);  // inside a range: not subtracted
    // With a start of 1 the result counts from there: 8 - 1 = 7, less the 3 seconds of both
    // ranges, is 4.
    EXPECT_DOUBLE_EQ(subtractCutRanges(8, 1, ranges), 4);
}

TEST(DurationsTest, EvenStepsAndTolerance) {
    // The vector starts with old values to show that the function replaces the contents and does
    // not append. The end value 1 is left out of the steps, and a count of 0 empties the vector.
    std::vector<double> steps = {9, 9};
    fillEvenSteps(0, 1, 4, steps);
    EXPECT_EQ(steps, (std::vector<double>{0, 0.25, 0.5, 0.75}));
    fillEvenSteps(0, 1, 0, steps);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(isNearlyEqual(1.0, 1.00009));
    EXPECT_FALSE(isNearlyEqual(1.0, 1.0002));
    EXPECT_TRUE(isSupportedProjectVersion(2));
    EXPECT_FALSE(isSupportedProjectVersion(3));
}

// An edge lies at x + width, so a rectangle from 0 with width 10 meets one starting at 10 even
// though they share no pixel; a start at 11 leaves a gap. The last two cases put the first
// rectangle beyond the second, to the right and below.
TEST(WindowGeometryTest, RectsIntersectCountsTouchingEdges) {
    struct SCase {
        wxRect a, b;
        bool expected;
    };
    const SCase cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},   {{0, 0, 10, 10}, {10, 0, 5, 5}, true},
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false},   {{0, 0, 10, 10}, {0, 10, 5, 5}, true},
        {{0, 0, 10, 10}, {0, 11, 5, 5}, false},   {{20, 20, 5, 5}, {0, 0, 5, 5}, false},
        {{0, 20, 5, 5}, {0, 0, 5, 10}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rectsIntersect(cases[i].a, cases[i].b), cases[i].expected) << i;
}

// A window remembered on a larger or other screen opens whole on this one.
TEST(WindowGeometryTest, FitWindowToScreenShrinksAndMovesInside) {
    const wxRect screen(0, 0, 1280, 800);
    const wxSize minimum(1000, 600);
    struct SCase {
        wxRect stored, expected;
    };
    // The size is settled before the position. A width of 1200 on a screen of 1280 leaves x at
    // most 80, and the window placed at 3000 with width 1100 moves to 1280 - 1100 = 180. The small
    // window first grows to 1000 x 600 and is then moved to the origin.
    const SCase cases[] = {
        {{100, 50, 1200, 700}, {80, 50, 1200, 700}},    // kept, moved left to fit
        {{0, 0, 1900, 1040}, {0, 0, 1280, 800}},        // larger than the screen
        {{3000, 900, 1100, 700}, {180, 100, 1100, 700}},  // placed off the screen
        {{-50, -20, 800, 500}, {0, 0, 1000, 600}},      // below the minimum size
        {{10, 20, 1100, 650}, {10, 20, 1100, 650}},     // fits as it is
    };
    for (const SCase& c : cases)
        EXPECT_EQ(fitWindowToScreen(c.stored, minimum, screen), c.expected)
            << c.stored.x << "," << c.stored.y << " " << c.stored.width << "x" << c.stored.height;
    EXPECT_EQ(fitWindowToScreen({0, 0, 1200, 700}, minimum, {0, 0, 900, 500}),
              wxRect(0, 0, 900, 500))
        << "a screen smaller than the minimum size wins";
}

// The smaller of the two scale factors wins. For 200 x 50 these are 0.5 and 1/6, so the width
// becomes 66.7, rounded to 67. A wanted side of zero or less leaves the image at its own size.
TEST(ImageFunctionsTest, RescaleKeepsTheAspect) {
    struct SCase {
        wxSize wanted, expected;
    };
    const SCase cases[] = {
        {{100, 100}, {100, 75}}, {{200, 50}, {67, 50}}, {{0, 50}, {400, 300}}, {{100, -1}, {400, 300}},
    };
    for (const SCase& c : cases) {
        // The function rescales in place, so each case needs a fresh image.
        wxImage image(400, 300);
        rescaleKeepAspect(image, c.wanted);
        EXPECT_EQ(image.GetSize(), c.expected) << c.wanted.x << "x" << c.wanted.y;
    }
    wxImage high(400, 300);
    EXPECT_EQ(rescaleKeepAspectHigh(high, wxSize(100, 100)).GetSize(), wxSize(100, 75));
}

// The limit is a ceiling and not a factor: an opaque pixel drops to 100, while one at 40 stays at
// 40 under a limit of 60. The image passed in does not gain an alpha channel; only the returned
// one has it.
TEST(ImageFunctionsTest, LimitImageAlphaAddsOpaqueAlphaFirst) {
    wxImage image(2, 1);
    wxImage limited = limitImageAlpha(image, 100);
    ASSERT_TRUE(limited.HasAlpha());
    EXPECT_EQ(limited.GetAlpha(0, 0), 100);
    EXPECT_FALSE(image.HasAlpha());
    limited.SetAlpha(1, 0, 40);
    EXPECT_EQ(limitImageAlpha(limited, 60).GetAlpha(1, 0), 40);
}

TEST(ImageFunctionsTest, VividAverageColour) {
    wxImage image(2, 1);
    image.SetRGB(0, 0, 200, 100, 50);
    image.SetRGB(1, 0, 100, 50, 0);
    // Means (150, 75, 25): H 0.0667, S 0.8333 -> 1, V 0.588 -> 0.688;
    // back: (175, 70, 0).
    EXPECT_EQ(computeVividAverageColour(image), wxColour(175, 70, 0, 255));
    // The raised value is 0.602 * 255 = 153.5 and the weaker channels get 0.6 of that, 92.1; both
    // are truncated. Red is the strong channel because a colour without hue counts as hue 0.
    wxImage grey(1, 1);
    grey.SetRGB(0, 0, 128, 128, 128);
    // No hue: saturation 0.4, value 0.602.
    EXPECT_EQ(computeVividAverageColour(grey), wxColour(153, 92, 92, 255));
    // An image without data has no pixels to average, and the result is a plain dark grey instead.
    EXPECT_EQ(computeVividAverageColour(wxImage()), wxColour(38, 38, 38, 255));
}

TEST(ImageFunctionsTest, HsvRoundTrip) {
    const unsigned char colours[][3] = {{255, 0, 0},   {0, 255, 0}, {0, 0, 255},
                                        {12, 200, 99}, {77, 77, 77}, {255, 255, 255}};
    for (const auto& c : colours) {
        double h, s, v;
        EXPECT_TRUE(rgbToHsv(c[0], c[1], c[2], h, s, v));
        unsigned char r, g, b;
        EXPECT_TRUE(hsvToRgb(h, s, v, r, g, b));
        // Truncation may lose one step.
        EXPECT_NEAR(r, c[0], 1);
        EXPECT_NEAR(g, c[1], 1);
        EXPECT_NEAR(b, c[2], 1);
    }
    double h, s, v;
    // Hue runs from 0 to 1 and not in degrees, so blue at 240 of 360 degrees is two thirds.
    rgbToHsv(0, 0, 255, h, s, v);
    EXPECT_NEAR(h, 2.0 / 3, kTolerance);
}

// The number goes in front of the extension, so the previous log keeps its file type; a name
// without an extension gets it at the end.
TEST(PathFunctionsTest, SlashesAndPreviousLogName) {
    EXPECT_EQ(toForwardSlashes("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(wxutil::previousLogFilePath("/tmp/x/med.log"), "/tmp/x/med.1.log");
    EXPECT_EQ(wxutil::previousLogFilePath("/tmp/x/med"), "/tmp/x/med.1");
}

}  // namespace
}  // namespace med
