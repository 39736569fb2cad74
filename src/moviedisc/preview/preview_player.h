// moviedisc/preview/preview_player.h: the preview's player: the engine objects of one open
// movie, the sound device as master clock, and the player thread that feeds the sound, makes
// the pictures and keeps them in step. Drawing on screen is the panel's (preview_panel.h).
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "moviedisc/handler/i_animation_extractor.h"
#include "moviedisc/handler/i_audio_extractor.h"
#include "moviedisc/infilexml/infile.h"
#include "moviedisc/preview/buffered_extractor_listener.h"
#include "moviedisc/preview/i_frame_presenter.h"
#include "moviedisc/preview/i_player_clock.h"
#include "moviedisc/preview/i_player_host.h"
#include "moviedisc/preview/moviedisc_handler.h"
#include "peru/i_signal.h"
#include "peru/media/i_audio_out_device.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// What a player works with; the panel takes the system clock, the audio system's new output
/// device, its own mailbox and the preview application's handler.
struct SPlayerServices {
    peru::P<IPlayerClock> clock;
    peru::P<peru::media::IAudioOutDevice> device;
    peru::P<IFramePresenter> presenter;
    peru::P<CMoviediscHandler> handler;
};

/// A movie to open: a description, or (without one) the two extractors as they are, either
/// may be null. Sizes in pixels, folders UTF-8.
struct SOpenRequest {
    peru::P<infilexml::CInfile> description;
    peru::P<moviedisc::IAnimationExtractor> animation;
    peru::P<moviedisc::IAudioExtractor> audio;
    int width = -1;
    int height = -1;
    std::string folder1, folder2, folder3;
    double startTime = 0;
    bool useBuffering = false;
};

/// Owned by one preview panel (peru::newObject), which calls every public operation on the GUI
/// thread. States: stopped, paused, playing (neither), and buffering within playing; a player
/// that never opened a movie is in none of them and plays nothing.
///
/// Threads: the player owns one joinable player thread. While it runs, only it touches the
/// extractors; the GUI thread touches them only after the thread has ended, so no lock is
/// shared across an engine call, and a render-ahead extractor that waits for the GUI thread to
/// draw a title never waits on a GUI thread that waits on it: the GUI thread's only waits are
/// for the thread's end, during which it runs the posted work (IPlayerHost::runPostedWork). A
/// seek while the thread runs is handed to it and done at the start of its next turn. Locks:
/// the device lock around device calls, the picture lock around the idle picture; never both,
/// and neither around an engine call.
///
/// Raises CwxPreviewError: code 4 when the device has no 44100 Hz, 2-channel, 16-bit format,
/// "MoviediscError" when the engine refuses an extractor. Inside the player thread any error
/// ends the thread quietly; a later play, stop or open starts a new one.
class MOVIEDISC_PREVIEW_EXPORT CPreviewPlayer : public peru::CObject {
public:
    /// Sound kept queued ahead in the device, and the silence written when none comes.
    static constexpr int64_t kAudioQueueLimit = 2097152;
    static constexpr int32_t kSilenceBlock = 1048576;

    CPreviewPlayer(IPlayerHost* host, SPlayerServices services);
    /// Ends the player thread (waiting for it) and closes the device.
    ~CPreviewPlayer() override;

    void play();
    void pause();
    void stop();
    /// Only while playing: continues at max(0, min(seconds, duration - 2)).
    void seek(double seconds);
    void setVolume(double volume);
    double getVolume();

    bool isStopped() const { return m_stopped; }
    /// A player that has never started a movie is neither paused nor playing.
    bool isPaused() const { return m_started && m_paused && !m_stopped; }
    bool isPlaying() const { return m_started && !m_paused && !m_stopped; }
    bool isBuffering() const { return m_buffering; }
    bool isAnalyzerMode() const { return m_analyzerMode; }
    bool hasPlayerThread() const { return m_threadRunning; }

    /// Replaces the movie; ends by playing (and seeking to startTime when inside the movie).
    void openMovie(const SOpenRequest& request);
    /// Plays one sound file (its URI text) with the level meter as the picture. Nothing plays,
    /// and nothing is raised, when the engine gives no sound extractor.
    void previewAudio(const peru::String& uriText, double length);

    void startPlayerThread();
    /// Ends the player thread; repaint asks the host to redraw the idle picture.
    void stopPlayerThread(bool repaint);

    void setLoop(bool loop) { m_loop = loop; }
    void setFrameDropAllowed(bool allowed) { m_frameDropAllowed = allowed; }
    void setAnalyzerBottomMargin(int margin) { m_analyzerBottomMargin = margin; }
    /// The picture area in pixels (each at least 1); any thread.
    void setInnerSize(int width, int height);
    /// The idle picture (the skin's background covering the inner area), shown while stopped.
    void setIdlePicture(SPlayerFrame picture);
    /// Stopped or paused, a picture is presented only when it changed: the owner asks for one
    /// more when its drawing over the picture changed (any thread).
    void requestPresent() { m_presentRequested = true; }
    /// The level meter of a movie of sound only, resized with the window (GUI thread).
    peru::P<moviedisc::IAnimationExtractor> getAnimationExtractor() const { return m_animation; }

    double getCurrentTime() const { return m_currentTime; }
    double getDuration() const { return m_duration; }
    double getFrameDropRatio() const { return m_frameDropRatio; }
    bool isBilinear() const { return m_bilinear; }

    /// Tests run the player's turns themselves: the thread is started only in name.
    void setManualTurnsForTesting(bool manual) { m_manualTurns = manual; }
    void runTurnForTesting() { runTurn(); }
    /// The listener that render-ahead pictures report to.
    CBufferedExtractorListener& getBufferListenerForTesting() { return *m_bufferListener; }
    /// Runs `hook` on the player thread when buffering has ended, before the sound resumes
    /// (widens the window for a pause from the GUI thread).
    void setBeforeAudioResumeForTesting(std::function<void()> hook) {
        m_beforeAudioResume = std::move(hook);
    }
    /// Plays pictures without any sound extractor (no sound clock), which opening never does.
    void playWithoutSoundForTesting(peru::P<moviedisc::IAnimationExtractor> animation);

private:
    /// What an idle picture was made of: stopped or paused, the inner size, the idle picture.
    struct SIdleState {
        bool stopped = false;
        int width = 0;
        int height = 0;
        uint64_t idlePicture = 0;
        bool operator==(const SIdleState& other) const {
            return stopped == other.stopped && width == other.width && height == other.height &&
                   idlePicture == other.idlePicture;
        }
    };
    struct STurnFlags {
        bool pausedShown = false;
        bool bufferingShown = false;
        std::optional<SIdleState> idleShown;  // the last idle picture presented in these turns
    };

    void threadMain();
    void runTurn();
    void notifyPosition();
    void applyPendingSeek();
    void doSeek(double seconds);
    void sleepInTurn(uint32_t milliseconds);
    bool stopRequested() const { return m_stopRequested; }

    // Sound (preview_player_audio.cpp).
    void startAudio();
    /// Plays the device unless paused, deciding under the device lock (player thread).
    void resumeAudioUnlessPaused();
    /// Opens the device when closed and plays it; the device lock is held.
    void playDevice();
    void closeAudio();
    void feedAudio();
    void feedSilence();
    void writeToDevice(const void* data, int32_t size);
    peru::P<peru::media::CAudioFormat> getDeviceFormat(int sampleRate);
    void sendResetMessage();

    // Pacing (preview_player_sync.cpp).
    void synchronize();
    bool checkStarvation();
    bool updateBuffering();
    void stampQualityChange();

    // Pictures (preview_player_picture.cpp).
    void present(bool force);
    /// Presents the idle (stopped) or paused picture unless the last one shows the same.
    void presentIdleOnChange();
    SIdleState idleState();
    /// Moves the pictures on; false at the end of the movie (handled here) or without pictures.
    bool advancePicture();
    /// Into frame (already sized, black): false when there is no picture.
    bool renderFrame(SPlayerFrame& frame);
    void onMovieEnd();

    // Opening (preview_player_open.cpp).
    void resetForOpen();
    void createExtractors(const SOpenRequest& request);
    void makeSilentTrack();
    /// The sound extractor's settings for m_audioText and m_folders, at the device's rate.
    handler::SAudioExtractorParams makeSoundParams();

    IPlayerHost* const m_host;
    const SPlayerServices m_services;
    const peru::P<CBufferedExtractorListener> m_bufferListener;

    // The open movie; see the class comment for who may touch them when.
    peru::P<moviedisc::IAnimationExtractor> m_animation;
    peru::P<moviedisc::IAudioExtractor> m_audio;
    std::string m_videoText, m_audioText, m_folders[3];
    double m_duration = 1.0;

    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_started{false};  // a movie has been set playing at least once
    std::atomic<bool> m_buffering{false};
    std::atomic<bool> m_loop{false};
    std::atomic<bool> m_frameDropAllowed{false};
    std::atomic<double> m_currentTime{0};
    std::atomic<uint32_t> m_lastQualityChange{0};
    bool m_analyzerMode = false;
    int m_analyzerBottomMargin = 100;
    bool m_inPlayRequest = false;

    // Written by the player thread, or by the GUI thread while none runs.
    double m_seekOffset = 0;
    bool m_noAudioClock = false;
    double m_previousPictureClock = -1;  // clock seconds of the last paced picture
    std::atomic<double> m_frameDropRatio{0};  // atomic for readers on the GUI thread
    std::atomic<bool> m_bilinear{true};
    uint32_t m_lastPositionCall = 0;
    STurnFlags m_turnFlags;
    SPlayerFrame m_lastFrame;
    bool m_pictureAdvanced = false;  // the turn moved the pictures on before pacing them

    std::mutex m_deviceLock;  // guards calls on m_services.device and setting m_paused; alone
    std::function<void()> m_beforeAudioResume;

    std::mutex m_commandLock;  // guards m_pendingSeek; taken alone
    std::optional<double> m_pendingSeek;

    std::mutex m_pictureLock;  // guards m_idlePicture, m_idlePictureVersion; taken alone
    SPlayerFrame m_idlePicture;
    uint64_t m_idlePictureVersion = 0;  // raised by each setIdlePicture
    std::atomic<bool> m_presentRequested{false};
    std::atomic<int> m_innerWidth{1};
    std::atomic<int> m_innerHeight{1};

    std::thread m_thread;
    bool m_threadRunning = false;  // GUI thread only
    bool m_manualTurns = false;
    std::atomic<bool> m_stopRequested{false};
    peru::P<peru::ISignal> m_finished;
};

}  // namespace moviedisc::wx::preview
