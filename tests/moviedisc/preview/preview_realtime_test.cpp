// The preview player in real time with the real engine: a 10-s description (two pictures with
// a crossfade over a sox tone) paced by the paced sink plays for 10 s, and the sink's WAV holds
// the sound extractor's bytes (judged by cmp); once more through real PortAudio on ALSA's file
// device.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "moviedisc/infilexml/infile.h"
#include "moviedisc/preview/app.h"
#include "moviedisc/preview/system_player_clock.h"
#include "moviedisc/support/preview_fakes.h"
#include "peru/media/i_audio_out_device.h"
#include "peru/media/win32/system.h"
#include "peru/media/alsa_test_home.h"
#include "support/outside_tool.h"
#include "support/paced_sink_device.h"
#include "support/temp_folder.h"

namespace {

using namespace moviedisc::wx::preview;
using moviedisctest::CRecordingPresenter;
using moviedisctest::CTestHost;

std::string kenBurns(const std::string& file, double seconds) {
    const std::string d = std::to_string(seconds);
    return "<filter duration=\"" + d + "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" "
           "value=\"file://" + file + "\"/></filter>";
}

std::string track(double start, double seconds, int index, const std::string& item) {
    return "<track start=\"" + std::to_string(start) + "\" duration=\"" + std::to_string(seconds) +
           "\" index=\"" + std::to_string(index) + "\" enabled=\"1\">" + item + "</track>";
}

/// Two pictures with a 1-s crossfade in the middle and a 1-kHz tone under them (ten seconds
/// unless the test asks for fewer).
class CTenSeconds {
public:
    explicit CTenSeconds(int seconds = 10) {
        const double half = seconds / 2.0;
        const std::string a = folder.path() + "/a.jpg", b = folder.path() + "/b.jpg";
        tone = folder.path() + "/tone.wav";
        lumi_test::run("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=640x360 -frames:v 1 " + a);
        lumi_test::run("ffmpeg -nostdin -v error -f lavfi -i mandelbrot=s=640x360 -frames:v 1 " + b);
        const std::string d = std::to_string(seconds);
        lumi_test::run("sox -n -r 44100 -c 2 -b 16 " + tone + " synth " + d + " sine 1000 gain -6");
        video = "<infile><videotracklist duration=\"" + d + "\">" +
                track(0, half + 1, 0, kenBurns(a, half + 1)) + track(half, half, 0, kenBurns(b, half)) +
                track(half, 1, 5,
                      "<filter duration=\"1\" src=\"transitions/transition_crossfade.seq\"/>") +
                "</videotracklist></infile>";
        audio = "<infile><audiotracklist duration=\"" + d + "\"><track start=\"0\" duration=\"" +
                d + "\"><audio src=\"" + tone + "\" duration=\"" + d +
                "\" starttime=\"0\"/></track></audiotracklist></infile>";
    }
    peru::P<moviedisc::infilexml::CInfile> description() const {
        auto infile = moviedisc::infilexml::CInfile::create();
        infile->setVideoXml(peru::String(video.c_str()));
        infile->setAudioXml(peru::String(audio.c_str()));
        return infile;
    }
    /// All the bytes the engine's sound extractor gives for the description's sound.
    std::string extractorBytes() const {
        peru::P<moviedisc::infilexml::CInfile> infile = description();
        peru::String xml = infile->getAudioXml().toUTF8();
        const std::string utf8(static_cast<const char*>(xml->getData()), xml->getByteLength());
        moviedisc::handler::SAudioExtractorParams params{44100, 0, utf8.c_str(), "C:\\", "", "", ""};
        peru::P<moviedisc::IAudioExtractor> sound = getApp()->getHandler()->getAudioExtractor(params);
        std::string bytes;
        if (!sound)
            return bytes;
        sound->start();
        while (sound->hasMore())
            if (peru::P<moviedisc::IAudioChunk> chunk = sound->nextChunk())
                bytes.append(static_cast<const char*>(chunk->getData()), size_t(chunk->getByteLength()));
        return bytes;
    }

    lumi_test::CTempFolder folder;
    std::string tone, video, audio;
};

/// Plays the description on the player's own thread until it ends (at most limit seconds);
/// answers the seconds from open to the end.
double playToTheEnd(CPreviewPlayer& player, CTestHost& host, const CTenSeconds& movie,
                    double limit = 30) {
    SOpenRequest request;
    request.description = movie.description();
    request.width = 320;
    request.height = 180;
    request.useBuffering = true;
    const auto start = std::chrono::steady_clock::now();
    player.openMovie(request);
    while (host.ended == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::duration<double>(limit))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(CPreviewRealTimeTest, TenSecondsPlayInTenSecondsAndTheSinkHoldsTheExtractorsBytes) {
    CTenSeconds movie;
    const std::string wav = movie.folder.path() + "/sink.wav", raw = movie.folder.path() + "/x.raw";
    auto device = peru::newObject<lumi_test::CPacedSinkDevice>(
        &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat(), wav,
        movie.folder.path() + "/sink.log");
    auto presenter = peru::newObject<CRecordingPresenter>(&lumi_test::monotonicSeconds);
    CTestHost host;
    auto player = peru::newObject<CPreviewPlayer>(
        &host, SPlayerServices{peru::newObject<CSystemPlayerClock>(), device, presenter,
                               getApp()->getHandler()});
    player->setInnerSize(320, 180);
    playToTheEnd(*player, host, movie);
    ASSERT_EQ(1, host.ended);
    // From the first sound played to the last picture shown: 10 s less one picture, within one.
    std::vector<moviedisctest::SPresentedRecord> shown;
    for (auto& record : presenter->records())
        if (record.pictureTime >= 0)
            shown.push_back(record);
    ASSERT_GT(shown.size(), 200u);
    EXPECT_NEAR(9.96, shown.back().pictureTime, 0.041);
    device->finishFiles();
    std::ifstream logFile(movie.folder.path() + "/sink.log");
    double firstSound = 0;
    long long offset = 0;
    ASSERT_TRUE(logFile >> firstSound >> offset);
    EXPECT_NEAR(9.96, shown.back().clockSeconds - firstSound, 0.05);

    // The WAV's data is the extractor's sound, up to where the end stopped the device.
    const std::string bytes = movie.extractorBytes();
    ASSERT_EQ(10u * 44100 * 4, bytes.size());
    lumi_test::writeBytes(raw, bytes);
    const std::string played = device->getPlayedBytes();
    EXPECT_GE(played.size(), bytes.size() - 44100 * 4 / 10);
    EXPECT_EQ(0, lumi_test::run("cmp -n " + std::to_string(played.size()) + " -i 44:0 '" + wav +
                                "' '" + raw + "'"));
}

/// The 4-byte frames of bytes that are not silent: a device that runs dry plays silence
/// between the chunks it was given.
std::string soundingFrames(const std::string& bytes, size_t from = 0,
                           size_t count = std::string::npos) {
    std::string kept;
    const size_t end = std::min(bytes.size(), count == std::string::npos ? bytes.size() : from + count);
    for (size_t at = from; at + 4 <= end; at += 4)
        if (std::memcmp(bytes.data() + at, "\0\0\0\0", 4) != 0)
            kept.append(bytes, at, 4);
    return kept;
}

TEST(CPreviewRealTimeTest, ThroughPortAudioOnAlsasFileDeviceTheFileHoldsTheSameBytes) {
    lumi_test::CAlsaTestHome home;
    CTenSeconds movie(2);
    peru::P<peru::media::IAudioOutDevice> device;
    {
        auto system = peru::newObject<peru::media::win32::CSystem>();
        peru::P<peru::IArray> outputs = system->getOutputDevices();
        for (int32_t i = 0; i < outputs->getCount(); ++i)
            if (auto* out = dynamic_cast<peru::media::IAudioOutDevice*>(outputs->get(i)))
                if (out->getName() == peru::String("lumi_file"))
                    device = out;
        ASSERT_TRUE(device);
        CTestHost host;
        auto player = peru::newObject<CPreviewPlayer>(
            &host, SPlayerServices{peru::newObject<CSystemPlayerClock>(), device,
                                   peru::newObject<CRecordingPresenter>(&lumi_test::monotonicSeconds),
                                   getApp()->getHandler()});
        player->setInnerSize(320, 180);
        const double took = playToTheEnd(*player, host, movie);
        EXPECT_EQ(1, host.ended);
        EXPECT_LT(took, 10.0);
        player = nullptr;
        device = nullptr;
    }
    const std::string bytes = movie.extractorBytes();
    // The null device writes silence as fast as it can: the sound starts near the file's
    // start, and the busier the machine, the more silence lies between its chunks.
    std::string head(64u << 20, '\0');
    std::ifstream file(home.playedPath(), std::ios::binary);
    file.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(file.gcount()));
    const size_t at = head.find(bytes.substr(0, 4096));
    ASSERT_NE(std::string::npos, at) << head.size();
    const std::string want = soundingFrames(bytes);
    std::string got = soundingFrames(head, at);
    // Read on in whole frames (the sound's frames are aligned like its start) until the
    // sound is all there or the file ends.
    std::string block(4u << 20, '\0');
    std::string carry = head.substr(head.size() - (head.size() - at) % 4);
    while (got.size() < want.size() && file) {
        file.read(block.data(), std::streamsize(block.size()));
        const std::string piece = carry + block.substr(0, size_t(file.gcount()));
        const size_t whole = piece.size() - piece.size() % 4;
        got += soundingFrames(piece, 0, whole);
        carry = piece.substr(whole);
    }
    ASSERT_GE(got.size(), want.size() - 44100 * 4 / 10);
    const size_t compared = std::min(want.size(), got.size());
    EXPECT_EQ(0, got.compare(0, compared, want, 0, compared));
}

}  // namespace
