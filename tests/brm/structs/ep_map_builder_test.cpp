// The EP map built from the muxer's key frames: the size classes of a key
// picture, one coarse entry per coarse period, 17-bit fine packet numbers
// and the entries that go back.
#include "brm/structs/ep_map_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace ep_map_builder_test {
namespace {

using namespace brm::structs;
using ffmpeg05_meta::Keyframe;

TEST(EpMapBuilderTest, KeyPictureSizeClasses) {
    const struct {
        int64_t packets;
        int expected;
    } cases[] = {
        {0, 1},    {1, 1},    {682, 1},  // 682 x 192 = 0x1FF80
        {683, 2},  {700, 2},  {1365, 2}, {1366, 3},  {2047, 3},  {2048, 4},   {3071, 4},
        {3072, 5}, {4778, 5}, {4779, 6}, {6826, 6},  {6827, 7},  {100000, 7},
        // The size is taken as a signed 32-bit value: a huge count wraps
        // negative and falls into the first class.
        {0x1000000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, iEndPositionOffset(c.packets)) << c.packets;
}

struct SBuiltMap {
    std::vector<std::vector<uint32_t>> coarses;  // ref, PTS, SPN
    std::vector<std::vector<uint32_t>> fines;    // offset, PTS, SPN
};

SBuiltMap build(const std::vector<Keyframe>& keyframes) {
    CPI cpi;
    buildEpMap(cpi, keyframes);
    EXPECT_EQ(cpit_EP_map, cpi.CPI_type);
    SBuiltMap built;
    if (cpi.EP_map->streams.size() != 1) {
        ADD_FAILURE() << "one stream expected";
        return built;
    }
    const EP_map_for_one_stream_PID& stream = *cpi.EP_map->streams[0];
    EXPECT_EQ(0x1011, stream.stream_PID);
    EXPECT_EQ(epst_video1, stream.EP_stream_type);
    for (const peru::P<EP_coarse>& c : stream.coarses)
        built.coarses.push_back({c->ref_to_EP_fine_id, c->PTS_EP_coarse, c->SPN_EP_coarse});
    for (const peru::P<EP_fine>& f : stream.fines)
        built.fines.push_back({f->I_end_position_offset, f->PTS_EP_fine, f->SPN_EP_fine});
    return built;
}

constexpr int64_t kStart = 103 << 19;  // just after 600 s at 90 kHz: coarse period 103
constexpr int64_t kPeriod = 1 << 19;  // one coarse period, about 5.8 s

TEST(EpMapBuilderTest, TheRuleOnATableOfCases) {
    const struct {
        const char* what;
        std::vector<Keyframe> keyframes;
        std::vector<std::vector<uint32_t>> coarses;
        std::vector<std::vector<uint32_t>> fines;
    } cases[] = {
        {"no key frames", {}, {}, {}},
        {"three in one coarse period give one coarse entry",
         {{kStart, 0, 10, 10}, {kStart + 45000, 12, 500, 700}, {kStart + 90000, 24, 900, 10}},
         {{0, 103, 10}},
         {{1, 0x400, 10}, {2, 0x457, 500}, {1, 0x4AF, 900}}},
        {"a fourth whose fine SPN goes back is dropped",
         {{kStart, 0, 10, 10}, {kStart + 45000, 12, 500, 10}, {kStart + 90000, 24, 900, 10},
          {kStart + 135000, 36, 800, 10}},
         {{0, 103, 10}},
         {{1, 0x400, 10}, {1, 0x457, 500}, {1, 0x4AF, 900}}},
        {"a new coarse period takes an entry even when its SPN is lower",
         {{kStart, 0, 900, 10}, {kStart + kPeriod, 12, 100, 10}},
         {{0, 103, 900}, {1, 104, 100}},
         {{1, 0x400, 900}, {1, 0, 100}}},
        {"a fine SPN above 65535 keeps its 17 bits; the coarse SPN keeps all 32",
         {{kStart, 0, 0x1ABCD, 10}, {kStart + kPeriod, 12, 0x12ABCD, 10}},
         {{0, 103, 0x1ABCD}, {1, 104, 0x12ABCD}},
         {{1, 0x400, 0x1ABCD}, {1, 0, 0x0ABCD}}},
        {"going back compares the 17-bit values",
         {{kStart, 0, 0x1FFF0, 10}, {kStart + 45000, 12, 0x20010, 10},
          {kStart + 90000, 24, 0x3FFFF, 10}},
         {{0, 103, 0x1FFF0}},
         {{1, 0x400, 0x1FFF0}, {1, 0x4AF, 0x1FFFF}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SBuiltMap built = build(c.keyframes);
        EXPECT_EQ(c.coarses, built.coarses);
        EXPECT_EQ(c.fines, built.fines);
    }
}

}  // namespace
}  // namespace ep_map_builder_test
