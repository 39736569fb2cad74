// The scene-cut search: the comparison rules as a table, searches over clips made by FFmpeg
// and judged against FFmpeg's own scene detection, removed ranges, limits, abort, the search
// thread's time mapping and damaged clips.
#include "med/clip_editor/video_cut_detector.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include "med/clip_editor/cut_finder_thread.h"
#include "med/clip_editor/found_cut_event.h"
#include "med/clip_editor/i_video_cut_detector_progress_listener.h"
#include "med/media/movie_disc_handler.h"
#include "peru/mutex_factory.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/recording_log.h"
#include "support/temp_folder.h"

namespace med {
namespace {

/// One frame of the decoder's size, all pixels (r, g, b).
wxImage solid(unsigned char r, unsigned char g, unsigned char b) {
    wxImage image(50, 28, false);
    image.SetRGB(wxRect(0, 0, 50, 28), r, g, b);
    return image;
}

TEST(CVideoCutDetectorIsCutTest, Rules) {
    // Each comparison is black against a grey of `level` in all channels, unless `redOnly`.
    struct SStep {
        int level;
        bool redOnly;
        bool cut;
    };
    struct SCase {
        const char* name;
        int repeats;  // comparisons of level 4 before the steps
        std::vector<SStep> steps;
    } const cases[] = {
        {"the first five comparisons never cut", 4, {{255, false, false}}},
        {"six records: 24 times the mean is no cut", 5, {{96, false, false}}},
        {"six records: 27 times the mean is a cut", 5, {{108, false, true}}},
        {"one channel black to white after five similar frames", 5, {{255, true, true}}},
        {"full history: 6 times the mean is no cut", 30, {{24, false, false}}},
        {"full history: 7 times the mean is a cut", 30, {{28, false, true}}},
        {"identical frames never cut", 0, {{0, false, false}, {0, false, false}}},
    };
    for (const SCase& c : cases) {
        CVideoCutDetector detector([](const wxFileName&) { return peru::P<CKVRVideo>(); });
        for (int i = 0; i < c.repeats; ++i)
            EXPECT_FALSE(detector.isCut(solid(0, 0, 0), solid(4, 4, 4))) << c.name << " " << i;
        for (const SStep& step : c.steps) {
            const unsigned char v = static_cast<unsigned char>(step.level);
            const wxImage other = step.redOnly ? solid(v, 0, 0) : solid(v, v, v);
            EXPECT_EQ(step.cut, detector.isCut(solid(0, 0, 0), other)) << c.name;
        }
        EXPECT_LE(detector.getHistorySizeForTesting(), 20u) << c.name;
    }
}

/// Counts the progress pictures it is offered; any thread.
class CProgressCounter : public IVideoCutDetectorProgressListener {
public:
    void onCutSearchProgress(CVideoCutDetector&, double time, const wxImage& image) override {
        std::lock_guard<std::mutex> lock(m_lock);
        times.push_back(time);
        sizeOk = sizeOk && image.GetSize() == wxSize(50, 28);
        if (abort && times.size() == 2)
            abort->set();
    }
    std::vector<double> copyTimes() {
        std::lock_guard<std::mutex> lock(m_lock);
        return times;
    }
    std::vector<double> times;
    bool sizeOk = true;
    peru::P<peru::ISignal> abort;

private:
    std::mutex m_lock;
};

/// Clips made once for the suite by FFmpeg: a red-to-blue cut and a test pattern cut to its
/// negative, both at 3.0 s of 6 s at 25 frames per second, and the pattern without a cut.
class CVideoCutSearchTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        s_folder = new lumi_test::CTempFolder;
        const std::string ffmpeg = "ffmpeg -v error -y ";
        const std::string x264 = " -c:v libx264 -pix_fmt yuv420p ";
        ASSERT_EQ(0, lumi_test::run(ffmpeg + "-f lavfi -i color=c=red:s=320x180:r=25:d=3 "
                                              "-f lavfi -i color=c=blue:s=320x180:r=25:d=3 "
                                              "-filter_complex '[0][1]concat=n=2'" +
                                    x264 + "'" + clip("colours.mp4") + "'"));
        ASSERT_EQ(0, lumi_test::run(ffmpeg + "-f lavfi -i testsrc=s=320x180:r=25:d=3 "
                                              "-f lavfi -i testsrc=s=320x180:r=25:d=3,negate "
                                              "-filter_complex '[0][1]concat=n=2'" +
                                    x264 + "'" + clip("pattern.mp4") + "'"));
        ASSERT_EQ(0, lumi_test::run(ffmpeg + "-f lavfi -i testsrc=s=320x180:r=25:d=6" + x264 +
                                    "'" + clip("plain.mp4") + "'"));
        s_engine = new peru::P<CMovieDiscHandler>(peru::newObject<CMovieDiscHandler>());
    }
    static void TearDownTestSuite() {
        delete s_engine;
        s_engine = nullptr;
        delete s_folder;
        s_folder = nullptr;
    }

    static std::string clip(const std::string& name) { return s_folder->path(name); }
    static CVideoCutDetector::TVideoOpener opener() {
        return [](const wxFileName& file) {
            return peru::newObject<CKVRVideo>(file, CVideoCutDetector::kVideoSizeMode, **s_engine,
                                              640, 16.0 / 9.0, nullptr);
        };
    }
    /// A whole 6-s file as a clip at the timeline's start.
    static SCutSearchClip whole(const std::string& name, CutRanges cuts = {}) {
        return SCutSearchClip{wxFileName(clip(name)), 0, 6, 0, std::move(cuts)};
    }
    /// The times FFmpeg's scene detection reports.
    static std::vector<double> ffmpegCuts(const std::string& name) {
        const lumi_test::SToolResult r = lumi_test::runTool(
            "ffmpeg -hide_banner -i '" + clip(name) +
            "' -vf \"select='gt(scene,0.3)',showinfo\" -f null - 2>&1");
        std::vector<double> times;
        const std::regex pts("pts_time:([0-9.]+)");
        for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), pts);
             it != std::sregex_iterator(); ++it)
            times.push_back(std::stod((*it)[1]));
        return times;
    }

    static lumi_test::CTempFolder* s_folder;
    static peru::P<CMovieDiscHandler>* s_engine;
};

lumi_test::CTempFolder* CVideoCutSearchTest::s_folder = nullptr;
peru::P<CMovieDiscHandler>* CVideoCutSearchTest::s_engine = nullptr;

constexpr double kFrame = 1.0 / 25;

TEST_F(CVideoCutSearchTest, FindsTheCutFfmpegFindsInBothDirections) {
    for (const char* name : {"colours.mp4", "pattern.mp4"}) {
        const std::vector<double> reference = ffmpegCuts(name);
        ASSERT_EQ(1u, reference.size()) << name;
        CVideoCutDetector forward(opener());
        EXPECT_NEAR(reference[0], forward.searchForward(whole(name), 1.0, 0, 6), kFrame + 1e-6)
            << name;
        CVideoCutDetector backward(opener());
        EXPECT_NEAR(reference[0], backward.searchBackward(whole(name), 5.0, 0, 6), kFrame + 1e-6)
            << name;
    }
}

TEST_F(CVideoCutSearchTest, WithoutACutTheLimitsAndEveryFifthFrameAsProgress) {
    CProgressCounter progress;
    CVideoCutDetector detector(opener());
    detector.setProgressListener(&progress);
    EXPECT_DOUBLE_EQ(6.0, detector.searchForward(whole("plain.mp4"), 1.0, 0, 6));
    // About 122 frames from 1.1 to 6.0 s.
    EXPECT_NEAR(122.0 / 5, double(progress.times.size()), 2.0);
    EXPECT_TRUE(progress.sizeOk);
    EXPECT_NEAR(0.2, progress.times[2] - progress.times[1], 1e-3);

    CVideoCutDetector backward(opener());
    EXPECT_DOUBLE_EQ(0.0, backward.searchBackward(whole("plain.mp4"), 5.0, 0, 6));
    // From within the first 0.1 s the search starts at the lower limit: the clip's start.
    CVideoCutDetector early(opener());
    EXPECT_DOUBLE_EQ(0.5, early.searchBackward(whole("colours.mp4"), 0.55, 0.5, 6));
}

TEST_F(CVideoCutSearchTest, RemovedRangesAreJumpedWithoutACut) {
    const CutRanges cuts{{3.5, 4.5}};
    CVideoCutDetector forward(opener());
    EXPECT_DOUBLE_EQ(4.51, forward.searchForward(whole("plain.mp4", cuts), 1.0, 0, 7));
    CVideoCutDetector backward(opener());
    EXPECT_DOUBLE_EQ(3.49, backward.searchBackward(whole("plain.mp4", cuts), 5.5, 0, 7));
    // A cut before the range is still found.
    CVideoCutDetector found(opener());
    EXPECT_NEAR(3.0, found.searchForward(whole("colours.mp4", {{4.0, 5.0}}), 1.0, 0, 7),
                kFrame + 1e-6);
}

/// Runs one search thread to its end and answers the posted time (NaN: none).
class CCutFinderThreadTest : public CVideoCutSearchTest {
protected:
    struct SRun {
        double posted = std::nan("");
        int events = 0;
    };
    SRun runThread(const SCutSearchClip& clip, double time, bool forward,
                   CProgressCounter* progress = nullptr, peru::P<peru::ISignal> abort = nullptr) {
        SRun result;
        wxEvtHandler target;
        target.Bind(EVT_FOUND_CUT, [&](CFoundCutEvent& event) {
            result.posted = event.getTime();
            ++result.events;
        });
        peru::P<peru::ISignal> running = peru::createSignal();
        if (!abort)
            abort = peru::createSignal();
        CCutFinderThread::start(new CCutFinderThread(running, abort, &target, progress, clip,
                                                     time, forward, opener()));
        EXPECT_TRUE(running->wait(0));
        for (int i = 0; i < 6000 && running->wait(0); ++i) {
            wxTheApp->ProcessPendingEvents();
            wxMilliSleep(10);
        }
        EXPECT_FALSE(running->wait(0)) << "the search did not end";
        // Through the application, which asks only handlers with pending events: the loop
        // may have delivered the event already, and the handler's own call then asserts and
        // returns holding the handler's lock.
        wxTheApp->ProcessPendingEvents();
        return result;
    }
};

TEST_F(CCutFinderThreadTest, PostsTheCutAsTimelineTime) {
    // The clip shows the file from 0.5 s at the timeline's 10 s, with 4.0 to 4.5 s removed.
    const SCutSearchClip shown{wxFileName(clip("colours.mp4")), 10, 15, 0.5, {{4.0, 4.5}}};
    SRun forward = runThread(shown, 11.0, true);
    EXPECT_EQ(1, forward.events);
    EXPECT_NEAR(12.5, forward.posted, kFrame + 1e-6);
    SRun backward = runThread(shown, 13.0, false);
    EXPECT_NEAR(12.5, backward.posted, kFrame + 1e-6);
    // Without a cut before the removed range the result lies 0.01 s beyond it: 4.51 s of the
    // file forwards, 3.99 s backwards.
    EXPECT_NEAR(13.51, runThread(shown, 13.0, true).posted, 1e-9);
    EXPECT_NEAR(13.49, runThread(shown, 14.0, false).posted, 1e-9);
}

TEST_F(CCutFinderThreadTest, AbortPostsTheStart) {
    CProgressCounter progress;
    progress.abort = peru::createSignal();
    SRun run = runThread(whole("plain.mp4"), 1.0, true, &progress, progress.abort);
    EXPECT_EQ(1, run.events);
    EXPECT_DOUBLE_EQ(1.0, run.posted);
    EXPECT_EQ(2u, progress.copyTimes().size());
}

TEST_F(CCutFinderThreadTest, DamagedClipsEndWithTheLimitAndALogLine) {
    const std::string bytes = lumi_test::readBytes(clip("pattern.mp4"));
    s_folder->write("truncated.mp4", bytes.substr(0, bytes.size() * 4 / 10));
    std::string noise(100000, '\0');
    unsigned state = 7;
    for (char& c : noise)
        c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
    s_folder->write("noise.mp4", noise);
    ASSERT_EQ(0, lumi_test::run("ffmpeg -v error -y -f lavfi -i color=c=red:s=64x64:r=25:d=1 "
                                "-frames:v 0 -c:v libx264 '" + clip("noframes.mp4") + "'"));
    for (const char* name : {"truncated.mp4", "noise.mp4", "noframes.mp4", "missing.mp4"}) {
        for (const bool forward : {true, false}) {
            lumi_test::CRecordingLog log(u"med");
            SRun run = runThread(whole(name), 3.0, forward);
            log.stop();
            EXPECT_EQ(1, run.events) << name;
            EXPECT_DOUBLE_EQ(forward ? 6.0 : 0.0, run.posted) << name;
            ASSERT_FALSE(log.lines.empty()) << name;
            EXPECT_NE(std::string::npos, log.lines[0].find("Scene-cut search")) << log.lines[0];
        }
    }
}

}  // namespace
}  // namespace med
