// Tests of the sample-rate converter: a table of channel and width cases at
// equal rates (where the resampler passes samples through), its errors, the
// chunk clock, and a real tone resampled from 48 kHz mono to 44.1 kHz stereo,
// judged by sox and compared with ffmpeg's resampler using the same filter.
#include "kvr2/samplerateconverter/sample_rate_converter.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvr2/samplerateconverter/channel_converter.h"
#include "peru/memory_manager.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace kvr2::samplerateconverter {
namespace {

using peru::P;

// Feeds known samples through the converter and checks the bytes, times and error texts that come
// back. The helpers copy 16-bit samples to raw bytes and back in the host's byte order, and make
// converters with equal rates, so that only channels and widths change. The table and error tests
// make a new converter for each case, while the clock and tone tests keep one over many calls,
// because a chunk's time depends on the calls before it.
std::vector<uint8_t> bytesOf(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

std::vector<int16_t> samplesOf(const P<audio::IAudioChunk>& chunk) {
    std::vector<int16_t> samples(static_cast<size_t>(chunk->getSize()) / 2);
    std::memcpy(samples.data(), chunk->getData(), samples.size() * 2);
    return samples;
}

// Both rates are 8000, so no resampling alters the samples. A format the constructor refuses
// throws here, before any convert() call.
P<CSampleRateConverter> converter(int32_t inChannels, int32_t inWidth, int32_t outChannels,
                                  int32_t outWidth = 2, bool planar = false) {
    return peru::newObject<CSampleRateConverter>(8000, inChannels, inWidth, 8000, outChannels,
                                                 outWidth, nullptr, planar);
}

TEST(CSampleRateConverterTest, ChannelAndWidthTable) {
    // The cases fill these fields by position, so their order matters. An acmod of -1 names no
    // layout: with it, 4 -> 2 expects the same result as with the unknown value 9.
    struct SCase {
        const char* what;
        int32_t inChannels, inWidth, outChannels, outWidth, acmod;
        bool planar;
        std::vector<uint8_t> input;
        std::vector<uint8_t> expected;
    };
    // The results follow the mixing rule. In 3 -> 2 the centre 2000 is attenuated to 1414; with
    // 1000 it gives 2414 - 43 = 2371, with -1000 it simply adds to 414. Under acmod 5, 100 takes
    // in 707 and then 1414: 807 - 2 = 805, then 2219 - 34 = 2185. 8-bit input is centred on 128,
    // so 255 becomes 127 * 256 = 32512.
    const std::vector<SCase> cases = {
        {"3 -> 2 mixes the attenuated centre", 3, 2, 2, 2, -1, false, bytesOf({1000, -1000, 2000}),
         bytesOf({2371, 414})},
        {"2 -> 1 saturates positive", 2, 2, 1, 2, -1, false, bytesOf({32767, 32767}),
         bytesOf({32767})},
        {"2 -> 1 saturates negative", 2, 2, 1, 2, -1, false, bytesOf({-32768, -32768}),
         bytesOf({-32768})},
        {"2 -> 1 of opposite signs adds", 2, 2, 1, 2, -1, false, bytesOf({-300, 200}),
         bytesOf({-100})},
        {"8-bit 128 and 255", 1, 1, 1, 2, -1, false, {128, 255, 0}, bytesOf({0, 32512, -32768})},
        {"24-bit keeps the upper two bytes",
         1,
         3,
         1,
         2,
         -1,
         false,
         {0xFF, 0x34, 0x12},
         bytesOf({0x1234})},
        {"32-bit keeps the upper two bytes",
         1,
         4,
         1,
         2,
         -1,
         false,
         {0xFF, 0xFF, 0xCD, 0xAB},
         bytesOf({static_cast<int16_t>(0xABCD)})},
        {"1 -> 2 copies", 1, 2, 2, 2, -1, false, bytesOf({5, -7}), bytesOf({5, 5, -7, -7})},
        {"1 -> 6 puts mono in the centre", 1, 2, 6, 2, -1, false, bytesOf({9}),
         bytesOf({0, 0, 9, 0, 0, 0})},
        {"4 -> 2 any layout", 4, 2, 2, 2, -1, false, bytesOf({100, 200, 1000, 2000}),
         bytesOf({805, 1606})},
        {"4 -> 2 acmod 5 mixes centre and surround", 4, 2, 2, 2, 5, false,
         bytesOf({100, 200, 1000, 2000}), bytesOf({2185, 2279})},
        {"unknown acmod falls back to any layout", 4, 2, 2, 2, 9, false,
         bytesOf({100, 200, 1000, 2000}), bytesOf({805, 1606})},
        {"8 -> 6 mixes the back channels into the surrounds", 8, 2, 6, 2, -1, false,
         bytesOf({1, 2, 3, 4, 5, 6, 1000, 1000}), bytesOf({1, 2, 3, 4, 712, 713})},
        {"planar output", 1, 2, 2, 2, -1, true, bytesOf({1, 2}), bytesOf({1, 2, 1, 2})},
        {"8-bit output", 1, 2, 1, 1, -1, false, bytesOf({0, 32767, -32768}), {127, 254, 0}},
    };
    for (const SCase& c : cases) {
        auto subject = converter(c.inChannels, c.inWidth, c.outChannels, c.outWidth, c.planar);
        P<audio::IAudioChunk> chunk =
            subject->convert(c.input.data(), static_cast<int32_t>(c.input.size()), c.acmod);
        // Comparing whole byte vectors also checks the chunk's size, and suits 8-bit and planar
        // output alike.
        std::vector<uint8_t> got(chunk->getData(), chunk->getData() + chunk->getSize());
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// Two values of one sign give their sum less a scaled product, 1414 + 1000 - 43 = 2371, so
// full-scale inputs stop at the 16-bit limit instead of wrapping.
TEST(CSampleRateConverterTest, MixingRule) {
    EXPECT_EQ(CChannelConverter::mix(1414, 1000, false), 2371);
    EXPECT_EQ(CChannelConverter::mix(-32768, -32768, false), -32768);
    EXPECT_EQ(CChannelConverter::mix(32767, 32767, false), 32767);
    // 2000 times about 0.7071 is 1414.2, cut towards zero. The negative value therefore mirrors
    // the positive one; rounding down would give -1415.
    EXPECT_EQ(CChannelConverter::attenuate(2000), 1414);
    EXPECT_EQ(CChannelConverter::attenuate(-2000), -1414);
}

TEST(CSampleRateConverterTest, ErrorTexts) {
    // These 16 bytes cover each call below: 14 is one frame of seven 16-bit channels, 8 is two
    // stereo frames, 10 is two mono samples of five bytes.
    const std::vector<int16_t> frame(8, 1);
    EXPECT_EQ(lumi_test::errorTextOf<peru::CError>(
                  [&] { converter(7, 2, 2)->convert(frame.data(), 14, -1); }),
              peru::String("CSampleRateConverter: no suitable ChannelConversion found for 7 -> 2"));
    EXPECT_EQ(lumi_test::errorTextOf<peru::CError>(
                  [&] { converter(2, 2, 4)->convert(frame.data(), 8, -1); }),
              peru::String("CSampleRateConverter: no suitable ChannelConversion found for 2 -> 4"));
    EXPECT_EQ(lumi_test::errorTextOf<peru::CError>(
                  [&] { converter(1, 5, 1)->convert(frame.data(), 10, -1); }),
              peru::String(
                  "CSampleRateConverter: could not convert samples to short SrcBytesPerSample 5"));
    // Formats that cannot be converted at all are refused when made.
    struct {
        // A zero in any of the four fields is refused, and so are output widths 3 and 4, although
        // the table converts input of those widths.
        int32_t inChannels, inWidth, outChannels, outWidth;
    } refused[] = {{0, 2, 2, 2}, {1, 0, 2, 2}, {1, 2, 0, 2},
                   {1, 2, 2, 0}, {1, 2, 2, 3}, {1, 2, 2, 4}};
    for (const auto& r : refused)
        EXPECT_THROW(converter(r.inChannels, r.inWidth, r.outChannels, r.outWidth), peru::CError)
            << r.inChannels << " " << r.inWidth << " " << r.outChannels << " " << r.outWidth;
    EXPECT_THROW(peru::newObject<CSampleRateConverter>(0, 1, 2, 44100, 2, 2, nullptr, false),
                 peru::CError);
}

TEST(CSampleRateConverterTest, ChunkTimeCountsEarlierFramesAndNullIsOneSecond) {
    auto manager = peru::CMemoryManager::create();
    auto subject = peru::newObject<CSampleRateConverter>(44100, 2, 2, 44100, 2, 2, manager, false);
    // 441 stereo frames last 10 ms at 44100 Hz and take 441 * 4 = 1764 bytes; the non-zero value
    // tells them from silence.
    std::vector<int16_t> block(441 * 2, 3);
    P<audio::IAudioChunk> first = subject->convert(block.data(), 441 * 4, -1);
    EXPECT_EQ(first->getTime(), 0.0);
    EXPECT_EQ(first->getSize(), 441 * 4);
    P<audio::IAudioChunk> second = subject->convert(block.data(), 441 * 4, -1);
    // A chunk carries the time at which it starts, so this one shows only the frames before it:
    // 441 / 44100 = 0.01.
    EXPECT_DOUBLE_EQ(second->getTime(), 0.01);
    P<audio::IAudioChunk> silence = subject->convert(nullptr, 0, -1);
    EXPECT_DOUBLE_EQ(silence->getTime(), 0.02);
    EXPECT_EQ(silence->getSize(), 44100 * 4);
    for (int16_t sample : samplesOf(silence))
        ASSERT_EQ(sample, 0);
    // The silence counts like real input: 0.02 + 1.0 = 1.02.
    EXPECT_DOUBLE_EQ(subject->convert(block.data(), 4, -1)->getTime(), 1.02);
}

TEST(CSampleRateConverterTest, ToneFrom48kMonoTo44kStereoInTenMillisecondPieces) {
    const std::string tone =
        lumi_test::runTool("sox -n -r 48000 -c 1 -b 16 -e signed -t raw - synth 2 sine 440").output;
    ASSERT_EQ(tone.size(), 96000u * 2);
    auto subject = peru::newObject<CSampleRateConverter>(48000, 1, 2, 44100, 2, 2, nullptr, false);
    std::string converted;
    double expectedTime = 0;
    // 960 bytes are 480 mono samples, or 10 ms, so the tone takes 200 calls on the same converter.
    for (size_t at = 0; at < tone.size(); at += 960) {
        P<audio::IAudioChunk> chunk = subject->convert(tone.data() + at, 960, -1);
        EXPECT_NEAR(chunk->getTime(), expectedTime, 1e-9);
        // The expected clock advances by the frames really returned, so the check holds even when
        // a piece does not give exactly 441 frames.
        expectedTime += chunk->getSize() / 4 / 44100.0;
        converted.append(reinterpret_cast<const char*>(chunk->getData()), chunk->getSize());
    }
    const long frames = static_cast<long>(converted.size() / 4);
    EXPECT_LE(std::labs(frames - 88200), 32) << frames;

    // sox estimates the frequency of one channel at a time.
    for (const char* channel : {"1", "2"}) {
        const std::string stat =
            lumi_test::runTool(std::string("sox -t raw -r 44100 -e signed -b 16 -c 2 @FILE@ -n "
                                           "remix ") +
                                   channel + " stat 2>&1",
                               converted)
                .output;
        const size_t at = stat.find("Rough   frequency:");
        ASSERT_NE(at, std::string::npos) << stat;
        // 18 is the length of the label just found, so the number comes next; std::stod skips the
        // spaces before it.
        EXPECT_NEAR(std::stod(stat.substr(at + 18)), 440.0, 5.0) << channel << stat;
    }

    const std::string reference =
        lumi_test::runTool("ffmpeg -v error -f s16le -ar 48000 -ac 1 -i @FILE@ -af "
                           "'aresample=44100:filter_size=16:phase_shift=10:linear_interp=0:"
                           "cutoff=1.0,pan=stereo|c0=c0|c1=c0' -f s16le -",
                           tone)
            .output;
    // The loop below reads the reference up to the length of the converted data, so a shorter one
    // must stop the test here.
    ASSERT_GE(reference.size(), converted.size());
    int maxDifference = 0;
    for (size_t i = 0; i + 1 < converted.size(); i += 2) {
        int16_t ours, theirs;
        std::memcpy(&ours, converted.data() + i, 2);
        std::memcpy(&theirs, reference.data() + i, 2);
        // Both operands are promoted to int, so even 32767 - -32768 cannot overflow.
        maxDifference = std::max(maxDifference, std::abs(ours - theirs));
    }
    EXPECT_LE(maxDifference, 2);
}

}  // namespace
}  // namespace kvr2::samplerateconverter
