// Tests of the preview player's states, its pacing by the sound clock and its quality steps,
// with numbered frames, a tone, a virtual clock and a paced sink device; the player's turns
// are run by the tests themselves.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/gdicmn.h>

#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/support/preview_fakes.h"
#include "peru/win32/debug_output.h"
#include "support/paced_sink_device.h"

namespace {

using namespace moviedisc::wx::preview;
using moviedisctest::CNumberedFrames;
using moviedisctest::CRecordingPresenter;
using moviedisctest::SPresentedRecord;
using moviedisctest::CTestHost;
using moviedisctest::CToneSound;
using moviedisctest::CVirtualClock;

/// A player over fakes, its clock starting at the tick the test names.
class CPlayerRig {
public:
    // The initialisers follow the declaration order of the fields, so clock exists before device
    // and presenter are built on its seconds(). Moving clock below them would read a pointer that
    // is not yet set.
    explicit CPlayerRig(uint32_t firstTick = 1000)
        : clock(peru::newObject<CVirtualClock>(firstTick)),
          device(peru::newObject<lumi_test::CPacedSinkDevice>(
              clock->seconds(), lumi_test::CPacedSinkDevice::cdFormat())),
          presenter(peru::newObject<CRecordingPresenter>(clock->seconds())) {
        player = peru::newObject<CPreviewPlayer>(
            &host, SPlayerServices{clock, device, presenter, nullptr});
        // Must come before the first open(): with manual turns nothing moves unless a test calls
        // turns(), so the counts and clock readings are exact. The last player test switches this
        // off to get a real thread.
        player->setManualTurnsForTesting(true);
        player->setInnerSize(32, 18);
    }

    /// Opens frames of 0.04 s and a tone, and plays them.
    void open(int frameCount, double soundSeconds, double startTime = 0, bool buffering = false) {
        // The rig keeps the same objects it hands to the player, so tests can read their seek,
        // rewind and start counts. Calling open() again replaces both, and those counts then
        // belong to the new movie only.
        frames = peru::newObject<CNumberedFrames>(frameCount);
        tone = peru::newObject<CToneSound>(soundSeconds);
        SOpenRequest request;
        request.animation = frames;
        request.audio = tone;
        request.startTime = startTime;
        request.useBuffering = buffering;
        player->openMovie(request);
    }
    void turns(int count) {
        for (int i = 0; i < count; ++i)
            player->runTurnForTesting();
    }
    /// The state as one word, for tables.
    std::string state() const {
        // Anything neither stopped nor paused reads as "playing", including a player that was
        // never opened. Tests of that early state must ask isPlaying(), isPaused() and isStopped()
        // directly.
        return player->isStopped() ? "stopped" : player->isPaused() ? "paused" : "playing";
    }

    peru::P<CVirtualClock> clock;
    peru::P<lumi_test::CPacedSinkDevice> device;
    peru::P<CRecordingPresenter> presenter;
    // Declared before player, which holds a plain pointer to it. Members are destroyed in reverse
    // order, so the rig's reference to the player is gone before the host is.
    CTestHost host;
    peru::P<CPreviewPlayer> player;
    peru::P<CNumberedFrames> frames;
    peru::P<CToneSound> tone;
};

struct SStateCase {
    const char* from;
    const char* operation;
    const char* to;
    // True where the operation must reach the frame source as exactly one seek.
    bool seeks;
};

TEST(CPreviewPlayerTest, StateRules) {
    // The full product of three states and four operations. Seek reaches the frames only from
    // "playing"; in the other two states it is dropped and not kept for later.
    const SStateCase cases[] = {
        {"stopped", "play", "playing", false},  {"stopped", "pause", "stopped", false},
        {"stopped", "stop", "stopped", false},  {"stopped", "seek", "stopped", false},
        {"paused", "play", "playing", false},   {"paused", "pause", "paused", false},
        {"paused", "stop", "stopped", false},   {"paused", "seek", "paused", false},
        {"playing", "play", "playing", false},  {"playing", "pause", "paused", false},
        {"playing", "stop", "stopped", false},  {"playing", "seek", "playing", true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SStateCase& c = cases[i];
        // A new rig for each row, so the seek count starts at zero and no row depends on the one
        // before.
        CPlayerRig rig;
        // Every row starts out playing, and "paused" or "stopped" is then reached through the
        // player's own calls, so the starting state is a real one.
        rig.open(250, 10);
        rig.turns(3);
        ASSERT_EQ("playing", rig.state()) << i;
        if (std::string(c.from) == "paused")
            rig.player->pause();
        if (std::string(c.from) == "stopped")
            rig.player->stop();
        ASSERT_EQ(c.from, rig.state()) << i;
        const int requestsBefore = rig.host.playRequests;
        const std::string op = c.operation;
        if (op == "play")
            rig.player->play();
        else if (op == "pause")
            rig.player->pause();
        else if (op == "stop")
            rig.player->stop();
        else
            rig.player->seek(3);
        // Two turns run before the checks, so a change that only takes effect in a turn is seen,
        // and so is a state that would slip back afterwards.
        rig.turns(2);
        EXPECT_EQ(c.to, rig.state()) << i << " " << c.from << " " << c.operation;
        EXPECT_EQ(c.seeks ? 1 : 0, rig.frames->seeks) << i;
        // Only play while stopped asks the owner.
        const bool asks = std::string(c.from) == "stopped" && op == "play";
        EXPECT_EQ(requestsBefore + (asks ? 1 : 0), rig.host.playRequests) << i;
        EXPECT_TRUE(rig.player->hasPlayerThread()) << i;  // a stopped panel keeps its idle turn
    }
}

TEST(CPreviewPlayerTest, APlayerThatNeverStartedIsNeitherPlayingNorPaused) {
    CPlayerRig rig;
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_FALSE(rig.player->isPaused());
    // Not started is a condition of its own: all three questions answer no, and the seek and pause
    // that follow must neither change that nor create a thread.
    EXPECT_FALSE(rig.player->isStopped());
    rig.player->seek(3);  // only while playing
    rig.player->pause();
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_FALSE(rig.player->isPaused());
    EXPECT_FALSE(rig.player->hasPlayerThread());
    rig.open(250, 10);
    EXPECT_EQ("playing", rig.state());
}

TEST(CPreviewPlayerTest, PlayWhileStoppedAsksTheListenerOnceAndItsReopenPlays) {
    CPlayerRig rig;
    rig.open(250, 10);
    rig.player->stop();
    // Without a listener, play() on a stopped player restarts the movie by itself, as the state
    // table expects. With one, the restart is left to the listener, and the player only asks.
    rig.host.hasListener = true;
    // The owner opens the movie anew from inside the call, as the main window does.
    rig.host.onPlayRequest = [&] { rig.open(250, 10); };
    const int before = rig.host.playRequests;
    // The callback runs openMovie() while play() is still on the stack. Whatever play() does after
    // asking must not overwrite the state that the nested open has set.
    rig.player->play();
    EXPECT_EQ(before + 1, rig.host.playRequests);
    EXPECT_EQ("playing", rig.state());

    rig.player->stop();
    rig.host.onPlayRequest = nullptr;
    rig.player->play();  // a listener that does not reopen leaves the panel stopped
    EXPECT_EQ(before + 2, rig.host.playRequests);
    EXPECT_EQ("stopped", rig.state());
}

TEST(CPreviewPlayerTest, SeekLandsInsideTheMovieAndRestartsTheSoundClockThere) {
    struct {
        int frames;
        // The targets are held between 0 and two seconds before the end. For 250 frames, 250 x
        // 0.04 = 10 s, so 20 becomes 8 and -3 becomes 0. For 25 frames the movie lasts 1 s, the
        // upper limit would be -1, and 0 wins, so even 0.5 lands at 0.
        double sound, target, expected;
    } cases[] = {{250, 10, 4, 4}, {250, 10, 20, 8}, {250, 10, -3, 0}, {25, 1, 0.5, 0}};
    for (auto& c : cases) {
        CPlayerRig rig;
        rig.open(c.frames, c.sound);
        rig.turns(2);
        rig.player->seek(c.target);
        rig.turns(1);
        EXPECT_DOUBLE_EQ(c.expected, rig.frames->lastSeek) << c.target;
        // Sound and pictures must both move, once each; a seek of the pictures alone would leave
        // the sound clock at the old place and show up as a huge lead or lag.
        EXPECT_EQ(1, rig.tone->seeks) << c.target;
        EXPECT_TRUE(rig.player->isBuffering() || rig.player->isPlaying());
        // Four turns have run since the seek by now. Four pictures of 0.04 s make 0.16 s, which
        // the tolerance of 0.2 covers.
        rig.turns(3);
        EXPECT_NEAR(c.expected, rig.player->getCurrentTime(), 0.2) << c.target;
    }
}

TEST(CPreviewPlayerTest, EndWithoutLoopStopsRewindsAndTellsOnce) {
    CPlayerRig rig;
    rig.open(5, 0.2);
    // The movie has only five pictures; the limit of 40 turns makes a player that never stops fail
    // at the next assertion instead of hanging the test.
    for (int i = 0; i < 40 && !rig.player->isStopped(); ++i)
        rig.turns(1);
    ASSERT_TRUE(rig.player->isStopped());
    EXPECT_EQ(1, rig.host.ended);
    EXPECT_GE(rig.frames->rewinds, 1);
    EXPECT_GE(rig.tone->rewinds, 1);
    rig.turns(10);
    EXPECT_EQ(1, rig.host.ended);
    // Stopped turns show the idle picture.
    EXPECT_LT(rig.presenter->records().back().pictureTime, 0);
}

TEST(CPreviewPlayerTest, StoppedOrPausedTurnsPresentOnlyWhatChanged) {
    CPlayerRig rig;
    rig.open(250, 10);
    rig.turns(3);
    // Runs the turns and returns how many presentations they added. A result of 1 from ten turns
    // means that the change was shown and the other turns stayed quiet.
    auto presentedIn = [&](int turns) {
        const size_t before = rig.presenter->records().size();
        rig.turns(turns);
        return int(rig.presenter->records().size() - before);
    };
    SPlayerFrame idle;
    idle.width = 2, idle.height = 2;
    // Four pixels for the 2 x 2 picture; the count must equal width times height.
    idle.pixels.assign(4, 0xFF102030u);
    // The rows share one rig, so their order matters: the stopped rows come first, and the switch
    // to paused happens once, at the first paused row. The sizes depend on it too: the first row
    // leaves 40 x 20, which makes 32 x 18 a real change in the fourth.
    const struct {
        const char* state;
        std::function<void()> change;
    } cases[] = {
        {"stopped", [&] { rig.player->setInnerSize(40, 20); }},
        {"stopped", [&] { rig.player->setIdlePicture(idle); }},
        {"stopped", [&] { rig.player->requestPresent(); }},
        {"paused", [&] { rig.player->setInnerSize(32, 18); }},
        {"paused", [&] { rig.player->requestPresent(); }},
    };
    rig.player->stop();
    EXPECT_EQ(1, presentedIn(10)) << "once on stopping";
    for (const auto& c : cases) {
        if (c.state != rig.state()) {
            // No listener is set on this host, so play() restarts the stopped movie itself and
            // pause() has something to act on.
            rig.player->play();
            rig.turns(3);
            rig.player->pause();
            EXPECT_EQ(1, presentedIn(10)) << "once on pausing";
        }
        c.change();
        EXPECT_EQ(1, presentedIn(10)) << c.state << ", change " << (&c - cases);
    }
}

TEST(CPreviewPlayerTest, EndWithLoopStartsAgainFromZeroWithoutAPause) {
    CPlayerRig rig;
    rig.player->setLoop(true);
    rig.open(5, 0.2);
    // Thirty pictures of 0.04 s cover 1.2 s, or six passes through a movie of 0.2 s, well above
    // the two restarts required below.
    rig.turns(30);
    EXPECT_EQ(0, rig.host.ended);
    EXPECT_EQ("playing", rig.state());
    EXPECT_EQ(0, rig.device->getPauseCount());
    std::vector<double> times;
    for (auto& record : rig.presenter->records())
        if (record.pictureTime >= 0)
            times.push_back(record.pictureTime);
    int restarts = 0;
    // Within a pass the picture times rise, so a drop marks a new pass, for example 0.16 followed
    // by 0.
    for (size_t i = 1; i < times.size(); ++i)
        restarts += times[i] < times[i - 1];
    EXPECT_GE(restarts, 2);
    EXPECT_GE(rig.frames->starts, 3);
}

/// The sync rules, at a tick count far from the wrap and just before it.
class CPlayerSyncTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(CPlayerSyncTest, PicturesFarAheadWaitOneSecondPerTurn) {
    CPlayerRig rig(GetParam());
    rig.open(500, 20);
    rig.turns(2);
    // Seeks the frame source directly, behind the player's back. The player's own seek() would
    // move the sound as well and leave no gap to test.
    rig.frames->seek(10, false);  // the pictures jump 10 s ahead of the sound
    rig.clock->takeSleepLog();
    const uint64_t before = rig.clock->getSleptMs();
    rig.turns(1);
    EXPECT_EQ(1000u, rig.clock->getSleptMs() - before);
    EXPECT_TRUE(rig.player->isBilinear());  // treated as 1 s ahead: no lag
}

TEST_P(CPlayerSyncTest, LagSwitchesBilinearOffOnceThenDropsFramesInSteps) {
    CPlayerRig rig(GetParam());
    rig.player->setFrameDropAllowed(true);
    rig.open(5000, 200);
    rig.turns(2);
    peru::win32::startDebugOutputCaptureForTesting();
    // Moves the clock without running a turn, so the sound gains a second while no picture is
    // shown.
    rig.clock->advance(1.0);  // the sound runs 1 s ahead of the pictures
    // The first lagging turn gives up only the bilinear resize; dropping frames is the next step
    // and must not begin in the same turn.
    rig.turns(1);
    EXPECT_FALSE(rig.player->isBilinear());
    EXPECT_DOUBLE_EQ(0, rig.player->getFrameDropRatio());
    // Lagging on: +0.1 at most every 4 s, never above 0.6.
    std::vector<double> ratios;
    // Six steps at least 4 s apart need 20 s from the first to the last. Forty rounds of a second
    // or more leave time to reach 0.6 and then to show that it goes no higher.
    for (int step = 0; step < 40; ++step) {
        rig.clock->advance(1.0);
        rig.turns(1);
        // Notes a ratio only when it differs from the last one, so the list holds the distinct
        // levels in order: 0, 0.1 and so on up to 0.6.
        if (ratios.empty() || ratios.back() != rig.player->getFrameDropRatio())
            ratios.push_back(rig.player->getFrameDropRatio());
    }
    const std::string trace = peru::win32::stopDebugOutputCaptureForTesting();
    EXPECT_EQ(1u, [&] {
        size_t n = 0;
        for (size_t at = trace.find("disabling bilinear resize\n"); at != std::string::npos;
             at = trace.find("disabling bilinear resize\n", at + 1))
            ++n;
        return n;
    }());
    EXPECT_NE(std::string::npos, trace.find("increasing framedrop to 0.10\n"));
    EXPECT_NEAR(0.6, rig.player->getFrameDropRatio(), 1e-9);
    ASSERT_EQ(7u, ratios.size());  // 0 and six steps
    // The frame source hears of a ratio once per step, not once per turn: 40 lagging turns, but
    // six positive values.
    EXPECT_EQ(6, std::count_if(rig.frames->dropRatios.begin(), rig.frames->dropRatios.end(),
                               [](double ratio) { return ratio > 0; }));
}

TEST_P(CPlayerSyncTest, FrameDropStaysOffUnlessAllowed) {
    CPlayerRig rig(GetParam());
    rig.open(5000, 200);
    rig.turns(2);
    for (int step = 0; step < 20; ++step) {
        rig.clock->advance(1.0);
        rig.turns(1);
    }
    EXPECT_FALSE(rig.player->isBilinear());
    EXPECT_DOUBLE_EQ(0, rig.player->getFrameDropRatio());
    // Stricter than a ratio of 0: without permission the frame source is not told of any ratio at
    // all, although the lag lasts as long as several steps would need.
    EXPECT_TRUE(rig.frames->dropRatios.empty());
}

TEST_P(CPlayerSyncTest, StarvingBufferPausesTheSoundUntilThreeQuartersAreFilled) {
    CPlayerRig rig(GetParam());
    rig.open(500, 20, 0, true);
    CBufferedExtractorListener& buffer = rig.player->getBufferListenerForTesting();
    // A full buffer, 8 of 8, ends the initial buffering, so the pause counted later can only come
    // from the starvation.
    buffer.reportBufferState(0, 8, 8);
    rig.turns(3);
    ASSERT_FALSE(rig.player->isBuffering());
    const int pauses = rig.device->getPauseCount();
    // One picture left of 8 counts as starving. The player must pause the sound, or its clock
    // would run on while no pictures arrive.
    buffer.reportBufferState(0, 1, 8);
    rig.turns(1);
    EXPECT_TRUE(rig.player->isBuffering());
    EXPECT_EQ(pauses + 1, rig.device->getPauseCount());
    buffer.reportBufferState(0, 6, 8);  // 6 = 3/4 of 8: still buffering
    rig.turns(2);
    EXPECT_TRUE(rig.player->isBuffering());
    EXPECT_TRUE(rig.presenter->records().back().buffering);
    // 7 of 8 is the first level above three quarters, so the sound resumes here. The gap between 1
    // and 7 keeps the player from switching back and forth at a single threshold.
    buffer.reportBufferState(0, 7, 8);
    rig.turns(1);
    EXPECT_FALSE(rig.player->isBuffering());
    EXPECT_EQ(1, rig.device->getState());
    // A capacity below 3 never starves.
    buffer.reportBufferState(0, 0, 2);
    rig.turns(2);
    EXPECT_FALSE(rig.player->isBuffering());
}

TEST_P(CPlayerSyncTest, APauseAsTheBufferRefillsKeepsTheSoundPaused) {
    CPlayerRig rig(GetParam());
    rig.open(500, 20, 0, true);
    CBufferedExtractorListener& buffer = rig.player->getBufferListenerForTesting();
    buffer.reportBufferState(0, 1, 8);
    rig.turns(1);
    ASSERT_TRUE(rig.player->isBuffering());
    // The person pauses just as the player thread sees the buffer filled again.
    rig.player->setBeforeAudioResumeForTesting([&] { rig.player->pause(); });
    buffer.reportBufferState(0, 8, 8);
    // The hook calls pause() inside this turn, after the buffer was found full and before the
    // sound resumes. The player has to respect the state as it is at that moment, or the sound
    // would run under a paused picture.
    rig.turns(1);
    EXPECT_TRUE(rig.player->isPaused());
    EXPECT_NE(1, rig.device->getState());
}

TEST_P(CPlayerSyncTest, WithoutSoundPicturesComeEveryFortyMillisecondsAtFullQuality) {
    CPlayerRig rig(GetParam());
    auto frames = peru::newObject<CNumberedFrames>(100);
    rig.player->playWithoutSoundForTesting(frames);
    rig.turns(1);
    const double start = rig.clock->getMonotonicSeconds();
    // 25 pictures of 0.04 s take exactly 1 s of the virtual clock. The turn before the reading
    // keeps start-up out of the measurement.
    rig.turns(25);
    EXPECT_NEAR(1.0, rig.clock->getMonotonicSeconds() - start, 0.001);
    // With no sound there is no clock to lag behind, so even a delay of 2 s must leave the resize
    // quality and the drop ratio alone.
    rig.clock->advance(2.0);  // a slow picture
    rig.turns(5);
    EXPECT_TRUE(rig.player->isBilinear());
    EXPECT_DOUBLE_EQ(0, rig.player->getFrameDropRatio());
}

TEST_P(CPlayerSyncTest, PositionReportsComeAtMostEveryHalfSecond) {
    CPlayerRig rig(GetParam());
    rig.open(500, 20);
    rig.host.hasListener = true;
    for (int i = 0; i < 150; ++i) {  // about 6 s of pictures
        rig.turns(1);
        // Small jumps of the clock keep the reports from falling into step with the 0.04-s
        // pictures.
        if (i % 10 == 0)
            rig.clock->advance(0.05);
    }
    std::vector<std::pair<double, double>> positions = rig.host.positions;
    const double seconds = rig.clock->getMonotonicSeconds();
    // The bounds allow for reports that wait for the next turn. At a reading of 6.1 s, 6.1 / 0.6
    // gives at least 10 reports and 6.1 / 0.5 plus one gives at most 13.
    EXPECT_GE(positions.size(), size_t(seconds / 0.6));
    EXPECT_LE(positions.size(), size_t(seconds / 0.5) + 1);
    for (size_t i = 1; i < positions.size(); ++i)
        EXPECT_GT(positions[i].first, positions[i - 1].first);
    // The second value of a report is the movie's length, 500 x 0.04 = 20 s.
    EXPECT_DOUBLE_EQ(20, positions.back().second);
}

TEST(CPreviewPlayerTest, ALevelMeterShrunkAsItsPictureIsTakenIsScaledAtItsNewSize) {
    CPlayerRig rig;
    static constexpr uint32_t kBackground = 0xFF204060u;
    auto plain = [](int width, int height) {
        SMeterPicture picture;
        picture.width = width, picture.height = height;
        picture.pixels.assign(size_t(width) * size_t(height), kBackground);
        return picture;
    };
    auto meter = peru::newObject<CAudioAnalyzerAnimationExtractor>(
        10.0, 640, 360, plain, CAudioAnalyzerAnimationExtractor::SColours{0, 0, 0});
    // The window shrinks just as the player thread takes the picture.
    bool resized = false;
    // std::exchange returns the old value, so only the first call resizes. The meter then goes
    // from 640 x 360 to 4 x 2, just 8 pixels; scaling with the size read earlier would reach far
    // past them.
    meter->setBeforePictureLockForTesting([&] {
        if (!std::exchange(resized, true))
            meter->resize(wxSize(4, 2));
    });
    rig.player->playWithoutSoundForTesting(meter);
    rig.turns(2);
    // Shows that the hook really ran; without it the colour check below would pass with no resize
    // having happened.
    ASSERT_TRUE(resized);
    ASSERT_FALSE(rig.presenter->records().empty());
    EXPECT_EQ(kBackground, rig.presenter->records().back().firstPixel);
}

TEST(CPreviewPlayerTest, AnOpenLeavesTheRunningThreadsPaceAloneUntilThatThreadHasEnded) {
    CPlayerRig rig;
    // Must precede the start of playback, so that the player runs its own thread and can still be
    // playing while this thread is inside open().
    rig.player->setManualTurnsForTesting(false);  // a real player thread
    // Pictures without sound pace themselves: one every 40 ms of the clock, far from any end.
    rig.player->playWithoutSoundForTesting(peru::newObject<CNumberedFrames>(1 << 24));
    // Collects the clock reading of every movie picture so far, leaving out idle pictures, which
    // have a negative time, and those shown while stopped.
    auto playedPictures = [&] {
        std::vector<double> times;
        for (const SPresentedRecord& record : rig.presenter->records())
            if (record.pictureTime >= 0 && !record.stopped)
                times.push_back(record.clockSeconds);
        return times;
    };
    // The open stops the device before it ends the thread: the thread goes on playing in that
    // window, held open here for a few more pictures, and must play them as before.
    std::vector<double> steps;
    rig.device->runOnceBeforeStop([&] {
        const size_t before = playedPictures().size();
        // A deadline in real time, because the virtual clock is moved by the player itself and
        // could stand still if playing stopped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<double> times;
        while ((times = playedPictures()).size() < before + 6 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Starts at before + 1 so that both ends of each step were presented inside the window.
        // Six new pictures give the five steps asserted below; running into the deadline gives
        // fewer and fails there.
        for (size_t i = before + 1; i < times.size(); ++i)
            steps.push_back(times[i] - times[i - 1]);
    });
    rig.open(250, 10);
    ASSERT_GE(steps.size(), 5u);
    for (double step : steps)
        EXPECT_NEAR(0.04, step, 1e-6);
    EXPECT_EQ("playing", rig.state());
}

// Runs each sync test twice. The second start lies 4096 ticks below the 32-bit wrap, so longer
// tests pass it, and only code that compares tick differences, not raw values, keeps its pace.
INSTANTIATE_TEST_SUITE_P(Ticks, CPlayerSyncTest, ::testing::Values(1000u, 0xFFFFF000u));

}  // namespace
