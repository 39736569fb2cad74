// The disc production dialog under Xvfb with scripted disc creators and a
// recording disc-writer binding: progress and remaining-time texts, pictures,
// aborting, the creator's errors, erasing and burning by disc kind, and the
// removal of the run's temporary folders.
#include "med/production/status/moviedisc_encode_status_dialog.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/encode_error.h"
#include "brm/filesystem/i_disc_creator.h"
#include "brm/filesystem/i_disc_creator_listener.h"
#include "common/anvil/wx/project_write_event.h"
#include "med/core/error.h"
#include "med/production/disc_dialog_fixture.h"
#include "med/production/status/moviedisc_encode_status_events.h"
#include "med/production/status/moviedisc_encode_thread.h"
#include "med/shell/i_anvil_handler.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/uri_to_path.h"
#include "support/string_printer.h"

namespace med {
namespace {

using Dialog = CMoviediscEncodeStatusDialog;

/// Clock ticks the calling thread has spent on a CPU.
long threadCpuTicks() {
    std::ifstream stat("/proc/self/task/" + std::to_string(syscall(SYS_gettid)) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

/// Runs a script in place of a disc creator and remembers its folders.
class CScriptedCreator : public peru::CObject, public virtual brm::filesystem::IDiscCreator {
public:
    using TScript = std::function<void(brm::filesystem::IDiscCreatorListener&)>;
    explicit CScriptedCreator(TScript script) : m_script(std::move(script)) {}

    int64_t getTempSpaceNeeded(const peru::String&, int32_t, int32_t, int32_t, int32_t, int32_t,
                               const int32_t*, const int32_t*, const double*) override {
        return 0;
    }
    void create(const peru::IURI* outputFolder, const peru::IURI* tempBaseFolder,
                peru::IArray* createdFolders, peru::IArray* createdFiles, const peru::IURI*,
                const peru::IURI*, const peru::IURI*, brm::discmenuxml::CContent*, int32_t low,
                int32_t high, brm::filesystem::IDiscCreatorListener* listener) override {
        folders = {pathOf(outputFolder), pathOf(tempBaseFolder)};
        listsGiven = createdFolders && createdFiles;
        for (const std::string& folder : folders)
            std::ofstream(folder + "/big.bin") << "video";
        freeBytes = uint64_t(uint32_t(low)) | uint64_t(uint32_t(high)) << 32;
        m_script(*listener);
    }
    static std::string pathOf(const peru::IURI* uri) {
        return peru::utf8Of(peru::uriToPathViaSystem(uri, peru::kUriToPathFallback));
    }

    std::vector<std::string> folders;
    uint64_t freeBytes = 0;
    bool listsGiven = false;

private:
    TScript m_script;
};

/// A drive whose disc kind the test sets; erase and burn post their
/// finished events at once and are recorded.
class CRecordingHandler : public peru::CObject, public virtual IAnvilHandler {
public:
    wxArrayString getDriveNames() override { return wxArrayString(1, &kName); }
    void rescanDrives() override { calls.push_back("rescanDrives"); }
    void openTray(int32_t) override {}
    void closeTray(int32_t) override { calls.push_back("closeTray"); }
    wxString getLogText() override { return wxString(); }
    wxString getSystemInfoText() override { return wxString(); }
    int32_t getDvdDiscState(int32_t) override { return 2; }
    int32_t getBlurayDiscState(int32_t) override { return 2; }
    bool isDvd(int32_t) override { return true; }
    bool isDualLayer(int32_t) override { return false; }
    bool isCd(int32_t) override { return false; }
    bool isRewritable(int32_t) override { return rewritable; }
    bool isEmpty(int32_t) override { return empty; }
    uint64_t getFreeBytesOnDisc(int32_t) override { return freeBytes; }
    int32_t getMaxTitleLength(int32_t) override { return 32; }
    wxArrayDouble getWriteSpeeds(int32_t) override { return wxArrayDouble(); }
    bool eraseDisc(int32_t, wxEvtHandler* target, double) override {
        calls.push_back("erase");
        finish(target, true);
        return true;
    }
    bool burnVideoTs(int32_t, const wxFileName& folder, wxEvtHandler* target, double,
                     const wxString& title) override {
        return burn("burnVideoTs", folder, target, title);
    }
    bool burnBluray(int32_t, const wxFileName& folder, wxEvtHandler* target, double,
                    const wxString& title) override {
        return burn("burnBluray", folder, target, title);
    }

    bool burn(const char* what, const wxFileName& folder, wxEvtHandler* target,
              const wxString& title) {
        calls.push_back(std::string(what) + " " + std::string(title.utf8_str()));
        burntFolderExisted = folder.DirExists();
        burnStartTicks = threadCpuTicks();
        burnStart = std::chrono::steady_clock::now();
        using common::anvil::wx::CProjectWriteEvent;
        if (slowBurnSteps > 0) {
            // Progress every 100 ms from a thread of its own, as the wrapper's.
            m_burner = std::thread([this, target] {
                for (int step = 1; step <= slowBurnSteps; ++step) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    target->AddPendingEvent(CProjectWriteEvent(
                        common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS, 1, step / 30.0));
                    if (atBurnStep)
                        atBurnStep(step);
                }
                finish(target, true);
            });
            return true;
        }
        target->AddPendingEvent(CProjectWriteEvent(common::anvil::wx::EVT_PROJECT_WRITE_STARTED));
        target->AddPendingEvent(
            CProjectWriteEvent(common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS, 1, 0.5));
        finish(target, burnSucceeds);
        return true;
    }
    static void finish(wxEvtHandler* target, bool success) {
        target->AddPendingEvent(common::anvil::wx::CProjectWriteEvent(
            common::anvil::wx::EVT_PROJECT_WRITE_FINISHED, -1, 3.0, success));
    }

    static inline const wxString kName = "Drive /dev/virtual [Test]";
    bool empty = true;
    bool rewritable = false;
    bool burnSucceeds = true;
    ~CRecordingHandler() override {
        if (m_burner.joinable())
            m_burner.join();
    }

    uint64_t freeBytes = 4500ull * 1048576;
    bool burntFolderExisted = false;
    int slowBurnSteps = 0;
    /// Called on the burning thread after each step of a slow burn.
    std::function<void(int)> atBurnStep;
    long burnStartTicks = 0;
    std::chrono::steady_clock::time_point burnStart;
    std::thread m_burner;
    std::vector<std::string> calls;
};

class CMoviediscEncodeStatusDialogTest : public med_test::CDiscDialogFixture {
protected:
    void SetUp() override {
        CDiscDialogFixture::SetUp();
        m_dialog = new Dialog(m_frame, m_skins.get(), m_handler.get());
    }
    void TearDown() override {
        m_closer.reset();
        m_dialog->Destroy();
        CDiscDialogFixture::TearDown();
    }

    wxString label(const char* name) {
        return dynamic_cast<wxStaticText*>(m_dialog->FindWindow(XRCID(name)))->GetLabel();
    }
    wxGauge* bar() { return dynamic_cast<wxGauge*>(m_dialog->FindWindow(XRCID("ProgressBar"))); }
    void progress(double fraction, double remaining) {
        Dialog::CMovieDiscProgressEvent event(fraction, remaining);
        m_dialog->ProcessEvent(event);
    }
    void pressButton() { CDiscDialogFixture::pressButton(*m_dialog); }
    /// Presses "&Close" once the run shows the dialog modally; records the
    /// button's label, the phase, the message and the GUI thread's CPU time.
    void pressCloseWhenModal() {
        CDiscDialogFixture::pressCloseWhenModal(*m_dialog, [this] {
            m_endTicks = threadCpuTicks();
            m_endTime = std::chrono::steady_clock::now();
            m_closeLabel = m_dialog->FindWindow(XRCID("AbortButton"))->GetLabel();
            m_endPhase = m_dialog->getPhaseForTesting();
            m_endMessage = label("MessageLabel");
        });
    }
    bool run(CScriptedCreator::TScript script, bool bluray = false) {
        m_creator = peru::newObject<CScriptedCreator>(std::move(script));
        m_dialog->setCreatorFactoryForTesting([this](bool) { return m_creator; });
        pressCloseWhenModal();
        return m_dialog->runDiscProduction(0, 4.0, peru::newObject<brm::discmenuxml::CContent>(),
                                           "HOLIDAY", bluray);
    }
    bool foldersRemain() const {
        for (const std::string& folder : m_creator->folders)
            if (std::filesystem::exists(folder))
                return true;
        return false;
    }

    peru::P<CRecordingHandler> m_handler = peru::newObject<CRecordingHandler>();
    peru::P<CScriptedCreator> m_creator;
    Dialog* m_dialog = nullptr;
    wxString m_closeLabel;
    wxString m_endMessage;
    int m_endPhase = -1;
    long m_endTicks = 0;
    std::chrono::steady_clock::time_point m_endTime;
};

TEST_F(CMoviediscEncodeStatusDialogTest, ProgressFillsTheBarWithinItsRange) {
    struct SCase {
        double fraction;
        double share;
        const char* percent;
    } cases[] = {{0.42, 0.42, "42%"}, {1.2, 1.0, "120%"}, {-0.3, 0.0, "-30%"}, {1.0, 1.0, "100%"}};
    for (const SCase& c : cases) {
        progress(c.fraction, 0);
        EXPECT_NEAR(c.share, double(bar()->GetValue()) / bar()->GetRange(), 0.002) << c.fraction;
        EXPECT_EQ(c.percent, label("ProgressLabel"));
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, RemainingTimeShowsOnlyAfterTheFirstMinute) {
    progress(0.1, 300);
    EXPECT_EQ("", label("TimeRemainingLabel"));
    m_dialog->enableRemainingTimeForTesting();
    struct SCase {
        double seconds;
        const char* text;
    } cases[] = {{59, "less than a minute"},
                 {119, "one minute remaining"},
                 {300, "5 minutes remaining"},
                 // No estimate yet: the Blu-ray encoder's -1 before anything is done.
                 {-1, ""},
                 {-5, ""},
                 {std::nan(""), ""},
                 {0, "less than a minute"}};
    for (const SCase& c : cases) {
        progress(0.5, c.seconds);
        EXPECT_EQ(c.text, label("TimeRemainingLabel")) << c.seconds;
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, OnlyTheMoviesPicturesReachTheFirstStep) {
    m_dialog->setPhase(1);
    ASSERT_EQ("preparing.anm", m_dialog->getStepAnimationForTesting(0));
    auto bridge = peru::newObject<Dialog::CDiscCreatorListenerBridge>(m_dialog);
    std::vector<uint32_t> pixels(64 * 48, 0xff3080c0u);
    bridge->onStreamPicture(peru::String("menu"), 0, 64, 48, pixels.data(), 64 * 4);
    // Absurd sizes are dropped and counted.
    bridge->onStreamPicture(peru::String("movie"), 0, 0, 48, pixels.data(), 64 * 4);
    bridge->onStreamPicture(peru::String("movie"), 0, 9000, 48, pixels.data(), 9000 * 4);
    bridge->onStreamPicture(peru::String("movie"), 0, 64, 48, pixels.data(), 63 * 4);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("preparing.anm", m_dialog->getStepAnimationForTesting(0));
    EXPECT_EQ(3, bridge->droppedPictures());

    // Bottom-up pictures (negative stride) are accepted as well.
    bridge->onStreamPicture(peru::String("movie"), 0, 64, 48, pixels.data() + 64 * 47, -64 * 4);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("", m_dialog->getStepAnimationForTesting(0));
}

TEST_F(CMoviediscEncodeStatusDialogTest, PhasesChooseTheStepAnimations) {
    struct SCase {
        int phase;
        const char* steps[3];
        const char* message;
    } cases[] = {
        {1, {"preparing.anm", "inactive.anm", "inactive.anm"}, "preparing"},
        {2, {"inactive.anm", "preparing.anm", "inactive.anm"}, "preparing"},
        {3, {"inactive.anm", "burn.anm", "inactive.anm"}, "writing disc"},
        {6, {"inactive.anm", "erase_disc.anm", "inactive.anm"}, "erasing disc"},
        {4, {"inactive.anm", "inactive.anm", "burndone.anm"}, "burning successful"},
        {5, {"inactive.anm", "inactive.anm", "burnfailed.anm"}, "burning failed"},
        {9, {"inactive.anm", "inactive.anm", "inactive.anm"}, ""},
    };
    for (const SCase& c : cases) {
        m_dialog->setPhase(c.phase);
        for (int step = 0; step < 3; ++step)
            EXPECT_EQ(c.steps[step], m_dialog->getStepAnimationForTesting(step)) << c.phase;
        EXPECT_EQ(c.message, label("MessageLabel")) << c.phase;
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, AnAbortDuringEncodingNeitherErasesNorBurns) {
    m_handler->empty = false;
    m_handler->rewritable = true;
    int waits = 0;
    m_dialog->setWaitHookForTesting([&] {
        if (++waits == 2)
            pressButton();
    });
    const bool result = run([](brm::filesystem::IDiscCreatorListener& listener) {
        // Bounded: a dialog that never aborts fails the test instead of hanging it.
        for (int i = 0; i < 6000 && !listener.isAborted(); ++i) {
            listener.onProgress(0.01 * (i % 100), 100);
            wxMilliSleep(10);
        }
    });
    EXPECT_FALSE(result);
    EXPECT_EQ("&Close", m_closeLabel);
    EXPECT_EQ(5, m_endPhase);
    EXPECT_EQ("process aborted", m_endMessage);
    EXPECT_TRUE(m_handler->calls.empty());
    EXPECT_FALSE(foldersRemain());
}

TEST_F(CMoviediscEncodeStatusDialogTest, ACreatorsEncodeErrorReachesTheCallerWithItsInfile) {
    try {
        run([](brm::filesystem::IDiscCreatorListener&) {
            throw brm::filesystem::CEncodeError(peru::String("slideshow"));
        });
        ADD_FAILURE() << "no error";
    } catch (const brm::filesystem::CEncodeError& error) {
        EXPECT_EQ("slideshow", peru::utf8Of(error.getInfileId()));
    }
    EXPECT_TRUE(m_handler->calls.empty());
    EXPECT_FALSE(foldersRemain());

    // The editor's own errors keep their cause across the thread.
    try {
        run([](brm::filesystem::IDiscCreatorListener&) -> void {
            throw CError(kAnvilError, "the theme has no menu page");
        });
        ADD_FAILURE() << "no error";
    } catch (const IError& error) {
        EXPECT_STREQ("the theme has no menu page", error.getString());
    }

    // A value of no known family becomes the thread's one error.
    try {
        run([](brm::filesystem::IDiscCreatorListener&) { throw 42; });
        ADD_FAILURE() << "no error";
    } catch (const peru::CError& error) {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("unknown error in encoding"))
            << error.what();
    }
    EXPECT_FALSE(foldersRemain());
}

TEST_F(CMoviediscEncodeStatusDialogTest, OnlyAUsedRewritableDiscIsErasedBeforeTheBurn) {
    struct SCase {
        bool empty, rewritable, bluray;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, false, {"burnVideoTs HOLIDAY"}},
        {false, true, false, {"erase", "closeTray", "burnVideoTs HOLIDAY"}},
        {false, false, true, {"burnBluray HOLIDAY"}},
    };
    for (const SCase& c : cases) {
        m_handler->calls.clear();
        m_handler->empty = c.empty;
        m_handler->rewritable = c.rewritable;
        m_handler->freeBytes = c.bluray ? 0 : 7500ull * 1048576;
        EXPECT_TRUE(run([](brm::filesystem::IDiscCreatorListener&) {}, c.bluray));
        EXPECT_EQ(c.calls, m_handler->calls);
        EXPECT_EQ(4, m_endPhase);
        EXPECT_EQ(m_handler->freeBytes, m_creator->freeBytes);
        EXPECT_TRUE(m_creator->listsGiven);
        EXPECT_TRUE(m_handler->burntFolderExisted);
        EXPECT_FALSE(foldersRemain());
        m_dialog->Destroy();
        m_dialog = new Dialog(m_frame, m_skins.get(), m_handler.get());
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, TheGuiThreadIdlesYetAnswersTheAbortButtonDuringTheBurn) {
    std::atomic<int> waits{0};
    std::atomic<int> answeredAt{-1};
    m_dialog->setWaitHookForTesting([&] {
        ++waits;
        if (answeredAt < 0 && m_dialog->isAborted())
            answeredAt = waits.load();
    });
    // Halfway the abort button is clicked, and the burn goes on only once the
    // click was answered: a wait that held the GUI thread until the burn's end
    // would never answer it.
    std::atomic<int> clickedAt{-1};
    std::atomic<bool> answered{false};
    m_handler->atBurnStep = [&](int step) {
        if (step != 15)
            return;
        wxWindow* button = m_dialog->FindWindow(XRCID("AbortButton"));
        auto* click = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
        click->SetEventObject(button);
        clickedAt = waits.load();
        button->GetEventHandler()->QueueEvent(click);
        for (int i = 0; i < 3000 && !m_dialog->isAborted(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        answered = m_dialog->isAborted();
    };
    // Three seconds of burning; a wait that spun would use all of them.
    m_handler->slowBurnSteps = 30;
    EXPECT_TRUE(run([](brm::filesystem::IDiscCreatorListener&) {}));
    // Each wait step lasts at most 100 ms: the click that came during one was
    // answered at the end of the next at the latest. The burn is not stopped.
    EXPECT_TRUE(answered);
    EXPECT_GT(answeredAt.load(), clickedAt.load());
    EXPECT_LE(answeredAt - clickedAt, 2) << "clicked after wait " << clickedAt.load();
    const double wallSeconds =
        std::chrono::duration<double>(m_endTime - m_handler->burnStart).count();
    const double cpuSeconds =
        double(m_endTicks - m_handler->burnStartTicks) / double(sysconf(_SC_CLK_TCK));
    EXPECT_GE(wallSeconds, 3.0);
    EXPECT_LT(cpuSeconds, 0.2 * wallSeconds) << cpuSeconds << " s of " << wallSeconds << " s";
    EXPECT_EQ(4, m_endPhase);
}

TEST_F(CMoviediscEncodeStatusDialogTest, ADiscRemovedDuringTheBurnFailsTheRun) {
    m_handler->burnSucceeds = false;
    EXPECT_FALSE(run([](brm::filesystem::IDiscCreatorListener&) {}));
    EXPECT_EQ(5, m_endPhase);
    EXPECT_EQ("burning failed", m_endMessage);
}

}  // namespace
}  // namespace med
