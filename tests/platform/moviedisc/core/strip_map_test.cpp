// Strip-mapped frames into bytes (integer pairs, stepped positions, column groups) against
// the same maps drawn from layers in floats, the sums they stand for.
#include "platform/moviedisc/core/strip_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/core/line_sampling.h"
#include "platform/moviedisc/core/page_curl_transition.h"
#include "platform/moviedisc/core/transition_options.h"
#include "platform/moviedisc/core/turn_transitions.h"
#include "support/sampling_roads.h"

namespace quorvane {
namespace {

TransitionOptions turning(bool horizontal, bool clockwise) {
    TransitionOptions o;
    o.horizontal = horizontal, o.clockwise = clockwise;
    return o;
}

TransitionOptions curling(bool forward) {
    TransitionOptions o;
    o.forward = forward;
    return o;
}

/// An opaque byte frame as a layer: the colours premultiplied by an alpha of 255.
Layer layerOf(const std::vector<uint8_t>& bytes, int width, int height) {
    Layer layer;
    layer.width = width, layer.height = height;
    layer.pixels = std::make_shared<BufferPool::Buffer>(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        (*layer.pixels)[i] = i % 4 == 3 ? 255.f : float(bytes[i]);
    return layer;
}

class StripMapTest : public ::testing::Test {
protected:
    void TearDown() override {
        forceSamplingRoadForTesting(samplingRoadRuns(SamplingRoad::Avx2) ? SamplingRoad::Avx2
                                                                         : SamplingRoad::Sse2);
    }
};

// Every road within two levels of the float sums, and the wider roads the SSE2 road's
// bytes exactly.
TEST_F(StripMapTest, BytesStayWithinTwoLevelsOfTheLayersSums) {
    struct Case {
        const char* name;
        int kind;  // 0 cube, 1 flip, 2 page curl
        TransitionOptions options;
    };
    const Case cases[] = {
        {"cube sideways", 0, turning(true, true)},
        {"cube sideways, the other way", 0, turning(true, false)},
        {"cube downwards", 0, turning(false, true)},
        {"flip sideways", 1, turning(true, false)},
        {"flip upwards", 1, turning(false, true)},
        {"page curl", 2, curling(true)},
        {"page curl backwards", 2, curling(false)},
    };
    struct Size {
        int width, height;
    };
    // Odd sizes, a group of columns and a band of lines left over; the smallest frames
    // for pixel pairs; a single line, drawn in floats.
    const Size sizes[] = {{161, 97}, {83, 203}, {2, 2}, {2, 9}, {9, 1}};
    std::mt19937 random(11);
    for (const Size& size : sizes) {
        const int width = size.width, height = size.height;
        std::vector<uint8_t> outgoing(size_t(width) * height * 4), incoming(outgoing.size());
        // Noise: neighbours far apart, the hardest case for rounded weights.
        for (size_t i = 0; i < outgoing.size(); ++i)
            outgoing[i] = uint8_t(random()), incoming[i] = uint8_t(random());
        const Layer outgoingLayer = layerOf(outgoing, width, height);
        const Layer incomingLayer = layerOf(incoming, width, height);
        Layer sums = layerOf(outgoing, width, height);
        for (const Case& c : cases)
            for (double p : {0.0, 0.04, 0.25, 0.5, 0.61, 0.9, 1.0}) {
                StripMap map;
                if (c.kind == 2)
                    mapPageCurl(c.options, p, width, map);
                else
                    mapTurn(c.kind == 0 ? TurnShape::Cube : TurnShape::Flip, c.options, p, width,
                            height, map);
                drawStrips(map, outgoingLayer, incomingLayer, sums);
                std::vector<uint8_t> sse2;
                for (SamplingRoad road : lumi_test::runningRoads()) {
                    forceSamplingRoadForTesting(road);
                    std::vector<uint8_t> got(outgoing.size(), 77);
                    drawStripsBgrx(map, outgoing.data(), incoming.data(), got.data(), width,
                                   height);
                    const std::string where = std::string(c.name) + " at " + std::to_string(p) +
                                              ", " + std::to_string(width) + "x" +
                                              std::to_string(height) + ", road " +
                                              std::to_string(int(road));
                    if (road == SamplingRoad::Sse2)
                        sse2 = got;
                    else
                        EXPECT_EQ(got, sse2) << where;
                    int worst = 0;
                    double total = 0;
                    for (size_t i = 0; i < got.size(); ++i) {
                        const int want =
                            i % 4 == 3 ? 0 : int(std::clamp((*sums.pixels)[i], 0.f, 255.f) + 0.5f);
                        const int off = std::abs(int(got[i]) - want);
                        worst = std::max(worst, off);
                        total += off;
                    }
                    // Within two levels, on average within half of one (a level on a
                    // picture's smooth parts; noise is the worst case).
                    EXPECT_LE(worst, 2) << where;
                    EXPECT_LE(total / double(got.size() / 4 * 3), 0.5) << where;
                }
            }
    }
}

}  // namespace
}  // namespace quorvane
