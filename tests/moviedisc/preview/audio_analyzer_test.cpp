// The level meter, headless, on its pixels: its FFT against FFTW, a sox-made tone in its band,
// silence, too little sound, odd chunks, the holders on an injected clock, the end of the
// movie and resizing.
#include "moviedisc/preview/audio_analyzer_animation_extractor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fftw3.h>
#include <gtest/gtest.h>

#include "moviedisc/preview/audio_analyzer_cache.h"
#include "moviedisc/preview/real_fft_plan.h"
#include "moviedisc/support/samples_chunk.h"
#include "peru/tick_count.h"
#include "support/temp_folder.h"

namespace moviedisc::wx::preview {
namespace {

// Drives the level meter without a window and judges it by its band levels and pixels. Chunks of
// sound are queued with their times, nextPicture() moves on by 0.04 s and draws, and the picture
// is then locked and read. The background is one plain colour, so any other pixel was drawn by the
// meter. The two parts beneath it are also tested alone: the transform against FFTW, and the
// holder of levels on a tick counter that the test moves by hand.
constexpr uint32_t kBackground = 0xFF102030u;
const CAudioAnalyzerAnimationExtractor::SColours kColours = {0xFF1AB6FFu, 0xFF0033B3u, 0xFF1AB6FFu};

peru::P<moviedisc::IAudioChunk> chunkOf(std::vector<int16_t> samples, int channels = 2) {
    return peru::newObject<moviedisctest::CSamplesChunk>(std::move(samples), channels);
}

peru::P<CAudioAnalyzerAnimationExtractor> meter(double duration = 10, int width = 400,
                                                int height = 225) {
    // Builds the background from the size it is passed and not from the captured meter size, so it
    // fits any size it is asked for.
    auto plain = [](int w, int h) {
        SMeterPicture p;
        p.width = w, p.height = h;
        p.pixels.assign(size_t(w) * size_t(h), kBackground);
        return p;
    };
    auto m =
        peru::newObject<CAudioAnalyzerAnimationExtractor>(duration, width, height, plain, kColours);
    // The margin of 8 is part of the baseline that the pixel tests compute; change both together.
    m->setBottomMargin(8);
    m->start();
    return m;
}

uint32_t pixelAt(CAudioAnalyzerAnimationExtractor& m, int x, int y) {
    void* pixels = nullptr;
    int pitch = 0;
    EXPECT_TRUE(m.lockPicture(&pixels, &pitch));
    // The pitch counts bytes, so the row is found in bytes before the cast to whole pixels. The
    // value is copied out before the picture is unlocked.
    const uint32_t value =
        *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch + x * 4);
    m.unlockPicture();
    return value;
}

TEST(SRealFftPlanTest, MatchesFftwHalfComplex) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> sample(-30000, 30000);
    // Sizes 1 and 2 are the edge cases: they have no bins between the first and the middle one, so
    // the loop over imaginary parts does not run for them.
    for (int n : {1, 2, 4, 64, 256}) {
        const size_t count = static_cast<size_t>(n);
        std::vector<double> in(count), mine(count), theirs(count);
        for (double& v : in)
            v = sample(random);
        SRealFftPlan plan;
        plan.init(n);
        ASSERT_EQ(n, plan.size);
        plan.forward(mine.data(), in.data());
        std::vector<double> copy = in;
        fftw_plan fftw = fftw_plan_r2r_1d(n, copy.data(), theirs.data(), FFTW_R2HC, FFTW_ESTIMATE);
        fftw_execute(fftw);
        fftw_destroy_plan(fftw);
        // Rounding errors grow with the largest coefficient, so the tolerance is taken relative to
        // it.
        double scale = 0;
        for (double v : theirs)
            scale = std::max(scale, std::abs(v));
        // FFTW: imaginary part of bin j at [n - j]; here at [n/2 + j], its sign reversed.
        for (int j = 0; j <= n / 2; ++j)
            EXPECT_NEAR(theirs[size_t(j)], mine[size_t(j)], 1e-9 * scale) << n << " re " << j;
        // Bins 0 and n/2 of a real signal have no imaginary part, and neither layout has a place
        // for one.
        for (int j = 1; j < n / 2; ++j)
            EXPECT_NEAR(-theirs[size_t(n - j)], mine[size_t(n / 2 + j)], 1e-9 * scale)
                << n << " im " << j;
        // Rescaling divides by n, which turns bin 0 from the sum of the samples into their mean.
        plan.rescale(mine.data());
        EXPECT_NEAR(theirs[0] / n, mine[0], 1e-9 * scale / n);
    }
}

/// Interleaved stereo samples of a sox-made tone at 44100 Hz.
std::vector<int16_t> tone(const lumi_test::CTempFolder& folder, int hertz, double volume) {
    // The raw file has no header, so its bytes are the samples: 0.5 s of stereo gives 22050
    // frames, or 44100 values.
    const std::string raw = folder.path("tone.raw");
    EXPECT_EQ(0, lumi_test::run("sox -n -r 44100 -c 2 -b 16 -e signed -t raw " + raw +
                                " synth 0.5 sine " + std::to_string(hertz) + " vol " +
                                std::to_string(volume)));
    const std::string bytes = lumi_test::readBytes(raw);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

/// Queues samples as chunks of 0.02 s from time 0.
void queue(CAudioAnalyzerAnimationExtractor& m, const std::vector<int16_t>& samples) {
    // 882 frames at 44100 Hz last exactly 0.02 s. Samples left over after the last full chunk are
    // not queued.
    const size_t perChunk = 2 * 882;
    for (size_t i = 0; i + perChunk <= samples.size(); i += perChunk)
        m.addChunk(double(i / perChunk) * 0.02,
                   chunkOf(std::vector<int16_t>(samples.begin() + ptrdiff_t(i),
                                                samples.begin() + ptrdiff_t(i + perChunk))));
}

TEST(CAudioAnalyzerAnimationExtractorTest, ToneLightsItsBandAndNotTwoOctavesUp) {
    lumi_test::CTempFolder folder;
    auto m = meter();
    queue(*m, tone(folder, 1000, 0.1));
    ASSERT_TRUE(m->nextPicture());
    peru::P<CAudioAnalyzerCache> bars = m->getBarHolderForTesting();
    ASSERT_TRUE(bars);
    ASSERT_EQ(64, bars->getBandCount());  // 1024 stereo samples: N = 256, 128 levels
    // A bin is about 172 Hz wide. 1000 Hz falls at 5.8, between bands 5 and 6, so the louder of
    // the two is checked. 4000 Hz falls in band 23, and bands 21 to 25 must stay at 0.
    const double binHz = 44100.0 / 256;
    const int band = int(1000 / binHz), above = int(4000 / binHz);
    EXPECT_GT(std::max(bars->value(band), bars->value(band + 1)), 20);
    for (int b = above - 2; b <= above + 2; ++b)
        EXPECT_EQ(0, bars->value(b)) << b;
}

TEST(CAudioAnalyzerAnimationExtractorTest, SilenceGivesOnePixelBars) {
    auto m = meter();
    queue(*m, std::vector<int16_t>(44100, 0));
    ASSERT_TRUE(m->nextPicture());
    peru::P<CAudioAnalyzerCache> bars = m->getBarHolderForTesting();
    ASSERT_TRUE(bars);
    for (int b = 0; b < bars->getBandCount(); ++b)
        EXPECT_EQ(0, bars->value(b)) << b;
    // 225 less the bottom margin of 8, less another 8, gives 209. A level of 0 still draws one
    // pixel, in row 208, and leaves rows 207 and 209 to the background.
    const int baseline = (225 - 8) - 8;
    EXPECT_EQ(kColours.top, pixelAt(*m, 8, baseline - 1));  // the bar's one pixel
    EXPECT_EQ(kBackground, pixelAt(*m, 8, baseline - 2));
    EXPECT_EQ(kBackground, pixelAt(*m, 8, baseline));
}

TEST(CAudioAnalyzerAnimationExtractorTest, OddChunksAreAnalysedWithoutReadingPastThem) {
    // The band count is N / 4 rounded down in these cases: N = 512 gives 128, N = 8 gives 2, and N
    // = 1 gives none. The 33 samples without a channel count give N = 32 and 8 bands.
    const struct {
        std::vector<int16_t> samples;
        int channels;
        int bands;  // -1: no analysis
    } cases[] = {
        {{1000, -1000, 500, 200}, 2, 0},           // two frames: N = 1, no levels
        {{1234}, 1, 0},                            // a mono chunk of one sample
        {std::vector<int16_t>(600, 300), 1, 128},  // mono: 600 frames, N = 512 (budget 1024)
        {std::vector<int16_t>(81, 700), 8, 2},     // 8 channels, 10 frames: N = 8
        {{}, 2, -1},                               // nothing
        {std::vector<int16_t>(33, 100), 0, 8},     // no channel count: taken as mono
    };
    for (const auto& c : cases) {
        auto m = meter();
        m->addChunk(0.05, chunkOf(c.samples, c.channels));
        ASSERT_TRUE(m->nextPicture());
        peru::P<CAudioAnalyzerCache> bars = m->getBarHolderForTesting();
        if (c.bands < 0) {
            // An empty chunk leaves no holder at all, unlike the cases with 0 bands, where a
            // holder exists but is empty.
            EXPECT_FALSE(bars);
            continue;
        }
        ASSERT_TRUE(bars) << c.samples.size();
        EXPECT_EQ(c.bands, bars->getBandCount()) << c.samples.size();
        if (c.bands == 0) {
            EXPECT_EQ(kBackground, pixelAt(*m, 8, (225 - 8) - 8 - 1));  // background only
        }
    }
}

// A global, because the tick source is set as a plain function, which cannot capture a local
// counter.
uint32_t g_now = 0;
uint32_t fakeNow() { return g_now; }

TEST(CAudioAnalyzerCacheTest, BarsAndPeaksHoldThenFallByThree) {
    peru::setTickSourceForTesting(&fakeNow);
    // The counter passes zero during the jump of 990 below, so the time held must come from an
    // unsigned difference and not from comparing tick values.
    g_now = 0xFFFFFFF0u;  // across the counter's wrap
    // Both have two bands and fall by 3; the bar holds for 10 ms, the peak for 1000 ms.
    CAudioAnalyzerCache bar(2, 10, 3), peak(2, 1000, 3);
    const float rise[2] = {40.7f, 0};
    bar.update(rise, 2);
    peak.update(rise, 2);
    // The fraction of 40.7 is cut off, not rounded.
    EXPECT_EQ(40, bar.value(0));  // at once
    g_now += 10;
    bar.decay(), peak.decay();
    EXPECT_EQ(40, bar.value(0));  // held 10 ms
    g_now += 1;
    bar.decay(), peak.decay();
    EXPECT_EQ(37, bar.value(0));
    EXPECT_EQ(40, peak.value(0));
    // No time passes before this call: once the hold is over, each call lowers the level without a
    // new wait.
    bar.decay();
    EXPECT_EQ(34, bar.value(0));  // 3 per picture
    // 10 + 1 + 990 = 1001 ms since the update, just past the peak's hold.
    g_now += 990;
    peak.decay();
    EXPECT_EQ(37, peak.value(0));
    const float lower[2] = {10, 5};
    peak.update(lower, 2);  // lower levels do not replace a held one
    EXPECT_EQ(37, peak.value(0));
    // Bands are judged one by one: 5 is above the 0 of this band and is taken, although 10 was
    // refused for the other.
    EXPECT_EQ(5, peak.value(1));
    for (int i = 0; i < 5; ++i)
        bar.decay();
    // Five more steps of 3 from 34.
    EXPECT_EQ(19, bar.value(0));
    bar.reset();
    EXPECT_EQ(0, bar.value(0));
    // The tick source is shared by the whole process, so later tests would otherwise keep reading
    // the stopped counter.
    peru::setTickSourceForTesting(nullptr);
}

TEST(CAudioAnalyzerAnimationExtractorTest, EndsAtItsDurationAndFollowsResizes) {
    auto m = meter(0.1);
    EXPECT_TRUE(m->nextPicture());   // 0.04
    EXPECT_TRUE(m->nextPicture());   // 0.08
    EXPECT_FALSE(m->nextPicture());  // 0.12
    m->rewind();
    EXPECT_EQ(0.0, m->getCurrentTime());
    // A size of 0 by 0 must still give a picture that can be locked, so the width is raised to 1
    // and the pitch to 4.
    for (wxSize size : {wxSize(1280, 720), wxSize(400, 225), wxSize(0, 0)}) {
        m->resize(size);
        queue(*m, std::vector<int16_t>(8820, 1000));
        // Sound is queued before the seek, so that the seek meets a filled queue, and again
        // afterwards, so that the next picture has something to show.
        m->seek(0, false);
        queue(*m, std::vector<int16_t>(8820, 1000));
        EXPECT_TRUE(m->nextPicture());
        void* pixels = nullptr;
        int pitch = 0;
        ASSERT_TRUE(m->lockPicture(&pixels, &pitch));
        // Lines are packed at every size, with no padding after the last pixel.
        EXPECT_EQ(std::max(1, size.x) * 4, pitch);
        m->unlockPicture();
        EXPECT_EQ(std::max(1, size.x), m->getWidth());
    }
    // After a seek and before sound comes, the picture is the background alone.
    m->resize(wxSize(400, 225));
    // No nextPicture() follows this seek, so the locked picture must already be free of the bars
    // drawn before it.
    m->seek(3, false);
    EXPECT_EQ(kBackground, pixelAt(*m, 200, 100));
    EXPECT_EQ(1, m->getFrameRateNumerator());
    EXPECT_EQ(25, m->getFrameRateDenominator());
}

}  // namespace
}  // namespace moviedisc::wx::preview
