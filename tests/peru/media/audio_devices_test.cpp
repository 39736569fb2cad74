// Tests of the PortAudio audio system and devices over ALSA devices made of
// the null and file plug-ins (alsa_test_home.h): listing and descriptions,
// playback through the queue into a file, the playback clock, capture from
// a pipe to listeners with volume and level, and refresh.
#include "peru/media/win32/system.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/media/alsa_test_home.h"
#include "peru/media/media_exception.h"
#include "peru/media/volume_info.h"
#include "peru/media/win32/audio_in_device.h"
#include "peru/media/win32/audio_out_device.h"
#include "peru/media/win32/media_api.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru::media::win32 {
namespace {

using lumi_test::waitFor;

template <class TDevice> P<TDevice> deviceNamed(IArray* devices, const char* name) {
    for (int32_t i = 0; i < devices->getCount(); ++i)
        if (auto* device = dynamic_cast<TDevice*>(devices->get(i)))
            if (device->getName() == String(name))
                return device;
    return nullptr;
}

std::string framesOf(const std::vector<int16_t>& samples) {
    return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
}

/// Collects what a capture device delivers.
class CCollector : public CObject, public virtual IAudioInDeviceListener {
public:
    explicit CCollector(bool answer = true) : m_answer(answer), m_lock(createMutex()) {}
    bool onAudioData(const void* data, int32_t size) override {
        CMutexLocker lock(m_lock);
        m_bytes.append(static_cast<const char*>(data), static_cast<size_t>(size));
        ++m_buffers;
        return m_answer;
    }
    void onVolumeInfo(CVolumeInfo* level) override {
        CMutexLocker lock(m_lock);
        if (level && m_levels.empty())
            m_levels.push_back({level->getLeft(), level->getRight()});
        ++m_levelCount;
    }
    std::string bytes() {
        CMutexLocker lock(m_lock);
        return m_bytes;
    }
    int buffers() {
        CMutexLocker lock(m_lock);
        return m_buffers;
    }
    int levelCount() {
        CMutexLocker lock(m_lock);
        return m_levelCount;
    }
    std::vector<std::pair<double, double>> levels() {
        CMutexLocker lock(m_lock);
        return m_levels;
    }

private:
    bool m_answer;
    P<IMutex> m_lock;
    std::string m_bytes;
    int m_buffers = 0;
    int m_levelCount = 0;
    std::vector<std::pair<double, double>> m_levels;
};

class CAudioDevicesTest : public ::testing::Test {
protected:
    lumi_test::CAlsaTestHome m_home;
    P<CSystem> m_system = newObject<CSystem>();

    P<CAudioInDevice> capture() {
        return deviceNamed<CAudioInDevice>(m_system->getInputDevices(), "lumi_capture");
    }
    P<CAudioOutDevice> output(const char* name) {
        return deviceNamed<CAudioOutDevice>(m_system->getOutputDevices(), name);
    }
    /// Closes a capture device while the pipe keeps its reader going.
    void closeCapture(IAudioInDevice* device) {
        m_home.startFeedingSilence();
        device->close();
        m_home.stopFeedingSilence();
    }
    /// Delivers `frames` (16-bit stereo) through the capture device with the
    /// volume `volume` and answers what the listener got.
    std::string captured(const std::string& frames, double volume, P<CCollector>& listener) {
        P<CAudioInDevice> device = capture();
        device->setVolume(volume);
        listener = newObject<CCollector>();
        device->addListener(listener);
        device->open(newObject<CAudioFormat>(44100, 16, 2));
        device->start();
        m_home.feed(frames);
        EXPECT_TRUE(waitFor([&] { return listener->bytes().size() >= frames.size(); }));
        device->stop();
        closeCapture(device);
        device->removeListener(listener);
        return listener->bytes().substr(0, frames.size());
    }
};

TEST_F(CAudioDevicesTest, ListsTheAlsaDevicesWithTheirDefault) {
    P<IArray> outputs = m_system->getOutputDevices();
    ASSERT_EQ(outputs->getCount(), 3);
    P<CAudioOutDevice> silent = output("lumi_silent");
    P<CAudioOutDevice> file = output("lumi_file");
    ASSERT_TRUE(silent && file);
    EXPECT_EQ(utf8Of(silent->getDescription()),
              "ID: 0 - lumi_silent (Max. channels: 128 API: ALSA) [DEFAULT]");
    EXPECT_EQ(utf8Of(file->getDescription()), "ID: 1 - lumi_file (Max. channels: 128 API: ALSA)");
    EXPECT_EQ(file->getMediaApi(), kMediaApiALSA);
    EXPECT_EQ(getMediaApiName(kMediaApiALSA), String("ALSA"));
    EXPECT_EQ(m_system->getDefaultOutputDevice().get(),
              static_cast<IAudioOutDevice*>(silent.get()));
    EXPECT_EQ(m_system->getDefaultInputDevice()->getIndex(), 0);

    // Probing stops at 8 channels although ALSA reports 128.
    P<IArray> formats = silent->getSupportedFormats();
    EXPECT_EQ(formats.get(), silent->getSupportedFormats().get());
    int32_t widest = 0;
    for (int32_t i = 0; i < formats->getCount(); ++i)
        widest = std::max(widest, dynamic_cast<CAudioFormat*>(formats->get(i))->getChannelCount());
    EXPECT_EQ(widest, 8);
    P<CAudioFormat> wanted = silent->findFormat(44100, 2, 2);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(utf8Of(wanted->getDescription()), "Sample Rate: 44100 Channel: 2 Bits: 16");

    P<IAudioOutDevice> fresh = m_system->newAudioOutDevice();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), static_cast<IAudioOutDevice*>(silent.get()));
    EXPECT_EQ(fresh->getIndex(), 0);
    EXPECT_FALSE(fresh->isOpen());
}

TEST_F(CAudioDevicesTest, PlaysTheQueueIntoTheFile) {
    const std::string tone =
        lumi_test::runTool("sox -n -r 44100 -c 2 -b 16 -e signed -t raw - synth 1 sine 440").output;
    ASSERT_EQ(tone.size(), 44100u * 4);
    P<CAudioOutDevice> device = output("lumi_file");
    device->open(device->findFormat(44100, 2, 2));
    EXPECT_TRUE(device->isOpen());
    device->write(tone.data(), static_cast<int32_t>(tone.size()));
    EXPECT_EQ(device->getBufferedBytes(), 44100 * 4);
    device->play();
    EXPECT_EQ(device->getState(), 1);
    EXPECT_TRUE(waitFor([&] { return device->getBufferedBytes() == 0; }));
    device->stop();
    EXPECT_EQ(device->getState(), 0);
    EXPECT_EQ(device->getBufferedBytes(), 0);
    EXPECT_EQ(device->getTime(), 0.0);
    device->close();
    EXPECT_FALSE(device->isOpen());

    const std::string played = lumi_test::readBytes(m_home.playedPath());
    const size_t at = played.find(tone.substr(0, 4096));
    ASSERT_NE(at, std::string::npos) << played.size();
    ASSERT_GE(played.size(), at + tone.size());
    EXPECT_TRUE(played.compare(at, tone.size(), tone) == 0);
    const std::string stat =
        lumi_test::runTool("sox -t raw -r 44100 -e signed -b 16 -c 2 @FILE@ -n remix 1 stat 2>&1",
                           played.substr(at, tone.size()))
            .output;
    const size_t frequency = stat.find("Rough   frequency:");
    ASSERT_NE(frequency, std::string::npos) << stat;
    EXPECT_NEAR(std::stod(stat.substr(frequency + 18)), 440.0, 5.0);
}

TEST_F(CAudioDevicesTest, PauseKeepsTheClockAndPlayContinuesIt) {
    P<CAudioOutDevice> device = output("lumi_silent");
    device->open(newObject<CAudioFormat>(44100, 16, 2));
    device->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    device->pause();
    EXPECT_EQ(device->getState(), 2);
    const double paused = device->getTime();
    EXPECT_GE(paused, 0.05);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(device->getTime(), paused);
    device->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(device->getTime(), paused + 0.025);
    EXPECT_LT(device->getTime(), paused + 5.0);
    device->stop();
    EXPECT_EQ(device->getTime(), 0.0);
    device->close();
}

TEST_F(CAudioDevicesTest, CaptureReachesListenersInOrder) {
    std::vector<int16_t> samples(512 * 2 * 4);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(i * 7 - 9000);
    const std::string frames = framesOf(samples);
    P<CCollector> listener;
    EXPECT_TRUE(captured(frames, 1.0, listener) == frames);
}

TEST_F(CAudioDevicesTest, VolumeSaturatesAndTruncates) {
    // Each 512-frame buffer starts with the frame whose level is measured.
    struct {
        double volume;
        std::vector<int16_t> in, out;
    } cases[] = {{2.0, {20000, -20000, 100, -3}, {32767, -32768, 200, -6}},
                 {0.5, {-3, 3, 20000, -32768}, {-1, 1, 10000, -16384}}};
    for (const auto& c : cases) {
        std::vector<int16_t> samples(512 * 2, 0), expected(512 * 2, 0);
        std::copy(c.in.begin(), c.in.end(), samples.begin());
        std::copy(c.out.begin(), c.out.end(), expected.begin());
        P<CCollector> listener;
        EXPECT_TRUE(captured(framesOf(samples), c.volume, listener) == framesOf(expected))
            << c.volume;
    }
}

TEST_F(CAudioDevicesTest, LevelOfTheFirstFrame) {
    std::vector<int16_t> samples(512 * 2, 5);
    samples[0] = -32767;
    samples[1] = 16384;
    P<CCollector> listener;
    captured(framesOf(samples), 1.0, listener);
    ASSERT_FALSE(listener->levels().empty());
    EXPECT_DOUBLE_EQ(listener->levels()[0].first, 1.0);
    EXPECT_DOUBLE_EQ(listener->levels()[0].second, 16384.0 / 32767.0);
}

TEST_F(CAudioDevicesTest, FalseAnswerStopsDeliveryAndOpenWorksAgain) {
    P<CAudioInDevice> device = capture();
    auto refusing = newObject<CCollector>(false);
    auto second = newObject<CCollector>();
    device->addListener(refusing);
    device->addOwnedListener(second);
    device->open(newObject<CAudioFormat>(44100, 16, 2));
    EXPECT_TRUE(device->isOpen());
    device->start();
    m_home.feed(std::string(512 * 4 * 3, '\x11'));
    EXPECT_TRUE(waitFor([&] { return !device->isOpen(); }));
    EXPECT_EQ(device->getState(), 0);
    EXPECT_EQ(refusing->buffers(), 1);
    EXPECT_EQ(second->buffers(), 0);
    EXPECT_EQ(refusing->levelCount(), 0);
    EXPECT_EQ(second->levelCount(), 0);

    EXPECT_TRUE(device->removeListener(refusing));
    EXPECT_FALSE(device->removeListener(refusing));
    device->open(newObject<CAudioFormat>(44100, 16, 2));
    EXPECT_TRUE(device->isOpen());
    device->start();
    m_home.feed(std::string(512 * 4 * 3, '\x22'));
    EXPECT_TRUE(waitFor([&] { return second->buffers() > 0; }));
    closeCapture(device);
    EXPECT_FALSE(device->isOpen());
}

TEST_F(CAudioDevicesTest, TwelveBitsAreRefused) {
    P<CAudioInDevice> device = capture();
    EXPECT_EQ(lumi_test::errorTextOf<CMediaException>(
                  [&] { device->open(newObject<CAudioFormat>(44100, 12, 2)); }),
              String("12 Bits are not supported"));
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(device->getFormat());
}

TEST_F(CAudioDevicesTest, RefreshClosesDevicesAndRetiresOldObjects) {
    P<CAudioOutDevice> old = output("lumi_silent");
    old->open(newObject<CAudioFormat>(44100, 16, 2));
    old->play();
    m_system->refresh();
    EXPECT_FALSE(old->isOpen());
    EXPECT_THROW(old->open(newObject<CAudioFormat>(44100, 16, 2)), CMediaException);
    EXPECT_THROW(old->play(), CMediaException);
    P<CAudioOutDevice> renewed = output("lumi_silent");
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed.get(), old.get());
    renewed->open(newObject<CAudioFormat>(44100, 16, 2));
    renewed->play();
    renewed->stop();
    renewed->close();
}

TEST(CAudioSystemTest, NoOutputDeviceGivesNullDefault) {
    if (lumi_test::runTool("aplay -l 2>/dev/null | grep -c '^card'").output != "0\n")
        GTEST_SKIP() << "this machine has a sound card";
    lumi_test::CPinnedHome home;
    lumi_test::CPinnedEnvironment environment;
    environment.set("JACK_NO_START_SERVER", "1");
    auto system = newObject<CSystem>();
    EXPECT_FALSE(system->getDefaultOutputDevice());
    EXPECT_FALSE(system->getDefaultInputDevice());
    EXPECT_FALSE(system->newAudioOutDevice());
}

}  // namespace
}  // namespace peru::media::win32
