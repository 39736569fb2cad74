// The sound extractor: two tones made by sox, with fades, pulled chunk by chunk; the chunks
// equal the sound node's samples, seek continues at its sample, and sox and ffmpeg measure
// the tones' levels in a WAV made from the chunks.
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "platform/moviedisc/support/sound_fixture.h"

using namespace quorvanetest;

namespace {

constexpr int kRate = 48000;

struct ExtractorReleaser {
    void operator()(quorvane_audio_extractor* x) const { x->vtbl->release(x); }
};
using Extractor = std::unique_ptr<quorvane_audio_extractor, ExtractorReleaser>;

Extractor openExtractor(const std::string& infile) {
    quorvane_audio_extractor_params p{kRate, 0, infile.c_str(), "C:\\", "", "", ""};
    return Extractor(MovieDisc_getAudioExtractor(nullptr, nullptr, &p, 0, 0));
}

/// Appends the samples of chunks until the extractor has no more (at most limit chunks).
std::vector<int16_t> pull(quorvane_audio_extractor* x, int limit = 1 << 20) {
    std::vector<int16_t> samples;
    for (int i = 0; i < limit && x->vtbl->hasMore(x); ++i) {
        quorvane_audio_chunk* c = x->vtbl->nextChunk(x);
        EXPECT_NE(nullptr, c) << "chunk " << i << ": " << lastErrorText();
        if (!c)
            break;
        EXPECT_EQ(2, c->vtbl->getChannelCount(c));
        EXPECT_EQ(16, c->vtbl->getBitsPerSample(c));
        EXPECT_EQ(c->vtbl->getSampleCount(c) * 2, c->vtbl->getByteLength(c));
        const auto* data = static_cast<const int16_t*>(c->vtbl->getData(c));
        samples.insert(samples.end(), data, data + c->vtbl->getSampleCount(c));
        c->vtbl->release(c);
    }
    return samples;
}

/// The first number after label in text, or NAN.
double numberAfter(const std::string& text, const std::string& label, size_t from = 0) {
    size_t at = text.find(label, from);
    return at == std::string::npos ? NAN : std::atof(text.c_str() + at + label.size());
}

/// RMS level in dB of seconds [from, from + 1) of a WAV, by sox stat and by ffmpeg astats.
void measure(const std::string& wav, double from, double& soxDb, double& ffmpegDb) {
    std::string out;
    kvrtest::run("sox " + wav + " -n trim " + std::to_string(from) + " 1 stat 2>&1", &out);
    soxDb = 20 * std::log10(numberAfter(out, "RMS     amplitude:"));
    out.clear();
    kvrtest::run("ffmpeg -hide_banner -nostats -i " + wav + " -af atrim=start=" +
                     std::to_string(from) + ":duration=1,astats -f null - 2>&1",
                 &out);
    ffmpegDb = numberAfter(out, "RMS level dB:", out.find("Overall"));
}

class AudioExtractorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = tempFolder();
        m_low = m_dir + "/low.wav";
        m_high = m_dir + "/high.wav";
        ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + m_low + " synth 4 sine 440 vol 0.5"));
        ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + m_high + " synth 4 sine 1000 vol 0.2"));
        // 440 Hz for 3 s, then 1000 Hz for 3 s, each fading in and out over half a second.
        const std::string fades = "fade-in=\"0.5\" fade-out=\"0.5\"";
        m_infile =
            audioInfile(6.01, audioTrack(0, 3, m_low, fades) + audioTrack(3, 3, m_high, fades));
    }
    std::string m_dir, m_low, m_high, m_infile;
};

TEST_F(AudioExtractorTest, ChunksEqualTheSoundNodeByteForByte) {
    const std::vector<int16_t> node = nodeSamples(m_infile, kRate);
    Extractor x = openExtractor(m_infile);
    ASSERT_TRUE(x) << lastErrorText();
    x->vtbl->start(x.get());
    EXPECT_EQ(kRate, x->vtbl->getSampleRate(x.get()));
    EXPECT_DOUBLE_EQ(6.01, x->vtbl->getDuration(x.get()));
    quorvane_audio_chunk* first = x->vtbl->nextChunk(x.get());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(2 * kRate / 25, first->vtbl->getSampleCount(first));  // a 25th of a second
    first->vtbl->release(first);
    x->vtbl->rewind(x.get());
    const std::vector<int16_t> chunks = pull(x.get());
    ASSERT_EQ(node.size(), chunks.size());
    EXPECT_TRUE(node == chunks);
    // At the end: no chunk, and the time given out is the whole sound.
    EXPECT_EQ(nullptr, x->vtbl->nextChunk(x.get()));
    EXPECT_DOUBLE_EQ(x->vtbl->getDuration(x.get()), x->vtbl->getCurrentTime(x.get()));
    x->vtbl->stop(x.get());
}

TEST_F(AudioExtractorTest, SeekContinuesAtTheSampleOfItsTime) {
    const std::vector<int16_t> node = nodeSamples(m_infile, kRate);
    Extractor x = openExtractor(m_infile);
    ASSERT_TRUE(x) << lastErrorText();
    ASSERT_EQ(1, x->vtbl->seek(x.get(), 2.0));
    EXPECT_DOUBLE_EQ(2.0, x->vtbl->getCurrentTime(x.get()));
    const std::vector<int16_t> after = pull(x.get(), 10);
    ASSERT_EQ(size_t(10 * 2 * kRate / 25), after.size());
    EXPECT_TRUE(std::equal(after.begin(), after.end(), node.begin() + 2 * 2 * kRate));
    EXPECT_DOUBLE_EQ(2.4, x->vtbl->getCurrentTime(x.get()));
    // Beyond either end: refused, the position kept; the very end is a place to be.
    EXPECT_EQ(0, x->vtbl->seek(x.get(), 6.5));
    EXPECT_EQ(0, x->vtbl->seek(x.get(), -0.1));
    EXPECT_DOUBLE_EQ(2.4, x->vtbl->getCurrentTime(x.get()));
    EXPECT_EQ(1, x->vtbl->seek(x.get(), 6.01));
    EXPECT_EQ(0, x->vtbl->hasMore(x.get()));
    EXPECT_EQ(nullptr, x->vtbl->nextChunk(x.get()));
}

TEST_F(AudioExtractorTest, SoxAndFfmpegMeasureTheTonesInAWavOfTheChunks) {
    Extractor x = openExtractor(m_infile);
    ASSERT_TRUE(x) << lastErrorText();
    const std::vector<int16_t> chunks = pull(x.get());
    const std::string raw = m_dir + "/chunks.raw", wav = m_dir + "/chunks.wav";
    FILE* f = std::fopen(raw.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(chunks.data(), 2, chunks.size(), f);
    std::fclose(f);
    ASSERT_EQ(0, run("sox -t raw -r 48000 -e signed -b 16 -c 2 -L " + raw + " " + wav));
    // Away from the fades the levels are the tones' own: 440 Hz at 0.5, then 1000 Hz at 0.2.
    const struct {
        double from;
        std::string tone;
    } windows[] = {{1.0, m_low}, {4.0, m_high}};
    double soxDb[2], ffmpegDb[2];
    for (int i = 0; i < 2; ++i) {
        double toneSoxDb, toneFfmpegDb;
        measure(wav, windows[i].from, soxDb[i], ffmpegDb[i]);
        measure(windows[i].tone, 1.0, toneSoxDb, toneFfmpegDb);
        EXPECT_NEAR(toneSoxDb, soxDb[i], 0.1) << "sox stat at " << windows[i].from;
        EXPECT_NEAR(toneFfmpegDb, ffmpegDb[i], 0.1) << "ffmpeg astats at " << windows[i].from;
    }
    EXPECT_NEAR(20 * std::log10(0.2 / 0.5), soxDb[1] - soxDb[0], 0.1);
}

TEST_F(AudioExtractorTest, RefusedDescriptionGivesNullWithTheLastError) {
    for (const std::string& bad :
         {std::string("<infile><audiotracklist"), std::string("<infile>\xC3</infile>"),
          std::string(
              "<infile><audiotracklist><track><bogus/></track></audiotracklist></infile>")}) {
        EXPECT_FALSE(openExtractor(bad)) << bad;
        EXPECT_NE("", lastErrorText()) << bad;
    }
    EXPECT_EQ(nullptr, MovieDisc_getAudioExtractor(nullptr, nullptr, nullptr, 0, 0));
    EXPECT_NE("", lastErrorText());
}

TEST_F(AudioExtractorTest, MissingSoundFileGivesNoExtractorNamingIt) {
    const std::string missing = m_dir + "/missing\xC3\x9F.wav";  // "ß"
    EXPECT_FALSE(openExtractor(audioInfile(2, audioTrack(1, 1, missing))));
    EXPECT_NE(std::string::npos, lastErrorText().find(missing)) << lastErrorText();
    // A sample rate of 0 is refused too.
    quorvane_audio_extractor_params p{0, 0, m_infile.c_str(), "C:\\", "", "", ""};
    EXPECT_EQ(nullptr, MovieDisc_getAudioExtractor(nullptr, nullptr, &p, 0, 0));
    EXPECT_NE("", lastErrorText());
}

TEST_F(AudioExtractorTest, UndecodableSoundEndsTheSoundNamingTheFile) {
    // A WAV cut inside its header, and one declaring a huge length with 0 channels.
    const std::string cut = m_dir + "/cut.wav", bogus = m_dir + "/bogus.wav";
    ASSERT_EQ(0, run("head -c 30 " + m_low + " > " + cut));
    ASSERT_EQ(0, run("printf 'RIFF\\377\\377\\377\\177WAVEfmt \\020\\0\\0\\0\\1\\0\\0\\0"
                     "\\104\\254\\0\\0\\0\\0\\0\\0\\0\\0\\020\\0data\\377\\377\\377\\177' > " +
                     bogus));
    for (const std::string& bad : {cut, bogus}) {
        Extractor x = openExtractor(audioInfile(2, audioTrack(1, 1, bad)));
        ASSERT_TRUE(x) << bad;
        // The silent second before it, then the end with the reason.
        EXPECT_EQ(25u * 2 * kRate / 25, pull(x.get(), 25).size()) << bad;
        EXPECT_EQ(nullptr, x->vtbl->nextChunk(x.get())) << bad;
        EXPECT_NE(std::string::npos, lastErrorText().find(bad)) << lastErrorText();
        EXPECT_EQ(0, x->vtbl->hasMore(x.get())) << bad;
    }
}

TEST_F(AudioExtractorTest, StopClosesTheTapUntilStartAndRewindBeginsAgain) {
    const std::vector<int16_t> node = nodeSamples(m_infile, kRate);
    Extractor x = openExtractor(m_infile);
    ASSERT_TRUE(x) << lastErrorText();
    x->vtbl->start(x.get());
    // Seek to 2.5 s: the chunks are the node's samples from 2.5 * rate on.
    ASSERT_EQ(1, x->vtbl->seek(x.get(), 2.5));
    std::vector<int16_t> after = pull(x.get(), 5);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), node.begin() + 2 * 5 * kRate / 2));
    x->vtbl->stop(x.get());
    EXPECT_EQ(nullptr, x->vtbl->nextChunk(x.get()));
    x->vtbl->start(x.get());
    after = pull(x.get(), 1);
    EXPECT_TRUE(std::equal(after.begin(), after.end(),
                           node.begin() + 2 * (5 * kRate / 2 + 5 * kRate / 25)));
    x->vtbl->rewind(x.get());
    after = pull(x.get(), 1);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), node.begin()));
    // has-more turns false exactly at the duration.
    ASSERT_EQ(1, x->vtbl->seek(x.get(), 6.01 - 1.0 / kRate));
    EXPECT_EQ(1, x->vtbl->hasMore(x.get()));
    EXPECT_EQ(2u, pull(x.get(), 1).size());
    EXPECT_EQ(0, x->vtbl->hasMore(x.get()));
    EXPECT_DOUBLE_EQ(6.01, x->vtbl->getCurrentTime(x.get()));
}

}  // namespace
