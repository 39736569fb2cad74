// Mask transitions into bytes: the lines' plain runs (copied whole) and the bars' weights
// worked out once give every byte of the reference, each pixel weighted on its own; and
// every mask and push reads its pictures only within the parts it names; the push gives the
// bytes of its sums worked out pixel by pixel.
#include "platform/moviedisc/core/mask_transitions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/line_sampling.h"
#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {
namespace {

// Draws transitions between two noise pictures and compares the results byte by byte: the usual
// drawing against the reference one, whole pictures against copies spoiled outside their parts,
// and pushes against sums worked out here. Drawing goes through drawMaskBgrx or drawPushBgrx, and
// differences are reported by expectSameBytes. The reference switch and the forced sampling road
// outlive a single draw, so the tests set them back. Both sides are odd, so half way falls between
// pixels: 0.5 * 199 is 99.5.
constexpr int kWidth = 199, kHeight = 113;

// The offsets are fractions of the frame: (0.5, 0.5) is its middle and (0, 1) a corner.
TransitionOptions from(double x, double y, int count = 8, bool forward = true,
                       bool clockwise = true) {
    TransitionOptions o;
    o.offsetX = x, o.offsetY = y, o.count = count, o.forward = forward, o.clockwise = clockwise;
    return o;
}

// Each argument is a direction, in whole pictures: (1, -1) ends one width to the right and one
// height up.
TransitionOptions push(int x, int y) {
    TransitionOptions o;
    o.moveX = x, o.moveY = y;
    return o;
}

struct Case {
    const char* name;
    MaskShape shape;
    TransitionOptions options;
    bool isPush = false;  // options' push, not the shape
};

/// Noise: neighbours differ widely, so any pixel taken from elsewhere shows.
struct Pictures {
    // A fixed seed gives the same pictures in each run, so a failure can be repeated. The
    // generator stays a member because onlyParts draws further bytes from it.
    explicit Pictures(unsigned seed) : random(seed) {
        for (auto* picture : {&outgoing, &incoming}) {
            picture->resize(size_t(kWidth) * kHeight * 4);
            for (uint8_t& byte : *picture)
                byte = uint8_t(random());
        }
    }
    std::mt19937 random;
    std::vector<uint8_t> outgoing, incoming;
};

void expectSameBytes(const Case& c, double p, const std::vector<uint8_t>& want,
                     const std::vector<uint8_t>& got) {
    int wrong = 0;
    for (size_t i = 0; i < want.size() && wrong < 3; ++i)
        if (want[i] != got[i]) {
            ++wrong;
            ADD_FAILURE() << c.name << " at " << p << ": pixel " << (i / 4) % kWidth << ", "
                          << i / 4 / kWidth << " is " << int(got[i]) << ", not " << int(want[i]);
        }
}

TEST(MaskTransitionsTest, PlainRunsGiveTheBytesOfEveryPixelWeightedAlone) {
    const Case cases[] = {
        {"wipe from the middle", MaskShape::Wipe, from(0.5, 0.5)},
        {"wipe from a corner", MaskShape::Wipe, from(0, 1)},
        {"wipe from off centre", MaskShape::Wipe, from(0.2, 0.7)},
        {"iris", MaskShape::Iris, from(0.5, 0.5)},
        {"iris from an edge", MaskShape::Iris, from(1, 0.3)},
        {"clock", MaskShape::Clock, from(0.5, 0.5)},
        {"clock backwards", MaskShape::Clock, from(0.5, 0.5, 8, true, false)},
        {"bars", MaskShape::Bars, from(0.5, 0.5, 7)},
        {"bars backwards", MaskShape::Bars, from(0.5, 0.5, 3, false)},
    };
    const Pictures pictures(7);
    for (const Case& c : cases)
        for (double p : {0.0, 0.013, 0.125, 0.25, 0.5, 0.625, 0.77, 0.999, 1.0}) {
            std::vector<uint8_t> want(pictures.outgoing.size()), got(want.size());
            // The switch stays on until it is turned off. Without the second call, the reference
            // would be compared with itself here and in later tests.
            setReferenceMasksForTesting(true);
            drawMaskBgrx(c.shape, c.options, p, pictures.outgoing.data(), pictures.incoming.data(),
                         want.data(), kWidth, kHeight);
            setReferenceMasksForTesting(false);
            drawMaskBgrx(c.shape, c.options, p, pictures.outgoing.data(), pictures.incoming.data(),
                         got.data(), kWidth, kHeight);
            expectSameBytes(c, p, want, got);
        }
}

/// A copy of picture with other bytes outside its parts.
std::vector<uint8_t> onlyParts(const std::vector<uint8_t>& picture, const FrameParts& parts,
                               std::mt19937& random) {
    // The rest is filled with random bytes and not with one value, so a pixel read from outside
    // the parts is very likely to change the result.
    std::vector<uint8_t> kept(picture.size());
    for (uint8_t& byte : kept)
        byte = uint8_t(random());
    for (int y = 0; y < parts.height(); ++y)
        for (int i = 0; i < parts.count(y); ++i) {
            const size_t line = size_t(y) * size_t(parts.width()) * 4;
            const ptrdiff_t from = ptrdiff_t(line + size_t(parts.spans(y)[i].from) * 4);
            const ptrdiff_t to = ptrdiff_t(line + size_t(parts.spans(y)[i].to) * 4);
            std::copy(picture.begin() + from, picture.begin() + to, kept.begin() + from);
        }
    return kept;
}

/// The pixels the parts hold.
double pixelsIn(const FrameParts& parts) {
    double pixels = 0;
    for (int y = 0; y < parts.height(); ++y)
        for (int i = 0; i < parts.count(y); ++i)
            pixels += parts.spans(y)[i].to - parts.spans(y)[i].from;
    return pixels;
}

TEST(MaskTransitionsTest, PicturesAreReadOnlyWithinTheirParts) {
    const Case cases[] = {
        {"cut", MaskShape::Cut, from(0.5, 0.5)},
        {"crossfade", MaskShape::Crossfade, from(0.5, 0.5)},
        {"wipe from the middle", MaskShape::Wipe, from(0.5, 0.5)},
        {"wipe from a corner", MaskShape::Wipe, from(0, 1)},
        {"wipe from off centre", MaskShape::Wipe, from(0.2, 0.7)},
        {"iris", MaskShape::Iris, from(0.3, 0.6)},
        {"clock", MaskShape::Clock, from(0.5, 0.5)},
        {"clock backwards", MaskShape::Clock, from(0.5, 0.5, 8, true, false)},
        {"bars", MaskShape::Bars, from(0.5, 0.5, 7)},
        {"push up and right", MaskShape::Cut, push(1, -1), true},
        {"push down and left", MaskShape::Cut, push(-1, 1), true},
        {"push right", MaskShape::Cut, push(1, 0), true},
        {"push up", MaskShape::Cut, push(0, -1), true},
    };
    Pictures pictures(11);
    for (const Case& c : cases)
        for (double p : {0.0, 0.002, 0.013, 0.25, 0.5, 0.5003, 0.77, 0.999, 1.0}) {
            // Both draws of a case go through this one function, so they differ only in the
            // pictures given. For a push the shape is not used; the Cut in those cases only fills
            // the field.
            auto draw = [&](const std::vector<uint8_t>& o, const std::vector<uint8_t>& i) {
                std::vector<uint8_t> out(o.size());
                if (c.isPush)
                    drawPushBgrx(c.options, p, o.data(), i.data(), out.data(), kWidth, kHeight);
                else
                    drawMaskBgrx(c.shape, c.options, p, o.data(), i.data(), out.data(), kWidth,
                                 kHeight);
                return out;
            };
            FrameParts outgoing, incoming;
            // The parts must be asked for with the same options, progress and size as the drawing,
            // since they hold for that one moment only.
            if (c.isPush)
                pushParts(c.options, p, kWidth, kHeight, outgoing, incoming);
            else
                maskParts(c.shape, c.options, p, kWidth, kHeight, outgoing, incoming);
            // The compiler may make either spoiled copy first, so their random bytes can differ
            // between builds. The outcome must not depend on them.
            expectSameBytes(c, p, draw(pictures.outgoing, pictures.incoming),
                            draw(onlyParts(pictures.outgoing, outgoing, pictures.random),
                                 onlyParts(pictures.incoming, incoming, pictures.random)));
            // Half way, a wipe or a push leaves out much of both pictures.
            if (p == 0.5 && (c.shape == MaskShape::Wipe || c.isPush)) {
                // Two whole pictures would count 2 * 199 * 113 = 44974 pixels, and the limit is
                // three quarters of that. Without it, parts that simply named everything would
                // pass the comparison above.
                EXPECT_LT(pixelsIn(outgoing) + pixelsIn(incoming), 1.5 * kWidth * kHeight)
                    << c.name;
            }
        }
}

/// The push as plain sums: each picture moved by (dx, dy), its four neighbours weighted in
/// 128ths (zero beyond the picture), both added, rounded from 128 * 128ths.
std::vector<uint8_t> plainPush(const TransitionOptions& o, double p, const Pictures& pictures) {
    const double W = kWidth, H = kHeight;
    const double dx = o.moveX * W * p, dy = o.moveY * H * p;
    // The incoming picture follows one whole picture behind. For a push right at p = 0.25 the
    // outgoing one is moved by 49.75 columns and the incoming one by 49.75 - 199 = -149.25; at p =
    // 1 the incoming one has arrived at 0.
    const std::pair<const std::vector<uint8_t>*, std::pair<double, double>> moved[] = {
        {&pictures.outgoing, {dx, dy}}, {&pictures.incoming, {dx - o.moveX * W, dy - o.moveY * H}}};
    std::vector<uint8_t> out(pictures.outgoing.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int k = 0; k < 3; ++k) {
                long sum = 0;
                for (const auto& [picture, move] : moved) {
                    // This goes back from the output pixel to its place in the picture. The column
                    // is left out of sx and added at px, as the horizontal fraction is the same
                    // for the whole line.
                    const double sy = y - move.second, sx = -move.first;
                    // Floor is needed because places can be negative: -49.75 gives -50 and a
                    // fraction of 0.25, so wx is 32. Cutting towards zero would give -49 and a
                    // negative weight.
                    const int iy = int(std::floor(sy)), ix = int(std::floor(sx));
                    const int wy = int(std::lround((sy - iy) * 128));
                    const int wx = int(std::lround((sx - ix) * 128));
                    for (int r = 0; r < 2; ++r)
                        for (int c = 0; c < 2; ++c) {
                            const int py = iy + r, px = ix + x + c;
                            // A neighbour beyond the picture adds nothing. Along the seam the
                            // other picture supplies the missing share.
                            if (py < 0 || py >= kHeight || px < 0 || px >= kWidth)
                                continue;
                            // The four weights add up to 128 * 128 = 16384, so one picture gives
                            // at most 255 * 16384 = 4177920, which fits even a 32-bit long.
                            sum +=
                                long((
                                    *picture)[(size_t(py) * kWidth + size_t(px)) * 4 + size_t(k)]) *
                                (r ? wy : 128 - wy) * (c ? wx : 128 - wx);
                        }
                }
                // Adding 8192, half of 16384, before the shift by 14 rounds to the nearest value.
                // The fourth byte is never written here and stays zero, so the push has to leave
                // zero there as well.
                out[(size_t(y) * kWidth + size_t(x)) * 4 + size_t(k)] =
                    uint8_t(std::min(255L, (sum + 8192) >> 14));
            }
    return out;
}

TEST(MaskTransitionsTest, PushGivesTheBytesOfItsPlainSums) {
    const Case cases[] = {
        {"push up and right", MaskShape::Cut, push(1, -1), true},
        {"push down and left", MaskShape::Cut, push(-1, 1), true},
        {"push left", MaskShape::Cut, push(-1, 0), true},
        {"push down", MaskShape::Cut, push(0, 1), true},
    };
    const Pictures pictures(13);
    // The push blends its lines through the pictures' line blend: each of its roads.
    for (SamplingRoad road : {SamplingRoad::Sse2, SamplingRoad::Avx2}) {
        // A road that this processor cannot run is passed over, so there the test covers fewer
        // roads and does not fail.
        if (!samplingRoadRuns(road))
            continue;
        forceSamplingRoadForTesting(road);
        for (const Case& c : cases)
            for (double p : {0.0, 0.0031, 0.25, 0.5, 0.61, 0.999, 1.0}) {
                std::vector<uint8_t> got(pictures.outgoing.size());
                drawPushBgrx(c.options, p, pictures.outgoing.data(), pictures.incoming.data(),
                             got.data(), kWidth, kHeight);
                expectSameBytes(c, p, plainPush(c.options, p, pictures), got);
            }
    }
    // The forced road would otherwise carry over into later tests, so the widest one that runs
    // here is chosen again.
    forceSamplingRoadForTesting(samplingRoadRuns(SamplingRoad::Avx2) ? SamplingRoad::Avx2
                                                                     : SamplingRoad::Sse2);
}

}  // namespace
}  // namespace quorvane
