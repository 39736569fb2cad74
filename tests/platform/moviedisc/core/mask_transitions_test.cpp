// Mask transitions into bytes: the lines' plain runs (copied whole) and the bars' weights
// worked out once give every byte of the reference, each pixel weighted on its own.
#include "platform/moviedisc/core/mask_transitions.h"

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {
namespace {

TransitionOptions from(double x, double y, int count = 8, bool forward = true,
                       bool clockwise = true) {
    TransitionOptions o;
    o.offsetX = x, o.offsetY = y, o.count = count, o.forward = forward, o.clockwise = clockwise;
    return o;
}

TEST(MaskTransitionsTest, PlainRunsGiveTheBytesOfEveryPixelWeightedAlone) {
    struct Case {
        const char* name;
        MaskShape shape;
        TransitionOptions options;
    };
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
    const int width = 199, height = 113;
    std::mt19937 random(7);
    std::vector<uint8_t> outgoing(size_t(width) * height * 4), incoming(outgoing.size());
    for (size_t i = 0; i < outgoing.size(); ++i)
        outgoing[i] = uint8_t(random()), incoming[i] = uint8_t(random());
    for (const Case& c : cases)
        for (double p : {0.0, 0.013, 0.125, 0.25, 0.5, 0.625, 0.77, 0.999, 1.0}) {
            std::vector<uint8_t> want(outgoing.size()), got(outgoing.size());
            setReferenceMasksForTesting(true);
            drawMaskBgrx(c.shape, c.options, p, outgoing.data(), incoming.data(), want.data(),
                         width, height);
            setReferenceMasksForTesting(false);
            drawMaskBgrx(c.shape, c.options, p, outgoing.data(), incoming.data(), got.data(), width,
                         height);
            int wrong = 0;
            for (size_t i = 0; i < want.size() && wrong < 3; ++i)
                if (want[i] != got[i]) {
                    ++wrong;
                    ADD_FAILURE() << c.name << " at " << p << ": pixel " << (i / 4) % width << ", "
                                  << i / 4 / width << " is " << int(got[i]) << ", not "
                                  << int(want[i]);
                }
        }
}

}  // namespace
}  // namespace quorvane
