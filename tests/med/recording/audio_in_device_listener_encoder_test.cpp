// The recording encoder: buffers cut from sox-made tones handed to its
// listener operation directly (odd cuts, empty buffers, eight channels), a
// recording through the ALSA capture device "lumi_capture", an immediate
// stop, a full disk and unusable formats; ffprobe, mp3val, soxi and an FFT
// judge the files.
#include "med/recording/audio_in_device_listener_encoder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "med/recording/recording_judge.h"
#include "peru/media/alsa_test_home.h"
#include "peru/media/win32/audio_in_device.h"
#include "peru/media/win32/system.h"

namespace {

using med::CAudioInDeviceListenerEncoder;
using med_recording_test::judgeRecording;
using med_recording_test::SRecordingJudgement;
using med_recording_test::toneSamples;
using peru::P;
using peru::media::CAudioFormat;

// Test paths are UTF-8 strings; FromUTF8 converts them the same way under any locale, which a
// plain conversion would not.
wxFileName fileOf(const std::string& path) { return wxFileName(wxString::FromUTF8(path)); }

/// Counts the bytes a capture device delivers and stops the delivery once
/// `limit` bytes came (after the listeners before it had them).
class CByteCounter : public peru::CObject, public virtual peru::media::IAudioInDeviceListener {
public:
    explicit CByteCounter(size_t limit) : m_limit(limit) {}
    // Adds first and compares after, so the buffer that reaches the limit is itself answered with
    // false. With a limit of 2048 and buffers of 1024, the first call returns true and the second
    // false.
    bool onAudioData(const void*, int32_t size) override {
        bytes += size_t(size);
        return bytes < m_limit;
    }
    void onVolumeInfo(peru::media::CVolumeInfo*) override {}
    // Atomic, so the count can be read from another thread while the delivering thread adds to it.
    std::atomic<size_t> bytes{0};

private:
    size_t m_limit;
};

// One set of expectations serves each source format, since the encoder turns them all into 44100
// Hz stereo at 128 kbit/s (121600 to 134400 passes). Length and pitch together expose a wrong
// resampling: 48000 Hz samples written as if they were 44100 Hz would last 3.27 s instead of 3 and
// sound at 404 Hz instead of 440.
void expectSoundRecording(const SRecordingJudgement& judged, double seconds) {
    EXPECT_EQ("mp3", judged.codec) << judged.probe;
    EXPECT_EQ(44100, judged.sampleRate) << judged.probe;
    EXPECT_EQ(2, judged.channels) << judged.probe;
    EXPECT_NEAR(128000, judged.bitRate, 128000 * 0.05) << judged.probe;
    EXPECT_TRUE(judged.mp3valAccepts) << judged.mp3valOutput;
    EXPECT_NEAR(seconds, judged.seconds, 0.05);
    EXPECT_NEAR(440, judged.frequency, 2);
}

TEST(CAudioInDeviceListenerEncoderTest, BuffersOfAnyCutBecomeTheSameSoundFile) {
    lumi_test::CTempFolder folder;
    // The cuts decide what the encoder must carry from one buffer to the next. 1024 and 4096 bytes
    // end on a frame; 1001 bytes are 500 mono samples and half of another; 8190 bytes are 511
    // eight-channel frames of 16 bytes and 14 bytes of the next.
    struct {
        int rate, channels;
        size_t cut;         // bytes per buffer
        bool emptyBuffers;  // an empty buffer after each one
    } cases[] = {
        {48000, 1, 1024, false},  // 512 frames
        {48000, 1, 1001, true},   // frames cut in two
        {22050, 2, 4096, false},
        {48000, 8, 8190, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        const std::string samples = toneSamples(folder, c.rate, c.channels, 3);
        // Two bytes per sample, three seconds: 288000 bytes for the first case. Checked up front,
        // so that a short tone is not mistaken for audio lost in the encoder.
        ASSERT_EQ(size_t(c.rate) * c.channels * 2 * 3, samples.size());
        const std::string path = folder.path("rec" + std::to_string(i) + ".mp3");
        auto encoder = peru::newObject<CAudioInDeviceListenerEncoder>(
            fileOf(path), CAudioFormat(c.rate, 16, c.channels));
        for (size_t at = 0; at < samples.size(); at += c.cut) {
            // The last buffer holds only what is left: 288000 bytes in cuts of 1024 end with one
            // of 256.
            const size_t size = std::min(c.cut, samples.size() - at);
            ASSERT_TRUE(encoder->onAudioData(samples.data() + at, int32_t(size)));
            if (c.emptyBuffers) {
                // Size 0 with a valid pointer must not end the delivery. It also falls between the
                // halves of a split sample: losing the kept byte would shift all later samples,
                // which the judged tone would show.
                ASSERT_TRUE(encoder->onAudioData(samples.data(), 0));
            }
        }
        // The file is judged only after finish() has completed it and the last reference to the
        // encoder is gone.
        encoder->finish();
        encoder = nullptr;
        expectSoundRecording(judgeRecording(path), 3.0);
    }
}

TEST(CAudioInDeviceListenerEncoderTest, ToneThroughTheCaptureDevice) {
    lumi_test::CAlsaTestHome home;
    lumi_test::CTempFolder folder;
    // Made after the ALSA home, so that the home's capture device is in place when the input
    // devices are listed.
    auto system = peru::newObject<peru::media::win32::CSystem>();
    P<peru::media::win32::CAudioInDevice> device;
    P<peru::IArray> devices = system->getInputDevices();
    for (int32_t i = 0; i < devices->getCount(); ++i)
        if (auto* candidate = dynamic_cast<peru::media::win32::CAudioInDevice*>(devices->get(i)))
            if (candidate->getName() == peru::String("lumi_capture"))
                device = candidate;
    ASSERT_TRUE(device);

    const std::string samples = toneSamples(folder, 48000, 1, 3);
    const std::string path = folder.path("device.mp3");
    auto format = peru::newObject<CAudioFormat>(48000, 16, 1);
    // Encoder and device share one format object, so the encoder reads the delivered bytes exactly
    // as the device was asked to record them.
    auto encoder = peru::newObject<CAudioInDeviceListenerEncoder>(fileOf(path), *format);
    device->open(format);
    device->addListener(encoder);
    // The device reads whole 512-frame buffers: the last 128 frames (2.7 ms)
    // stay in the pipe, since the device would complete them with silence.
    auto counter = peru::newObject<CByteCounter>(samples.size() / 1024 * 1024);
    // The 288000 bytes of tone hold 281 whole buffers, so the limit is 287744 and 256 bytes are
    // never waited for.
    device->addListener(counter);
    device->start();
    home.feed(samples);
    // Listeners hear each buffer in order: the encoder had the counter's
    // last buffer before the counter stopped the device.
    ASSERT_TRUE(lumi_test::waitFor([&] { return !device->isOpen(); }));
    device->stop();
    // Silence is fed only once the device is no longer open and around close(), so it does not
    // lengthen the recording judged below.
    home.startFeedingSilence();
    device->close();
    home.stopFeedingSilence();
    // True means the listener was still registered: the end of the delivery does not remove it.
    // Taking the encoder off before finish() also rules out a buffer arriving after it.
    EXPECT_TRUE(device->removeListener(encoder));
    EXPECT_TRUE(device->removeListener(counter));
    encoder->finish();
    encoder = nullptr;
    expectSoundRecording(judgeRecording(path), 3.0);
}

TEST(CAudioInDeviceListenerEncoderTest, StopRightAfterTheStartLeavesAValidFile) {
    lumi_test::CTempFolder folder;
    const std::string path = folder.path("empty.mp3");
    // The temporary encoder is gone at the end of this statement, before the file is judged. It
    // never gets a sample.
    peru::newObject<CAudioInDeviceListenerEncoder>(fileOf(path), CAudioFormat(48000, 16, 1))
        ->finish();
    const SRecordingJudgement judged = judgeRecording(path, false);
    EXPECT_EQ("mp3", judged.codec) << judged.probe;
    EXPECT_EQ(44100, judged.sampleRate);
    EXPECT_EQ(2, judged.channels);
    // mp3val finds no error; it only doubts that three frames are an MPEG file.
    EXPECT_EQ(std::string::npos, judged.mp3valOutput.find("ERROR")) << judged.mp3valOutput;
    EXPECT_NE(std::string::npos, judged.mp3valOutput.find("3 MPEG frames")) << judged.mp3valOutput;
    // Three frames of 1152 samples at 44100 Hz last 78 ms.
    EXPECT_LT(judged.seconds, 0.1);
}

TEST(CAudioInDeviceListenerEncoderTest, AFullDiskStopsTheDeliveryAndFinishReportsIt) {
    lumi_test::CTempFolder folder;
    const std::string path = folder.path("full.mp3");
    // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the encoder can be
    // made normally and meets the error only while writing.
    std::filesystem::create_symlink("/dev/full", path);
    const std::string samples = toneSamples(folder, 48000, 1, 5);
    try {
        auto encoder = peru::newObject<CAudioInDeviceListenerEncoder>(fileOf(path),
                                                                      CAudioFormat(48000, 16, 1));
        size_t at = 0;
        while (at < samples.size() && encoder->onAudioData(samples.data() + at, 1024))
            at += 1024;
        // `at` is not advanced for a refused buffer, so it stays below the size when the encoder
        // itself ended the loop.
        EXPECT_LT(at, samples.size());
        EXPECT_TRUE(encoder->hasFailed());
        // The failure is lasting: a later buffer is refused as well, and finish() must then throw
        // what went wrong.
        EXPECT_FALSE(encoder->onAudioData(samples.data(), 1024));
        encoder->finish();
        FAIL() << "the full disk went unnoticed";
    } catch (const med::CError& error) {
        EXPECT_EQ(med::kKvrError, error.getCode());
        EXPECT_NE(std::string::npos, std::string(error.getString()).find("No space left"))
            << error.getString();
    }
}

TEST(CAudioInDeviceListenerEncoderTest, UnusableFormatsAreClearErrorsAndWriteNothing) {
    lumi_test::CTempFolder folder;
    // Each entry breaks one value of rate, bits and channels: no channels, no rate, 40 bits, and
    // nine channels, one more than the eight recorded in the first test.
    const CAudioFormat formats[] = {{48000, 16, 0}, {0, 16, 2}, {48000, 40, 2}, {48000, 16, 9}};
    for (const CAudioFormat& format : formats) {
        const std::string path = folder.path("bad.mp3");
        try {
            peru::newObject<CAudioInDeviceListenerEncoder>(fileOf(path), format);
            // ADD_FAILURE rather than FAIL, which would return and leave the remaining formats
            // untried.
            ADD_FAILURE() << "accepted " << format.getChannelCount() << " channels";
        } catch (const med::CError& error) {
            EXPECT_EQ(med::kKvrError, error.getCode());
            EXPECT_NE(std::string::npos, std::string(error.getString()).find("cannot be recorded"));
        }
        // The constructor must refuse the format before it creates the file. All formats share
        // this path, so a file left by one would also fail those after it.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

}  // namespace
