// Tests of the audio tools binding: loading, the two entries, and the errors
// of a missing library or entry.
#include "sonutilhandler/sonutil_handler.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "support/error_text.h"

namespace {

using sonutilhandler::CSonutilHandler;

TEST(CSonutilHandlerTest, AnalysesAndConvertsThroughTheLibrary) {
    peru::P<CSonutilHandler> handler = peru::newObject<CSonutilHandler>();
    std::unique_ptr<sonutilhandler::CNormalizeAnalysator> analysator =
        handler->createNormalizeAnalysator();
    ASSERT_EQ(0, analysator->initialize(2, 2, 44100));
    // Three seconds of two interleaved channels: 44100 * 2 * 3 = 264600 samples. Dividing the
    // index by 2 below gives both channels of a frame the same value of the 1000 Hz tone.
    std::vector<int16_t> samples(44100 * 2 * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(3000 * std::sin(2 * M_PI * 1000.0 * double(i / 2) / 44100));
    // The length is in bytes, two for each sample, so 529200 here.
    ASSERT_EQ(0, analysator->analyze(samples.data(), int32_t(samples.size() * 2)));
    // A range, not an exact level. The upper bound is the 89.0 that an analysator reports before
    // it gets samples, so the tone must have changed the result.
    EXPECT_GT(analysator->getLevel(), 70.0);
    EXPECT_LT(analysator->getLevel(), 89.0);
    // 0 dB is unity: the normaliser's multiplier is 65536.
    EXPECT_EQ(65536, int64_t(handler->convertDeltaDBValue(0.0) / 32767.0 * 65535.0 - 32767.0));
}

TEST(CSonutilHandlerTest, AnalysatorOutlivesItsHandler) {
    peru::P<CSonutilHandler> handler = peru::newObject<CSonutilHandler>();
    std::unique_ptr<sonutilhandler::CNormalizeAnalysator> analysator =
        handler->createNormalizeAnalysator();
    // The handler is let go before the analysator's first use, so nothing the analysator calls may
    // depend on this reference.
    handler = nullptr;
    EXPECT_EQ(0, analysator->initialize(2, 2, 44100));
    EXPECT_EQ(89.0, analysator->getLevel());
}

TEST(CSonutilHandlerTest, MissingLibraryOrEntryRaisesTheBindingsTexts) {
    // A missing library already fails while the handler is created.
    EXPECT_EQ(peru::String("Could not load sonutil_absent.dll"),
              lumi_test::errorTextOf<peru::CError>(
                  [] { CSonutilHandler::createForTesting("sonutil_absent.dll"); }));
    // The framework library is loadable but has neither entry.
    peru::P<CSonutilHandler> foreign = CSonutilHandler::createForTesting("tlm_kvr.dll");
    // Entries are looked up when they are called, so creating the handler succeeds and only the
    // call raises, naming the entry it wanted.
    EXPECT_EQ(
        peru::String("Could not find function in dll: Functionname: createNormalizeAnalysator"),
        lumi_test::errorTextOf<peru::CError>([&] { foreign->createNormalizeAnalysator(); }));
    EXPECT_EQ(peru::String("Could not find function in dll: Functionname: convertDeltaDBValue"),
              lumi_test::errorTextOf<peru::CError>([&] { foreign->convertDeltaDBValue(0); }));
}

}  // namespace
