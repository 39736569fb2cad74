// The video manager on an injected clock: idle videos closed by a sweep, busy ones kept,
// removal, and its clean-up thread's start and stop.
#include "med/media/kvr_video_manager.h"

#include <dirent.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "med/media/kvr_video.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/shell/app_hooks.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Counts the threads of this process by listing /proc/self/task, which holds one directory per
// thread; the test on the first character leaves out "." and "..". Callers compare a count with an
// earlier one, never with a fixed number, because the toolkit may run threads of its own. A
// directory that can't be opened counts as 0.
int threadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// The clip is made once for the suite, while each test gets a new clock and manager, so entries
// registered in one test can't be seen in the next.
class CKVRVideoManagerTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        s_folder = new lumi_test::CTempFolder;
        ASSERT_EQ(0, std::system(("ffmpeg -v error -y -f lavfi -i testsrc2=d=3:s=320x180:r=25 "
                                  "-c:v mpeg4 '" + s_folder->path("clip.avi") + "'").c_str()));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }

    // Opens the clip with whatever manager m_manager holds at the time of the call, so a test that
    // wants another manager must replace the member first.
    peru::P<CKVRVideo> openVideo() {
        const char* xml = "<media-info><decodeinfo-video decoder='ffmpeg05.decoder' "
                          "dll='tlm_ffmpeg05.dll'/></media-info>";
        peru::P<CKVRVideo> video = peru::newObject<CKVRVideo>(
            wxFileName(s_folder->path("clip.avi")), 2, 640, 16.0 / 9.0,
            peru::newObject<CMovieDiscHandlerMovieInfo>(xml, nullptr, 0, 0), m_manager.get());
        video->open();
        return video;
    }

    // Declared before m_manager because the manager's clock reads it through this: members are
    // destroyed in reverse order, so the value outlives the fixture's reference to the manager.
    int64_t m_now = 1000;
    peru::P<CKVRVideoManager> m_manager =
        peru::newObject<CKVRVideoManager>([this] { return m_now; }, 10000);
    static lumi_test::CTempFolder* s_folder;
};

lumi_test::CTempFolder* CKVRVideoManagerTest::s_folder = nullptr;

TEST_F(CKVRVideoManagerTest, SweepClosesOnlyVideosIdleForMoreThanThirtySeconds) {
    peru::P<CKVRVideo> idle = openVideo();
    // The first video was opened at 1000 and the second at 1002. The sweep at 1031 therefore finds
    // them 31 and 29 seconds idle, one on each side of the limit.
    m_now += 2;
    peru::P<CKVRVideo> recent = openVideo();
    ASSERT_TRUE(idle->isOpen());
    m_now += 29;  // idle 31 s, recent 29 s
    m_manager->closeIdleVideos();
    EXPECT_FALSE(idle->isOpen());
    EXPECT_FALSE(m_manager->isRegistered(idle.get()));
    EXPECT_TRUE(recent->isOpen());
    EXPECT_TRUE(m_manager->isRegistered(recent.get()));

    // The next use reopens the video and enters it again.
    EXPECT_NE(nullptr, idle->getFrameBitmap(1.0));
    EXPECT_TRUE(idle->isOpen());
    EXPECT_TRUE(m_manager->isRegistered(idle.get()));
}

TEST_F(CKVRVideoManagerTest, RemoveClosesAndDestructionLeavesNoEntry) {
    peru::P<CKVRVideo> video = openVideo();
    m_manager->remove(video.get());
    EXPECT_FALSE(video->isOpen());
    EXPECT_FALSE(m_manager->isRegistered(video.get()));

    peru::P<CKVRVideo> other = openVideo();
    // The bare address serves only as a lookup key once the reference is gone; the test itself
    // must not dereference it.
    CKVRVideo* address = other.get();
    other = nullptr;
    EXPECT_FALSE(m_manager->isRegistered(address));
}

TEST_F(CKVRVideoManagerTest, CleanupThreadStartsOnceAndStopsAtOnce) {
    const int before = threadCount();
    m_manager->startCleanupThread();
    // The second start must change nothing, so the count below may rise by one only.
    m_manager->startCleanupThread();
    EXPECT_EQ(before + 1, threadCount());

    const auto start = std::chrono::steady_clock::now();
    m_manager->stopCleanupThread();
    // The manager's interval is 10000 here, so a stop this quick has to wake the waiting thread
    // instead of letting its interval run out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(before, threadCount());
    m_manager->stopCleanupThread();  // nothing runs: returns at once
}

TEST_F(CKVRVideoManagerTest, CleanupThreadSweepsOnItsInterval) {
    peru::P<CKVRVideoManager> manager =
        peru::newObject<CKVRVideoManager>([this] { return m_now; }, 20);
    // openVideo() registers with m_manager, so the short-interval manager has to take its place
    // before the video is opened.
    m_manager = manager;
    peru::P<CKVRVideo> video = openVideo();
    // The clock is a plain integer, so it is moved before the thread starts and not touched while
    // the thread may read it.
    m_now += 31;
    manager->startCleanupThread();
    // Waits at most 200 times 10 ms, two seconds in all, and ends as soon as the sweep has closed
    // the video.
    for (int i = 0; i < 200 && video->isOpen(); ++i)
        wxMilliSleep(10);
    EXPECT_FALSE(video->isOpen());
    manager->stopCleanupThread();
}

TEST_F(CKVRVideoManagerTest, ApplicationHookMakesAManagerWithItsThreadRunning) {
    registerVideoManager();
    const int before = threadCount();
    {
        THeld<CKVRVideoManager> held = getAppHooks().createVideoManager();
        EXPECT_TRUE(held);
        EXPECT_EQ(before + 1, threadCount());
    }
    EXPECT_EQ(before, threadCount());  // the manager's end stops its thread
    // The hooks outlive this test, so the entry is cleared to keep later tests from finding this
    // factory.
    getAppHooks().createVideoManager = nullptr;
}

}  // namespace
}  // namespace med
