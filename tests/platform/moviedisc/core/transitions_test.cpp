// Every transition with every value of its option as the editor writes it, judged on the
// geometry of its quarter and middle frames between a red and a green picture: where the
// new picture lies and how much of it shows, the turning faces' outlines (straight-edged
// trapezoids, measured to a fraction of a pixel), the page curl's fold; a crossfade's
// middle frame passes none of the three-dimensional checks. Unknown transitions are
// refused by name; bad options, very short transitions, blank slides and pictures of
// another shape draw without artefacts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

constexpr int kW = 160, kH = 90;

std::string transition(const std::string& file, double duration, const std::string& params) {
    return filter("transitions/" + file, duration, params);
}

/// Red goes out (ends first), green comes in; the transition runs from 1 s to 2 s, so the
/// frame at 1 + p shows progress p (40 frames a second: every test time is a frame time).
std::string movie(const std::string& item, const std::string& outgoing = blank(2, "#FF0000")) {
    return videoInfile(3, track(0, 2, 0, outgoing) + track(1, 2, 0, blank(2, "#00FF00")) +
                              track(1, 1, 5, item));
}

Frame frameAt(const std::string& infile, double t) {
    auto frames = renderAt(infile, kW, kH, {t}, 40);
    return frames.empty() ? Frame{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4)} : frames[0];
}

/// How much of a pixel is the new (green) picture, 0..1, and whether it is all old.
double newShare(const Rgb& c) { return c[1] / 255.0; }

struct Shares {
    double share = 0, cx = 0, cy = 0;  // of new picture, and its centroid in pixels
};

Shares sharesOf(const Frame& f) {
    Shares s;
    double sum = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const double w = newShare(f.at(x, y));
            sum += w, s.cx += w * (x + 0.5), s.cy += w * (y + 0.5);
        }
    if (sum > 0)
        s.cx /= sum, s.cy /= sum;
    s.share = sum / (f.width * f.height);
    return s;
}

// The editor's rows for "fivepoints": the point a wipe or an iris starts from.
struct Point {
    int value;
    double x, y;
};
const Point kFivePoints[] = {{1, 0, 1}, {2, 1, 1}, {3, 0, 0}, {4, 1, 0}, {5, 0.5, 0.5}};

std::string pointParams(const Point& p) {
    return param("float", "OffsetX", std::to_string(p.x)) +
           param("float", "OffsetY", std::to_string(p.y));
}

TEST(TransitionsTest, WipeStartsFromTheChosenCornerOrTheMiddle) {
    for (const Point& point : kFivePoints)
        for (double p : {0.25, 0.5}) {
            SCOPED_TRACE("fivepoints " + std::to_string(point.value) + " at " + std::to_string(p));
            const Shares s = sharesOf(
                frameAt(movie(transition("transition_wipe.seq", 1, pointParams(point))), 1 + p));
            // From a corner a straight edge at right angles to the diagonal, from the
            // middle a diamond: either way 2 p^2 of the frame.
            EXPECT_NEAR(2 * p * p, s.share, 0.01);
            if (point.value == 5) {
                EXPECT_NEAR(kW / 2.0, s.cx, 0.5);
                EXPECT_NEAR(kH / 2.0, s.cy, 0.5);
            } else {
                // The triangle's centroid: a third of its legs (p of the frame) from the corner.
                const double lx = 2 * p * kW / 3, ly = 2 * p * kH / 3;
                EXPECT_NEAR(point.x ? kW - lx : lx, s.cx, 1.0);
                EXPECT_NEAR(point.y ? kH - ly : ly, s.cy, 1.0);
            }
        }
}

TEST(TransitionsTest, IrisOpensRoundTheChosenPoint) {
    for (const Point& point : kFivePoints) {
        double radius[2];
        for (int k = 0; k < 2; ++k) {
            const double p = k ? 0.5 : 0.25;
            SCOPED_TRACE("fivepoints " + std::to_string(point.value) + " at " + std::to_string(p));
            const Frame f =
                frameAt(movie(transition("transition_iris.seq", 1, pointParams(point))), 1 + p);
            // A circle: every new pixel lies nearer the point than every old one.
            double farthestNew = 0, nearestOld = 1e9;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const double d = std::hypot(x + 0.5 - point.x * kW, y + 0.5 - point.y * kH);
                    const double share = newShare(f.at(x, y));
                    if (share > 0.99)
                        farthestNew = std::max(farthestNew, d);
                    if (share < 0.01)
                        nearestOld = std::min(nearestOld, d);
                }
            EXPECT_GT(farthestNew, 5);
            EXPECT_LT(farthestNew, nearestOld);
            EXPECT_GT(farthestNew + 2, nearestOld);  // a soft edge, not a band
            radius[k] = farthestNew;
        }
        EXPECT_GT(radius[1], radius[0] + 5);
    }
}

TEST(TransitionsTest, PushMovesThePicturesInTheChosenDirection) {
    // The editor's rows for "move": where the outgoing picture goes.
    const struct {
        int value, x, y;
    } moves[] = {{1, 0, -1}, {2, -1, -1}, {3, 1, 0}, {4, -1, 0},
                 {5, 1, 1},  {6, 0, 1},   {7, -1, 1}, {8, 1, -1}};
    for (const auto& m : moves) {
        SCOPED_TRACE("move " + std::to_string(m.value));
        const std::string params = param("float", "factorX", std::to_string(m.x)) +
                                   param("float", "factorY", std::to_string(m.y));
        const Frame f = frameAt(movie(transition("transition_push.seq", 1, params)), 1.5);
        const Shares s = sharesOf(f);
        // Half-way both pictures are moved by half the frame: the new one lies on the side
        // it comes from, the old one on the side it goes to.
        EXPECT_NEAR(m.x && m.y ? 0.25 : 0.5, s.share, 0.01);
        EXPECT_NEAR(kW / 2.0 - m.x * kW / 4.0, s.cx, 0.5);
        EXPECT_NEAR(kH / 2.0 - m.y * kH / 4.0, s.cy, 0.5);
        const Rgb old = f.at(kW / 2 + m.x * kW / 4, kH / 2 + m.y * kH / 4);
        EXPECT_EQ((Rgb{255, 0, 0}), old);
    }
}

TEST(TransitionsTest, ClockTurnsEitherWay) {
    // "clock" 1 writes -1 (counter-clockwise), every other value 1.
    for (int clockwise : {1, -1}) {
        SCOPED_TRACE(clockwise);
        const Frame f = frameAt(movie(transition("transition_clock.seq", 1,
                                                 param("float", "factor_clockwise",
                                                       std::to_string(clockwise)))),
                                1.25);
        const Shares s = sharesOf(f);
        EXPECT_NEAR(0.25, s.share, 0.01);  // a quarter turn: the quarter of the frame
        EXPECT_NEAR(kW / 2.0 + clockwise * kW / 4.0, s.cx, 1.0);
        EXPECT_NEAR(kH / 4.0, s.cy, 1.0);
    }
}

TEST(TransitionsTest, BarsByCountAndDirection) {
    for (int count : {2, 8, 16})
        for (int forward : {0, 1}) {
            SCOPED_TRACE(std::to_string(count) + " bars forward " + std::to_string(forward));
            const std::string params = param("integer", "countofitems", std::to_string(count)) +
                                       param("integer", "forward", std::to_string(forward));
            const Frame f = frameAt(movie(transition("transition_bars.seq", 1, params)), 1.5);
            EXPECT_NEAR(0.5, sharesOf(f).share, 0.01);
            int runs = 0;
            for (int x = 0; x < kW; ++x)
                if (newShare(f.at(x, 40)) > 0.5 && (x == 0 || newShare(f.at(x - 1, 40)) <= 0.5))
                    ++runs;
            EXPECT_EQ(count, runs);
            // Forward each bar fills from its left edge.
            EXPECT_EQ(forward ? 255 : 0, f.at(0, 40)[1]);
            EXPECT_EQ(forward ? 0 : 255, f.at(kW - 1, 40)[1]);
        }
}

// ---- Turning faces: their outlines measured strip by strip across the turn's axis ----

/// One face's strips: where it lies along the turn and how tall it is there.
struct FaceOutline {
    int first = -1, last = -1;     // strips where the face covers at least a pixel across
    std::vector<double> extent;    // extent across, in pixels, per strip of the frame
};

/// The outline of the picture of one channel (0 red: old, 1 green: new). Strips run along
/// the turn: columns when turning sideways, lines otherwise. A strip's extent is its sum
/// over its peak, so that soft edges count by their coverage and shading drops out.
FaceOutline outlineOf(const Frame& f, int channel, bool sideways) {
    const int strips = sideways ? f.width : f.height, across = sideways ? f.height : f.width;
    FaceOutline o;
    o.extent.assign(size_t(strips), 0);
    for (int s = 0; s < strips; ++s) {
        double peak = 0, sum = 0;
        for (int a = 0; a < across; ++a) {
            const double v = sideways ? f.at(s, a)[size_t(channel)] : f.at(a, s)[size_t(channel)];
            peak = std::max(peak, v), sum += v;
        }
        if (peak < 60)
            continue;
        o.extent[size_t(s)] = sum / peak;
        if (o.extent[size_t(s)] >= 1) {
            if (o.first < 0)
                o.first = s;
            o.last = s;
        }
    }
    return o;
}

int widthOf(const FaceOutline& o) { return o.first < 0 ? 0 : o.last - o.first + 1; }

/// Whether the face is a trapezoid standing on the turn's axis: its extent across changes
/// linearly along the turn (within a third of a pixel, the soft ends aside), noticeably from
/// end to end, and it is centred across. Says why not in `why`.
bool isTrapezoid(const Frame& f, const FaceOutline& o, int channel, bool sideways,
                 std::string& why) {
    if (widthOf(o) < 8)
        return why = "narrower than 8 strips", false;
    const int a = o.first + 2, b = o.last - 2;
    const double ea = o.extent[size_t(a)], eb = o.extent[size_t(b)];
    if (std::fabs(ea - eb) < 2)
        return why = "no perspective: " + std::to_string(ea) + " to " + std::to_string(eb),
               false;
    for (int s = a; s <= b; ++s) {
        const double line = ea + (eb - ea) * (s - a) / double(b - a);
        if (std::fabs(o.extent[size_t(s)] - line) > 0.34)
            return why = "edge bends at strip " + std::to_string(s) + ": " +
                         std::to_string(o.extent[size_t(s)]) + " against " + std::to_string(line),
                   false;
    }
    // Centred across: as much above as below the middle strip of the face.
    const int s = (o.first + o.last) / 2, across = sideways ? f.height : f.width;
    double before = 0, after = 0;
    for (int k = 0; k < across; ++k) {
        const double v = sideways ? f.at(s, k)[size_t(channel)] : f.at(k, s)[size_t(channel)];
        (k < across / 2 ? before : after) += v;
    }
    if (std::fabs(before - after) > 0.02 * (before + after))
        return why = "not centred across", false;
    return true;
}

/// The editor's rows for "turn" (factor_clockwise, factor_horizontal).
struct Turn {
    int value;
    int clockwise;
    bool sideways;
};
const Turn kTurns[] = {{1, 1, true}, {2, -1, false}, {3, -1, true}, {4, 1, false}};

std::string turnParams(const Turn& t) {
    return param("float", "factor_clockwise", std::to_string(t.clockwise)) +
           param("float", "factor_horizontal", t.sideways ? "1" : "0");
}

/// The cube's middle frame: two faces of equal width meeting at the near edge in the
/// middle, the old one on the side it turns to (clockwise: left or top), each a trapezoid
/// that narrows away from the near edge.
bool looksLikeCubeMiddle(const Frame& f, const Turn& t, std::string& why) {
    const FaceOutline old = outlineOf(f, 0, t.sideways), now = outlineOf(f, 1, t.sideways);
    const int strips = t.sideways ? kW : kH;
    if (!isTrapezoid(f, old, 0, t.sideways, why) || !isTrapezoid(f, now, 1, t.sideways, why))
        return false;
    if (std::abs(widthOf(old) - widthOf(now)) > 2)
        return why = "faces of " + std::to_string(widthOf(old)) + " and " +
                     std::to_string(widthOf(now)) + " strips",
               false;
    const bool oldFirst = old.last < now.first + 2;
    if (oldFirst != (t.clockwise > 0))
        return why = "the old face is on the wrong side", false;
    const int seam = oldFirst ? old.last : now.last;
    if (std::abs(seam - strips / 2) > 2)
        return why = "the faces meet at strip " + std::to_string(seam), false;
    const FaceOutline& left = oldFirst ? old : now;
    if (left.extent[size_t(left.last - 2)] <= left.extent[size_t(left.first + 2)])
        return why = "the edge in the middle is not the near one", false;
    return true;
}

TEST(TransitionsTest, CubeTurnsTwoFacesInPerspective) {
    for (const Turn& t : kTurns) {
        SCOPED_TRACE("turn " + std::to_string(t.value));
        std::string why;
        // The transition lasts 2 s here (1 s to 3 s): its middle at 2 s.
        const std::string infile =
            videoInfile(4, track(0, 3, 0, blank(3, "#FF0000")) +
                               track(1, 3, 0, blank(3, "#00FF00")) +
                               track(1, 2, 5, transition("transition_cube3d.seq", 2,
                                                         turnParams(t))));
        EXPECT_TRUE(looksLikeCubeMiddle(frameAt(infile, 2.0), t, why)) << why;
        // At a quarter the old face is still the wider one, the new one coming in.
        const Frame quarter = frameAt(infile, 1.5);
        const FaceOutline old = outlineOf(quarter, 0, t.sideways),
                          now = outlineOf(quarter, 1, t.sideways);
        EXPECT_TRUE(isTrapezoid(quarter, old, 0, t.sideways, why)) << why;
        EXPECT_TRUE(isTrapezoid(quarter, now, 1, t.sideways, why)) << why;
        const double ratio = double(widthOf(now)) / widthOf(old);
        EXPECT_GT(ratio, 0.1);
        EXPECT_LT(ratio, 0.6);
        EXPECT_EQ(t.clockwise > 0, old.first < now.first);
    }
}

/// The flip at a quarter: the old card alone, turned by 45 degrees: about 0.7 of the
/// frame wide (perspective and the zoom out make it 0.5 to 0.85), a trapezoid whose near
/// edge is the one coming forward (clockwise: right or bottom).
bool looksLikeFlipQuarter(const Frame& f, const Turn& t, int channel, std::string& why) {
    const FaceOutline face = outlineOf(f, channel, t.sideways);
    const FaceOutline other = outlineOf(f, 1 - channel, t.sideways);
    const int strips = t.sideways ? kW : kH;
    if (widthOf(other) > 0)
        return why = "both pictures show", false;
    if (!isTrapezoid(f, face, channel, t.sideways, why))
        return false;
    const double share = double(widthOf(face)) / strips;
    if (share < 0.5 || share > 0.85)
        return why = "the card is " + std::to_string(share) + " of the frame wide", false;
    const bool lastNearer = face.extent[size_t(face.last - 2)] > face.extent[size_t(face.first + 2)];
    if (lastNearer != (t.clockwise > 0))
        return why = "the wrong edge comes forward", false;
    return true;
}

TEST(TransitionsTest, FlipTurnsTheCardOverToItsBack) {
    for (const Turn& t : kTurns) {
        SCOPED_TRACE("turn " + std::to_string(t.value));
        const std::string m = movie(transition("transition_flip3d.seq", 1, turnParams(t)));
        std::string why;
        EXPECT_TRUE(looksLikeFlipQuarter(frameAt(m, 1.25), t, 0, why)) << why;
        // Three quarters: the new picture on the back, turned by 135 degrees, its near
        // edge now on the other side.
        Turn back = t;
        back.clockwise = -t.clockwise;
        EXPECT_TRUE(looksLikeFlipQuarter(frameAt(m, 1.75), back, 1, why)) << why;
        // Half-way the card is seen edge-on: hardly anything shows.
        EXPECT_LT(sharesOf(frameAt(m, 1.5)).share, 0.02);
    }
}

// ---- The page curl, along the middle line ----

enum class Look { Old, Back, New, Other };

Look lookOf(const Rgb& c) {
    if (c[0] > 200 && c[1] < 40 && c[2] < 40)
        return Look::Old;
    if (c[0] > 200 && c[1] > 100 && std::abs(c[1] - c[2]) < 8)
        return Look::Back;  // red lightened with white
    if (c[1] > 100 && c[0] < 10 && c[2] < 10)
        return Look::New;
    return Look::Other;
}

/// The fold: the strip where the new picture begins (forward: from the right, read from
/// the left) when the line is, in the page's direction, old page, its lighter back, then
/// the new picture up to the frame's edge, darker next to the fold than further off.
/// -1 when the line does not look so.
int foldOf(const Frame& f, bool forward, std::string& why) {
    const int y = f.height / 2;
    auto at = [&](int s) { return f.at(forward ? s : f.width - 1 - s, y); };
    int fold = f.width;
    while (fold > 0 && lookOf(at(fold - 1)) == Look::New)
        --fold;
    if (fold == f.width || fold < 2)
        return why = "no new picture from the edge, or nothing else", -1;
    if (lookOf(at(0)) != Look::Old && lookOf(at(0)) != Look::Back)
        return why = "the page does not reach the far edge", -1;
    bool back = false;
    for (int s = 0; s < fold; ++s)
        back = back || lookOf(at(s)) == Look::Back;
    if (!back)
        return why = "no back of the page", -1;
    if (fold + 4 < f.width && at(fold + 1)[1] + 20 > at(f.width - 1)[1])
        return why = "no shadow beside the fold", -1;
    return fold;
}

TEST(TransitionsTest, PageCurlRollsTheFoldInItsDirection) {
    for (int forward : {1, 0}) {
        SCOPED_TRACE("forward " + std::to_string(forward));
        const std::string m = movie(
            transition("transition_page3d.seq", 1, param("integer", "forward",
                                                         std::to_string(forward))));
        std::string why;
        const int quarter = foldOf(frameAt(m, 1.25), forward, why);
        EXPECT_GT(quarter, 0) << why;
        const int middle = foldOf(frameAt(m, 1.5), forward, why);
        EXPECT_GT(middle, 0) << why;
        EXPECT_LT(middle + 20, quarter);  // the fold moved on, against the page's edge
        // The page stays flat across: every line the same.
        const Frame f = frameAt(m, 1.5);
        for (int y = 0; y < kH; y += 9)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(f.at(x, kH / 2), f.at(x, y)) << x << "," << y;
    }
}

TEST(TransitionsTest, ACrossfadeIsNoneOfTheThreeDimensionalOnes) {
    const Frame fade =
        frameAt(movie(transition("transition_crossfade.seq", 1, "")), 1.5);
    std::string why;
    for (const Turn& t : kTurns) {
        EXPECT_FALSE(looksLikeCubeMiddle(fade, t, why));
        EXPECT_FALSE(looksLikeFlipQuarter(fade, t, 0, why));
    }
    EXPECT_LT(foldOf(fade, true, why), 0);
    EXPECT_LT(foldOf(fade, false, why), 0);
}

TEST(TransitionsTest, AnUnknownTransitionIsAnErrorNamingIt) {
    for (const std::string& item :
         {transition("transition_twirl.seq", 1, ""),
          std::string("<effect uri=\"file:///C:/x/animations/fancy\"><parameter/></effect>")}) {
        SCOPED_TRACE(item);
        const std::string infile = movie(item);
        auto p = paramsOf(infile, kW, kH, 25, 1);
        quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
        EXPECT_EQ(nullptr, x);
        if (x)
            x->vtbl->release(x);
        const std::string error = lastErrorText();
        EXPECT_NE(std::string::npos, error.find("unknown transition")) << error;
        EXPECT_NE(std::string::npos,
                  error.find(item.find("twirl") != std::string::npos ? "transition_twirl.seq"
                                                                     : "animations/fancy"))
            << error;
    }
}

/// Whether a frame is all one colour.
bool allOf(const Frame& f, const Rgb& c) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.at(x, y) != c)
                return false;
    return true;
}

TEST(TransitionsTest, BadOptionsAndShortTransitionsDrawCleanly) {
    // Options beyond the editor's rows count by their sign or are kept inside the frame;
    // numbers that are none take the row "any other".
    const std::string wild =
        param("float", "OffsetX", "7") + param("float", "OffsetY", "nan") +
        param("float", "factorX", "0") + param("float", "factorY", "0") +
        param("float", "factor_clockwise", "-40") + param("float", "factor_horizontal", "inf") +
        param("integer", "countofitems", "100000") + param("integer", "forward", "-3");
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    for (const char* file : {"transition_wipe.seq", "transition_iris.seq", "transition_push.seq",
                             "transition_clock.seq", "transition_bars.seq",
                             "transition_cube3d.seq", "transition_flip3d.seq",
                             "transition_page3d.seq"}) {
        SCOPED_TRACE(file);
        const std::string m = movie(transition(file, 1, wild));
        auto frames = renderAt(m, kW, kH, {0.975, 1.0, 1.5, 2.0}, 40);
        ASSERT_EQ(4u, frames.size());
        EXPECT_TRUE(allOf(frames[0], red));
        EXPECT_TRUE(allOf(frames[1], red));  // progress 0: nothing has moved yet
        EXPECT_TRUE(allOf(frames[3], green));
        const double share = sharesOf(frames[2]).share;
        EXPECT_GE(share, 0.0);
        EXPECT_LE(share, 1.0);
        // A transition of a hundredth of a second at 25 frames a second: no frame is inside
        // it, the cut is clean.
        const std::string shortOne =
            videoInfile(2, track(0, 1.01, 0, blank(1.01, "#FF0000")) +
                               track(1, 1, 0, blank(1, "#00FF00")) +
                               track(1, 0.01, 5, transition(file, 0.01, wild)));
        auto cut = renderAll(shortOne, kW, kH);
        ASSERT_EQ(50u, cut.size());
        EXPECT_TRUE(allOf(cut[25], red));  // its one frame at progress 0
        EXPECT_TRUE(allOf(cut[26], green));
    }
}

TEST(TransitionsTest, PicturesOfOtherShapesAndBlankSlidesTurnWithoutArtefacts) {
    // A tall magenta picture on a blue background turning into a green blank: the
    // background is part of the face, so the outline stays a trapezoid and the picture
    // keeps its place.
    const std::string folder = tempFolder();
    const std::string tall = folder + "/tall.ppm";
    writePpm(tall, 30, 60, [](int, int) { return Rgb{255, 0, 255}; });
    const std::string outgoing = pictureFilter(tall, 2, "#0000FF");
    const Turn sideways{1, 1, true};
    std::string why;
    const Frame cube = frameAt(
        movie(transition("transition_cube3d.seq", 1, turnParams(sideways)), outgoing), 1.5);
    const FaceOutline blueFace = outlineOf(cube, 2, true);
    EXPECT_TRUE(isTrapezoid(cube, blueFace, 2, true, why)) << why;
    EXPECT_TRUE(isTrapezoid(cube, outlineOf(cube, 1, true), 1, true, why)) << why;
    // The red picture sits inside the blue face, narrower than it.
    const FaceOutline redPart = outlineOf(cube, 0, true);
    EXPECT_GT(redPart.first, blueFace.first + 5);
    EXPECT_LT(redPart.last, blueFace.last - 5);
    // Black beyond the far edges.
    for (int x : {0, 1, 2, kW - 3, kW - 2, kW - 1})
        EXPECT_EQ((Rgb{0, 0, 0}), cube.at(x, 0)) << x;
    const Frame curl = frameAt(
        movie(transition("transition_page3d.seq", 1, param("integer", "forward", "1")), outgoing),
        1.5);
    EXPECT_EQ((Rgb{0, 0, 255}), curl.at(0, 0));
    EXPECT_EQ((Rgb{0, 255, 0}), curl.at(kW - 1, kH / 2));
}

}  // namespace
