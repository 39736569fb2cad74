// Tests of opening movies in the preview player with the real movie engine (pictures, sox
// tones, the silent track and the level meter, also after another movie), its errors, and
// the player thread's ends.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "moviedisc/infilexml/infile.h"
#include "moviedisc/preview/app.h"
#include "moviedisc/preview/system_player_clock.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "moviedisc/support/preview_fakes.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "support/paced_sink_device.h"
#include "support/temp_folder.h"

namespace {

using namespace moviedisc::wx::preview;
using moviedisctest::CNumberedFrames;
using moviedisctest::CRecordingPresenter;
using moviedisctest::CTestHost;
using moviedisctest::CToneSound;
using moviedisctest::CVirtualClock;

/// Descriptions over files made in a temporary folder.
class CMovieFiles {
public:
    /// A 4 x 4 blue picture and a 1-kHz tone of soundSeconds.
    explicit CMovieFiles(double soundSeconds = 1) {
        // The stream is local to the constructor and closes at its end, so the picture file is
        // complete before a test can describe it.
        picture = folder.path() + "/blue.ppm";
        std::ofstream out(picture, std::ios::binary);
        // A binary PPM: after the header's single line break come 4 * 4 pixels of three raw bytes,
        // 48 bytes in all. Binary mode keeps those bytes unchanged.
        out << "P6 4 4 255\n";
        for (int i = 0; i < 16; ++i)
            out << char(0) << char(0) << char(255);
        tone = folder.path() + "/tone.wav";
        // With -n sox reads no input and synthesises the tone itself: 44100 Hz, two channels, 16
        // bits, the format the player prefers.
        lumi_test::run("sox -n -r 44100 -c 2 -b 16 '" + tone + "' synth " +
                       std::to_string(soundSeconds) + " sine 1000");
    }
    // The same duration goes into the list, the track and the filter, so the picture side is
    // exactly that long. The one picture is shown throughout, which lets tests check for a single
    // colour.
    std::string videoList(double seconds) const {
        const std::string d = std::to_string(seconds);
        return "<videotracklist duration=\"" + d + "\"><track start=\"0\" duration=\"" + d +
               "\"><filter duration=\"" + d +
               "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" value=\"file://" +
               picture + "\"/></filter></track></videotracklist>";
    }
    // The file name is a parameter, not the member tone, so that a test can name a file that does
    // not exist.
    std::string audioList(const std::string& file, double seconds) const {
        const std::string d = std::to_string(seconds);
        return "<audiotracklist duration=\"" + d + "\"><track start=\"0\" duration=\"" + d +
               "\"><audio src=\"" + file + "\" duration=\"" + d +
               "\" starttime=\"0\"/></track></audiotracklist>";
    }
    // An empty text leaves that side of the description unset, which is how the tests make a movie
    // without pictures or without sound. Each list is wrapped in an infile root of its own.
    static peru::P<moviedisc::infilexml::CInfile> describe(const std::string& video,
                                                          const std::string& audio) {
        peru::P<moviedisc::infilexml::CInfile> description = moviedisc::infilexml::CInfile::create();
        if (!video.empty())
            description->setVideoXml(peru::String(("<infile>" + video + "</infile>").c_str()));
        if (!audio.empty())
            description->setAudioXml(peru::String(("<infile>" + audio + "</infile>").c_str()));
        return description;
    }

    // Owns the folder the descriptions point into. The tests declare their CMovieFiles before the
    // rig, so the player goes first and the files stay there while it may read them.
    lumi_test::CTempFolder folder;
    std::string picture, tone;
};

/// A player with the real engine, a virtual clock and a paced sink of the formats given.
class CEngineRig {
public:
    explicit CEngineRig(std::vector<peru::P<peru::media::CAudioFormat>> formats =
                            lumi_test::CPacedSinkDevice::cdFormat())
        : clock(peru::newObject<CVirtualClock>()),
          device(peru::newObject<lumi_test::CPacedSinkDevice>(clock->seconds(), formats)),
          presenter(peru::newObject<CRecordingPresenter>(clock->seconds())) {
        // The player is made in the body, once the services it receives exist. The handler from
        // getApp is the real one and turns the descriptions into pictures and sound.
        player = peru::newObject<CPreviewPlayer>(
            &host, SPlayerServices{clock, device, presenter, getApp()->getHandler()});
        // From here the player advances only when a test calls runTurnForTesting, so results do
        // not depend on thread timing.
        player->setManualTurnsForTesting(true);
        player->setInnerSize(32, 18);
    }
    // The picture size matches the 32 x 18 given to setInnerSize. Errors from openMovie pass
    // through to the test.
    void open(const peru::P<moviedisc::infilexml::CInfile>& description, double start = 0) {
        SOpenRequest request;
        request.description = description;
        request.width = 32;
        request.height = 18;
        request.startTime = start;
        player->openMovie(request);
    }

    // The order of these members matters. The clock comes first because the device and the
    // presenter are built from clock->seconds(). The host precedes the player, which holds its
    // address, so the player is destroyed while the host still exists.
    peru::P<CVirtualClock> clock;
    peru::P<lumi_test::CPacedSinkDevice> device;
    peru::P<CRecordingPresenter> presenter;
    CTestHost host;
    peru::P<CPreviewPlayer> player;
};

TEST(CPreviewLoadingTest, AMissingSideIsStoodInForAndTheShorterSideSetsTheLength) {
    CMovieFiles files(1);
    {
        CEngineRig rig;  // sound only: the level meter is the picture
        rig.open(CMovieFiles::describe("", files.audioList(files.tone, 1)));
        EXPECT_TRUE(rig.player->isAnalyzerMode());
        // The host counts the level meters asked of it; one shows that the picture side was
        // supplied through the host.
        EXPECT_EQ(1, rig.host.levelMeters);
        EXPECT_TRUE(rig.player->isPlaying());
        EXPECT_DOUBLE_EQ(1.0, rig.player->getDuration());
        for (int i = 0; i < 10; ++i)
            rig.player->runTurnForTesting();
        EXPECT_FALSE(rig.device->getPlayedBytes().empty());
    }
    {
        CEngineRig rig;  // pictures only: a silent track as long as they are
        rig.open(CMovieFiles::describe(files.videoList(2), ""));
        EXPECT_FALSE(rig.player->isAnalyzerMode());
        EXPECT_DOUBLE_EQ(2.0, rig.player->getDuration());
        for (int i = 0; i < 10; ++i)
            rig.player->runTurnForTesting();
        const std::string played = rig.device->getPlayedBytes();
        // This check has to come first: searching an empty string also returns npos, so without it
        // a device that played nothing would pass as silent.
        ASSERT_FALSE(played.empty());
        // npos means that no byte differs from zero, which is silence in 16-bit samples.
        EXPECT_EQ(std::string::npos, played.find_first_not_of('\0'));
        const auto records = rig.presenter->records();
        ASSERT_FALSE(records.empty());
        // The file's pixel (0, 0, 255) comes out with blue in the lowest byte and the top byte at
        // 255.
        EXPECT_EQ(0xFF0000FFu, records.back().firstPixel);  // the blue picture, scaled
    }
    {
        CEngineRig rig;  // neither: nothing plays, and nothing is raised
        rig.open(CMovieFiles::describe("", ""));
        // Opening an empty description returns normally; the player stays stopped and starts no
        // thread.
        EXPECT_TRUE(rig.player->isStopped());
        EXPECT_FALSE(rig.player->hasPlayerThread());
    }
    {
        CEngineRig rig;  // pictures of 2 s over 1 s of sound end with the sound
        rig.open(CMovieFiles::describe(files.videoList(2), files.audioList(files.tone, 1)));
        // The length is min(2, 1) = 1: the pictures are cut to the sound, not continued in
        // silence.
        EXPECT_DOUBLE_EQ(1.0, rig.player->getDuration());
    }
}

TEST(CPreviewLoadingTest, ASecondMovieWithoutPicturesOrSoundKeepsNothingOfTheFirst) {
    CMovieFiles files(2);
    const uint32_t blue = 0xFF0000FFu;
    // Opens a full movie and proves that both sound and the blue picture got through. Without that
    // proof, the later checks for silence and for no blue could pass just because nothing had ever
    // played. The lambda returns void, as the ASSERT macros require.
    auto playFirst = [&](CEngineRig& rig) {
        rig.open(CMovieFiles::describe(files.videoList(2), files.audioList(files.tone, 2)));
        for (int i = 0; i < 10; ++i)
            rig.player->runTurnForTesting();
        ASSERT_NE(std::string::npos, rig.device->getPlayedBytes().find_first_not_of('\0'));
        ASSERT_EQ(blue, rig.presenter->records().back().firstPixel);
    };
    {
        SCOPED_TRACE("a show without music after one with: silence under the pictures");
        CEngineRig rig;
        playFirst(rig);
        // The device goes on collecting across movies, so the byte count marks where the second
        // one begins; only what follows it is checked for silence.
        const size_t before = rig.device->getPlayedBytes().size();
        rig.open(CMovieFiles::describe(files.videoList(2), ""));
        for (int i = 0; i < 10; ++i)
            rig.player->runTurnForTesting();
        const std::string played = rig.device->getPlayedBytes().substr(before);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(std::string::npos, played.find_first_not_of('\0'));
    }
    {
        SCOPED_TRACE("a sound after a movie: the level meter, not the last pictures");
        CEngineRig rig;
        playFirst(rig);
        // The presenter's records also run on across movies. The count taken here is where those
        // of the sound-only movie start.
        const size_t shown = rig.presenter->records().size();
        rig.open(CMovieFiles::describe("", files.audioList(files.tone, 1)));
        EXPECT_TRUE(rig.player->isAnalyzerMode());
        // The first movie had its own pictures and needed no meter, so the count of one belongs to
        // the second.
        EXPECT_EQ(1, rig.host.levelMeters);
        EXPECT_DOUBLE_EQ(1.0, rig.player->getDuration());
        for (int i = 0; i < 10; ++i)
            rig.player->runTurnForTesting();
        const auto records = rig.presenter->records();
        // Demands new records before looking at them: with none, the count of blue pictures below
        // would be zero without meaning anything.
        ASSERT_GT(records.size(), shown);
        EXPECT_EQ(0, std::count_if(records.begin() + std::ptrdiff_t(shown), records.end(),
                                   [&](const auto& r) { return r.firstPixel == blue; }));
    }
    {
        SCOPED_TRACE("an empty movie after one: nothing plays");
        CEngineRig rig;
        playFirst(rig);
        rig.open(CMovieFiles::describe("", ""));
        EXPECT_TRUE(rig.player->isStopped());
        EXPECT_FALSE(rig.player->hasPlayerThread());
        // The old extractor must be gone as well; keeping it would leave the pictures of the first
        // movie within reach of the player.
        EXPECT_FALSE(rig.player->getAnimationExtractor());
    }
}

TEST(CPreviewLoadingTest, StartTimesOutsideTheMovieStartAtTheBeginning) {
    struct {
        double start;
        // The seeks expected on the pictures. Only 3 lies inside the 6 s movie. -1 and 7 are
        // outside, and 6, the very end, counts as outside too; these start at the beginning
        // without a seek, as 0 does.
        int seeks;
    } cases[] = {{0, 0}, {-1, 0}, {6, 0}, {7, 0}, {3, 1}};
    for (auto& c : cases) {
        CTestHost host;
        auto clock = peru::newObject<CVirtualClock>();
        auto device = peru::newObject<lumi_test::CPacedSinkDevice>(
            clock->seconds(), lumi_test::CPacedSinkDevice::cdFormat());
        // The handler may be null here because the request brings finished picture and sound
        // objects, so no description has to be turned into them.
        auto player = peru::newObject<CPreviewPlayer>(
            &host, SPlayerServices{clock, device,
                                   peru::newObject<CRecordingPresenter>(clock->seconds()), nullptr});
        player->setManualTurnsForTesting(true);
        // The 250 pictures last longer than the 6 s of sound, so the sound sets the duration that
        // the start times are measured against.
        auto frames = peru::newObject<CNumberedFrames>(250);
        SOpenRequest request;
        request.animation = frames;
        request.audio = peru::newObject<CToneSound>(6);
        request.startTime = c.start;
        player->openMovie(request);
        // One turn runs before the count, so a seek made only when playing begins is included.
        player->runTurnForTesting();
        EXPECT_DOUBLE_EQ(6.0, player->getDuration());  // the shorter side
        EXPECT_EQ(c.seeks, frames->seeks) << c.start;
    }
}

TEST(CPreviewLoadingTest, RefusedDescriptionsAndMissingFormatsRaiseTheirErrors) {
    CMovieFiles files(1);
    {
        CEngineRig rig;
        // Nothing creates this file. The pictures are valid, so the failure can only come from the
        // sound side.
        const std::string gone = files.folder.path() + "/gone.wav";
        try {
            // A try block instead of EXPECT_THROW, because the type and the text of the error are
            // examined. FAIL leaves the test if the call returns normally.
            rig.open(CMovieFiles::describe(files.videoList(1), files.audioList(gone, 1)));
            FAIL() << "no error";
        } catch (const CwxPreviewError& error) {
            EXPECT_EQ("MoviediscError", std::string(wxutil::toWxString(error.getType()).utf8_str()));
            const std::string text(wxutil::toWxString(error.getText()).utf8_str());
            // Position 0 means that the text begins with this message. The String, What and Xml
            // parts after it hold the engine's own texts, so only their labels and the missing
            // path are checked.
            EXPECT_EQ(0u, text.find("Message: Could not create AudioExtractor\nString: ")) << text;
            EXPECT_NE(std::string::npos, text.find("\nWhat: "));
            EXPECT_NE(std::string::npos, text.find("\nXml: "));
            EXPECT_NE(std::string::npos, text.find(gone));
        }
        // A failed open leaves the player stopped, not half open, and the same object can be used
        // again.
        EXPECT_TRUE(rig.player->isStopped());
        // The panel plays again once given something playable.
        rig.open(CMovieFiles::describe(files.videoList(1), files.audioList(files.tone, 1)));
        EXPECT_TRUE(rig.player->isPlaying());
    }
    {
        // The device offers only 48000 Hz while the player wants 44100/16/2. The files are fine,
        // so the error is about the device alone, and its text names the preferred format.
        CEngineRig rig({peru::newObject<peru::media::CAudioFormat>(48000, 16, 2)});
        try {
            rig.open(CMovieFiles::describe(files.videoList(1), files.audioList(files.tone, 1)));
            FAIL() << "no error";
        } catch (const CwxPreviewError& error) {
            EXPECT_EQ(4, error.getCode());
            EXPECT_EQ("Could not get audio format (preferred 44100/16/2) for wave device",
                      std::string(wxutil::toWxString(error.getText()).utf8_str()));
        }
    }
}

/// Fake pictures that fail on the picture after a given one.
class CFailingFrames : public CNumberedFrames {
public:
    explicit CFailingFrames(int failAt) : CNumberedFrames(250), m_failAt(failAt) {}
    bool nextPicture() override {
        // Counts calls and throws only on the one equal to m_failAt. The count is not reset by a
        // restart, so with 5 the fifth call throws and later ones go through, which lets the test
        // play again with the same object.
        if (++m_count == m_failAt)
            throw peru::CError("engine failed in a turn", "test");
        return CNumberedFrames::nextPicture();
    }

private:
    int m_failAt, m_count = 0;
};

/// A player on its own thread, paced by the system clock.
class CThreadRig {
public:
    // Unlike CEngineRig this one leaves manual turns off, so openMovie starts the player's own
    // thread. Device, presenter and clock run on real time, which is why these tests have to
    // sleep.
    CThreadRig()
        : device(peru::newObject<lumi_test::CPacedSinkDevice>(
              &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat())) {
        player = peru::newObject<CPreviewPlayer>(
            &host, SPlayerServices{peru::newObject<CSystemPlayerClock>(), device,
                                   peru::newObject<CRecordingPresenter>(&lumi_test::monotonicSeconds),
                                   nullptr});
    }
    void open(peru::P<CNumberedFrames> pictures) {
        frames = pictures;
        SOpenRequest request;
        request.animation = frames;
        // Ten seconds outlast the sleeps of these tests, so playback does not reach its end by
        // itself.
        request.audio = peru::newObject<CToneSound>(10);
        player->openMovie(request);
    }

    // Declared before the player, which holds its address: members are destroyed in reverse order,
    // so the player's thread is finished before the host goes.
    CTestHost host;
    peru::P<lumi_test::CPacedSinkDevice> device;
    peru::P<CPreviewPlayer> player;
    // Kept so that a test can watch the pictures from outside, such as waiting for starts to rise.
    peru::P<CNumberedFrames> frames;
};

double secondsOf(const std::function<void()>& work) {
    // A steady clock, since a change of the system time would falsify the short spans measured
    // here.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(CPreviewThreadTest, StopAndDestructionDuringAOneSecondWaitEndWithinOneTurn) {
    CThreadRig rig;
    auto frames = peru::newObject<CNumberedFrames>(750);
    // The first picture after each start jumps 20 s ahead of the sound, so the thread waits a
    // second per turn. The jump is made on the player thread, the only one that may move the
    // pictures while it runs.
    frames->onPicture = [pictures = frames.get()](int index) {
        if (index == 0)
            pictures->seek(20, false);
    };
    rig.open(frames);
    // Gives the thread time to show the first picture and enter its wait of one second.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // About 0.85 s of the wait may still be left at this point, so returning in under 0.5 s shows
    // that stop wakes the thread instead of waiting for it to finish.
    EXPECT_LT(secondsOf([&] { rig.player->stop(); }), 0.5);
    EXPECT_TRUE(rig.player->isStopped());
    rig.player->play();  // rewound by the stop: the first picture jumps again
    ASSERT_TRUE(rig.player->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Dropping the reference destroys the player in the middle of a wait, without a stop before
    // it. The destructor has to wake and end the thread just as promptly.
    EXPECT_LT(secondsOf([&] { rig.player = nullptr; }), 0.5);
}

TEST(CPreviewThreadTest, AnEngineErrorInATurnEndsTheThreadQuietlyAndPlayingWorksAgain) {
    CThreadRig rig;
    rig.open(peru::newObject<CFailingFrames>(5));
    // Waits up to 100 * 10 ms = 1 s for playing to start and goes on as soon as it has, so a slow
    // machine does not use up the pause below.
    for (int i = 0; i < 100 && rig.frames->starts < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Time for the fifth call of nextPicture to come and throw on the player thread. An exception
    // leaving that thread would end the whole test program, so reaching the next line is part of
    // the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(rig.player->isPlaying());  // the state stays; the thread is gone
    // The thread has already ended by itself; stop must still return quickly and leave the player
    // ready to start a new one.
    EXPECT_LT(secondsOf([&] { rig.player->stop(); }), 0.5);
    rig.player->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(rig.player->isPlaying());
    EXPECT_GT(rig.device->getPlayedBytes().size(), 0u);
}

}  // namespace
