// The picture painter's processor roads: every pixel of a table of frames (zoom in and out,
// pictures larger and smaller than the frame, odd widths, a viewport partly outside the
// frame, a 2 x 2 picture, background bars, a shadow, a picture with alpha, a turned one)
// painted by each road the processor runs, set against the SSE2 road with every pixel
// painted one by one, today's arithmetic; see-through pictures on their background,
// sampled line by line, set against the same within two levels; and the same frames painted
// only in some parts of their lines; layers painted by each road alike; a listener told of
// every line once, in pairs and bands, each already final when told of.
#include "platform/moviedisc/core/picture_painter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/line_sampling.h"
#include "support/sampling_roads.h"

namespace quorvane {
namespace {

struct PaintCase {
    const char* name;
    int pictureWidth, pictureHeight;
    bool alpha;
    int width, height;
    Viewport view;  // 0 x 0: the whole frame
    PictureLook look;
};

PictureLook look(double x, double y, double z, bool shadow = false, double rotation = 0) {
    PictureLook l;
    l.window = {x, y, z};
    l.shadow = shadow;
    l.rotation = rotation;
    l.background[0] = 30, l.background[1] = 90, l.background[2] = 200;
    return l;
}

/// Premultiplied noise: neighbours differ widely, so any weight or column off shows.
Image noise(int width, int height, bool alpha, unsigned seed) {
    std::mt19937 random(seed);
    Image image;
    image.width = width, image.height = height;
    image.rgba.resize(size_t(width) * height * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const int a = alpha ? int(random() % 256) : 255;
        for (int k = 0; k < 3; ++k)
            image.rgba[i + k] = uint8_t(random() % unsigned(a + 1));
        image.rgba[i + 3] = uint8_t(a);
    }
    image.opaque = !alpha;
    return image;
}

std::vector<uint8_t> paint(const PaintCase& c, const Image& image) {
    std::vector<uint8_t> frame(size_t(c.width) * c.height * 4, 77);
    if (c.view.width > 0)
        paintPictureOverBgrx(frame.data(), c.width, c.height, c.view, &image, c.look);
    else
        paintPictureBgrx(frame.data(), c.width, c.height, &image, c.look);
    return frame;
}

class PicturePainterTest : public ::testing::Test {
protected:
    void TearDown() override {
        setReferencePaintingForTesting(false);
        forceSamplingRoadForTesting(samplingRoadRuns(SamplingRoad::Avx2) ? SamplingRoad::Avx2
                                                                         : SamplingRoad::Sse2);
    }
};

/// Zoom in and out, pictures larger and smaller than the frame, odd widths, bars, a shadow,
/// alpha, a turned picture, a viewport partly outside the frame.
const std::vector<PaintCase>& paintCases() {
    static const std::vector<PaintCase> cases = {
        {"zoomed out, picture larger", 600, 400, false, 320, 180, {}, look(0, 0, 0)},
        {"zoomed in and panned", 600, 400, false, 320, 180, {}, look(0.3, -0.1, 0.4)},
        {"picture smaller than the frame", 70, 50, false, 321, 181, {}, look(-0.2, 0.1, 0.2)},
        {"odd widths", 333, 211, false, 197, 113, {}, look(0.05, 0.02, 0.13)},
        {"bars beside a tall picture", 120, 300, false, 320, 180, {}, look(0, 0, 0)},
        {"shadow", 300, 200, false, 320, 180, {}, look(0.1, 0.05, 0.05, true)},
        {"2 x 2 picture", 2, 2, false, 64, 36, {}, look(0, 0, 0.1)},
        {"alpha", 300, 200, true, 160, 90, {}, look(0.1, 0, 0.2, true)},
        {"turned", 300, 200, false, 160, 90, {}, look(0, 0, 0.1, true, 0.3)},
        {"viewport partly outside",
         400,
         300,
         false,
         320,
         180,
         {-37.3, 101.6, 211.4, 118.9},
         look(-0.15, 0.2, 0.3)},
    };
    return cases;
}

/// See-through pictures on a plain background (no shadow), which are sampled line by line
/// over it: alpha from 0 to 255 at random, wholly clear, wholly solid but not known to be,
/// at the sizes and moves above, turned too.
const std::vector<PaintCase>& seeThroughCases() {
    static const std::vector<PaintCase> cases = {
        {"see-through, zoomed out", 600, 400, true, 320, 180, {}, look(0, 0, 0)},
        {"see-through, zoomed in and panned", 600, 400, true, 320, 180, {}, look(0.3, -0.1, 0.4)},
        {"see-through, smaller than the frame", 70, 50, true, 321, 181, {}, look(-0.2, 0.1, 0.2)},
        {"see-through, odd widths", 333, 211, true, 197, 113, {}, look(0.05, 0.02, 0.13)},
        {"see-through, 2 x 2", 2, 2, true, 64, 36, {}, look(0, 0, 0.1)},
        {"see-through, turned", 300, 200, true, 160, 90, {}, look(0, 0, 0.1, false, 0.3)},
        {"see-through, viewport partly outside",
         400,
         300,
         true,
         320,
         180,
         {-37.3, 101.6, 211.4, 118.9},
         look(-0.15, 0.2, 0.3)},
    };
    return cases;
}

using lumi_test::runningRoads;

/// Fails for each of the first five channels of got (a frame width pixels wide) that lies
/// more than tolerance from want's (alpha: not at all), naming what.
template <class T>
void expectNear(const std::vector<T>& want, const std::vector<T>& got, int width, int tolerance,
                const std::string& what) {
    int wrong = 0;
    for (size_t i = 0; i < want.size() && wrong < 5; ++i)
        if (std::abs(double(want[i]) - double(got[i])) > (i % 4 == 3 ? 0 : tolerance)) {
            ++wrong;
            ADD_FAILURE() << what << ": pixel " << (i / 4) % size_t(width) << ", "
                          << i / 4 / size_t(width) << " channel " << i % 4 << " is "
                          << double(got[i]) << ", not " << double(want[i]);
        }
}

TEST_F(PicturePainterTest, EveryRoadPaintsTheBytesOfTheReference) {
    const std::vector<PaintCase>& cases = paintCases();
    const std::vector<SamplingRoad> roads = runningRoads();
    unsigned seed = 1;
    for (const PaintCase& c : cases) {
        const Image image = noise(c.pictureWidth, c.pictureHeight, c.alpha, seed++);
        setReferencePaintingForTesting(true);
        forceSamplingRoadForTesting(SamplingRoad::Sse2);
        const std::vector<uint8_t> want = paint(c, image);
        setReferencePaintingForTesting(false);
        for (SamplingRoad road : roads) {
            forceSamplingRoadForTesting(road);
            expectNear(want, paint(c, image), c.width, 0,
                       std::string(c.name) + ", road " + std::to_string(int(road)));
        }
    }
}

TEST_F(PicturePainterTest, EveryRoadPaintsTheLayerOfTheSse2Road) {
    unsigned seed = 30;
    std::vector<PaintCase> cases = paintCases();
    cases.insert(cases.end(), seeThroughCases().begin(), seeThroughCases().end());
    for (const PaintCase& c : cases) {
        const Image image = noise(c.pictureWidth, c.pictureHeight, c.alpha, seed++);
        const Viewport view =
            c.view.width > 0 ? c.view : Viewport{0, 0, double(c.width), double(c.height)};
        auto paintLayer = [&](SamplingRoad road) {
            forceSamplingRoadForTesting(road);
            Layer layer;
            layer.width = c.width, layer.height = c.height;
            layer.pixels = std::make_shared<BufferPool::Buffer>(size_t(c.width) * c.height * 4);
            paintPicture(layer, view, &image, c.look);
            return std::vector<float>(layer.pixels->begin(), layer.pixels->end());
        };
        const std::vector<float> want = paintLayer(SamplingRoad::Sse2);
        for (SamplingRoad road : runningRoads()) {
            expectNear(want, paintLayer(road), c.width, 0,
                       std::string(c.name) + ", road " + std::to_string(int(road)));
        }
    }
}

TEST_F(PicturePainterTest, SeeThroughPicturesStayWithinTwoLevelsOfTheirPixelByPixelReference) {
    unsigned seed = 50;
    for (const PaintCase& c : seeThroughCases()) {
        for (const char* alpha : {"random", "clear", "solid"}) {
            Image image = noise(c.pictureWidth, c.pictureHeight, true, seed++);
            for (size_t i = 0; i < image.rgba.size() && alpha[0] != 'r'; ++i)
                image.rgba[i] = alpha[0] == 'c' ? 0 : uint8_t(i % 4 == 3 ? 255 : image.rgba[i]);
            setReferencePaintingForTesting(true);
            forceSamplingRoadForTesting(SamplingRoad::Sse2);
            const std::vector<uint8_t> want = paint(c, image);
            setReferencePaintingForTesting(false);
            const std::vector<uint8_t> sse2 = paint(c, image);
            for (SamplingRoad road : runningRoads()) {
                forceSamplingRoadForTesting(road);
                const std::string what = std::string(c.name) + ", alpha " + alpha + ", road " +
                                         std::to_string(int(road));
                const std::vector<uint8_t> got = paint(c, image);
                // Weights in 128ths along and across: up to a level each where neighbours of
                // the noise lie 255 apart. The roads give the same bytes.
                expectNear(want, got, c.width, 2, what);
                expectNear(sse2, got, c.width, 0, what + " against the SSE2 road");
            }
        }
    }
}

TEST_F(PicturePainterTest, PartsGetTheBytesOfTheWholeFrameAndNothingElseChanges) {
    std::mt19937 random(5);
    unsigned seed = 100;
    std::vector<PaintCase> cases = paintCases();
    cases.insert(cases.end(), seeThroughCases().begin(), seeThroughCases().end());
    for (const PaintCase& c : cases) {
        const Image image = noise(c.pictureWidth, c.pictureHeight, c.alpha, seed++);
        const Viewport view =
            c.view.width > 0 ? c.view : Viewport{0, 0, double(c.width), double(c.height)};
        // Lines with no part, one, two apart, two touching, and whole lines.
        FrameParts parts;
        parts.reset(c.width, c.height, false);
        for (int y = 0; y < c.height; ++y) {
            const int kind = int(random() % 5);
            auto column = [&] { return int(random() % unsigned(c.width + 1)); };
            if (kind == 4)
                parts.add(y, 0, c.width);
            for (int i = 0; i < kind && kind < 4; ++i) {
                const int a = column(), b = column();
                parts.add(y, std::min(a, b), std::max(a, b));
            }
        }
        for (SamplingRoad road : runningRoads()) {
            forceSamplingRoadForTesting(road);
            std::vector<uint8_t> whole(size_t(c.width) * c.height * 4, 77), got(whole);
            paintPictureOverBgrx(whole.data(), c.width, c.height, view, &image, c.look);
            paintPictureOverBgrx(got.data(), c.width, c.height, view, &image, c.look, &parts);
            int wrong = 0;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width && wrong < 5; ++x) {
                    bool inPart = false;
                    for (int i = 0; i < parts.count(y); ++i)
                        inPart =
                            inPart || (x >= parts.spans(y)[i].from && x < parts.spans(y)[i].to);
                    const size_t at = (size_t(y) * size_t(c.width) + size_t(x)) * 4;
                    for (size_t k = at; k < at + 4; ++k)
                        if (got[k] != (inPart ? whole[k] : 77)) {
                            ++wrong;
                            ADD_FAILURE()
                                << c.name << ", road " << int(road) << ": pixel " << x << ", " << y
                                << (inPart ? " in" : " outside") << " the parts is " << int(got[k])
                                << ", not " << int(inPart ? whole[k] : 77);
                            break;
                        }
                }
        }
    }
}

TEST_F(PicturePainterTest, ALineToldOfIsFinalAndEveryLineIsToldOfOnceInPairs) {
    // What the listener copies out as it is told, from where it is told the lines lie, equals
    // the frame painted without one; the frame itself is left as it was.
    std::vector<PaintCase> cases;
    for (const PaintCase& c : paintCases())
        if (c.view.width == 0)
            cases.push_back(c);
    cases.push_back({"one line", 300, 200, false, 160, 1, {}, look(0.1, 0, 0.2)});
    cases.push_back({"lines enough for many bands", 300, 200, false, 40, 301, {}, look(0, 0, 0)});
    for (const PaintCase& c : cases) {
        const Image image = noise(c.pictureWidth, c.pictureHeight, c.alpha, 11);
        const std::vector<uint8_t> whole = paint(c, image);
        const size_t lineBytes = size_t(c.width) * 4;
        std::vector<uint8_t> frame(whole.size(), 77), copied(whole.size(), 77);
        std::vector<int> told(size_t(c.height), 0);
        std::mutex guard;
        const LinesPainted painted = [&](int first, int end, const uint8_t* lines) {
            std::lock_guard<std::mutex> lock(guard);
            EXPECT_EQ(0, first % 2) << c.name << ": lines " << first << ".." << end;
            EXPECT_TRUE(end % 2 == 0 || end == c.height) << c.name << ": lines " << first << ".."
                                                         << end;
            EXPECT_LE(end - first, kToldBand) << c.name;
            for (int y = std::max(first, 0); y < std::min(end, c.height); ++y)
                ++told[size_t(y)];
            std::copy(lines, lines + std::ptrdiff_t((end - first) * lineBytes),
                      copied.begin() + std::ptrdiff_t(first * lineBytes));
        };
        paintPictureBgrx(frame.data(), c.width, c.height, &image, c.look, &painted);
        EXPECT_EQ(std::vector<int>(size_t(c.height), 1), told) << c.name;
        EXPECT_TRUE(copied == whole) << c.name << ": lines told of before they were final";
        EXPECT_TRUE(frame == std::vector<uint8_t>(whole.size(), 77)) << c.name;
    }
}

}  // namespace
}  // namespace quorvane
