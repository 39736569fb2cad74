// The analysator fed on a thread of its own: a scripted analysator records what it is fed
// and fails where told, so that order, completeness and the carrying of a failure show.
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/kvrnormalize/background_analysis.h"
#include "sonutil.h"

namespace {

using moviedisc::kvrnormalize::CBackgroundAnalysis;

constexpr int kFailure = SONUTIL_E_MEASURE;

extern const sonutil_analysator_functions kScripted;

/// Records the first byte of every block; fails the block numbered failAt (none: -1).
struct SScripted {
    sonutil_analysator base{&kScripted};
    std::vector<uint8_t> fed;
    int failAt = -1;
    bool destroyed = false;

    static SScripted& of(sonutil_analysator* self) { return *reinterpret_cast<SScripted*>(self); }
};

const sonutil_analysator_functions kScripted = {
    nullptr,
    [](sonutil_analysator*, int32_t, int32_t, int32_t) { return 0; },
    [](sonutil_analysator* self) { SScripted::of(self).destroyed = true; },
    [](sonutil_analysator* self, const void* data, int32_t) {
        SScripted& s = SScripted::of(self);
        s.fed.push_back(*static_cast<const uint8_t*>(data));
        return int(s.fed.size()) - 1 == s.failAt ? kFailure : 0;
    },
    [](sonutil_analysator* self) { return double(SScripted::of(self).fed.size()); },
};

class CBackgroundAnalysisTest : public ::testing::Test {
protected:
    peru::P<CBackgroundAnalysis> make() {
        return peru::newObject<CBackgroundAnalysis>(
            std::make_unique<sonutilhandler::CNormalizeAnalysator>(&m_scripted.base, nullptr));
    }
    /// Feeds blocks numbered 0 .. count - 1 (each its number in its first byte); the first
    /// failure the feeding met.
    int feed(CBackgroundAnalysis& analysis, int count) {
        for (int i = 0; i < count; ++i) {
            // Each block is a copy: the caller's bytes change as soon as it is queued.
            std::vector<uint8_t> block(4096, uint8_t(i));
            if (int code = analysis.analyze(block.data(), int32_t(block.size())))
                return code;
            block.assign(block.size(), 0xFF);
        }
        return 0;
    }

    SScripted m_scripted;
};

TEST_F(CBackgroundAnalysisTest, MeasuresEveryBlockInOrderBeforeFinishing) {
    peru::P<CBackgroundAnalysis> analysis = make();
    // More blocks than may wait at once, so that feeding also waits for the measuring.
    ASSERT_EQ(0, feed(*analysis, 100));
    ASSERT_EQ(0, analysis->finish());
    std::vector<uint8_t> want(100);
    std::iota(want.begin(), want.end(), uint8_t(0));
    EXPECT_EQ(want, m_scripted.fed);
    EXPECT_EQ(100.0, analysis->getLevel());
    analysis = nullptr;
    EXPECT_TRUE(m_scripted.destroyed);
}

TEST_F(CBackgroundAnalysisTest, AFailureStopsTheMeasuringAndReachesTheFeeder) {
    m_scripted.failAt = 3;
    peru::P<CBackgroundAnalysis> analysis = make();
    const int fed = feed(*analysis, 100);
    EXPECT_EQ(kFailure, analysis->finish());
    // The feeder hears of it at a later block, or at the latest when it finishes.
    EXPECT_TRUE(fed == 0 || fed == kFailure) << fed;
    EXPECT_EQ(kFailure, analysis->analyze("x", 1));
    EXPECT_EQ(4u, m_scripted.fed.size());
}

TEST_F(CBackgroundAnalysisTest, OneNeverFedNorFinishedEndsCleanly) {
    make() = nullptr;
    EXPECT_TRUE(m_scripted.destroyed);
    EXPECT_TRUE(m_scripted.fed.empty());
}

}  // namespace
