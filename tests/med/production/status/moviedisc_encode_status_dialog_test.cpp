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
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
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
    // The kernel thread id selects this thread's own stat file; the one of the process would add
    // up all threads.
    std::ifstream stat("/proc/self/task/" + std::to_string(syscall(SYS_gettid)) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the thread's name in parentheses and may itself hold spaces or brackets,
    // so counting starts behind the last ')' and the blank after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    // The text now begins at field 3, the state. Skipping 11 fields passes 3 to 13 and leaves user
    // time (14) and system time (15) next.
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
        // Index 0 is the output folder and index 1 the temporary base folder. Both are noted
        // before the script runs, so a script may write into them and a test can look for them
        // even after the script threw.
        folders = {pathOf(outputFolder), pathOf(tempBaseFolder)};
        listsGiven = createdFolders && createdFiles;
        // A file in each folder makes sure that the later removal has to cope with folders that
        // are not empty.
        for (const std::string& folder : folders)
            std::ofstream(folder + "/big.bin") << "video";
        // The byte count comes in two signed halves. 7500 MB is 0x1D4C00000, whose low half
        // 0xD4C00000 is negative as int32_t; without the step through uint32_t its sign would fill
        // the upper 32 bits.
        freeBytes = uint64_t(uint32_t(low)) | uint64_t(uint32_t(high)) << 32;
        // The script stands for the encoding itself: it may report to the listener, wait for an
        // abort, write files or throw.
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
    uint64_t getWritableBytes(int32_t) override { return writableBytes; }
    // Only raises a flag. A slow worker notices it at its next step, so the write ends some time
    // after this call, through a finished event.
    void abortWriting() override {
        calls.push_back("abortWriting");
        writeAborted = true;
    }
    int32_t getMaxTitleLength(int32_t) override { return 32; }
    wxArrayDouble getWriteSpeeds(int32_t) override { return wxArrayDouble(); }
    // Answers true at once in both modes. The outcome travels by event, either from the worker
    // thread or queued right here.
    bool eraseDisc(int32_t, wxEvtHandler* target, double) override {
        calls.push_back("erase");
        if (slowEraseSteps > 0) {
            m_eraser = std::thread([this, target] { slowly(target, slowEraseSteps, atEraseStep); });
            return true;
        }
        finish(target, true);
        return true;
    }
    /// Progress every 100 ms from a thread of its own, as the wrapper's; the library's
    /// closing phase from `closingFromStep` on; a stop asked for ends it as failed.
    void slowly(wxEvtHandler* target, int steps, const std::function<void(int)>& atStep) {
        using common::anvil::wx::CProjectWriteEvent;
        // Steps count from 1, so a hook waiting for step 0 is never triggered. The wait comes
        // first, which makes ten steps last at least one second.
        for (int step = 1; step <= steps; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A stop counts only before the closing phase. With closingFromStep 6, a flag seen at
            // step 4 ends the run as failed, while one raised at step 8 is ignored and the run
            // finishes well.
            if (writeAborted && (closingFromStep == 0 || step < closingFromStep)) {
                finish(target, false);
                return;
            }
            const int32_t phase = closingFromStep > 0 && step >= closingFromStep ? 3 : 2;
            // AddPendingEvent copies the event and may be called from another thread; the target
            // handles it later in its own event loop.
            target->AddPendingEvent(CProjectWriteEvent(
                common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS, phase, step / double(steps)));
            // The hook follows the progress event, so anything it queues for the dialog is handled
            // after this step's progress.
            if (atStep)
                atStep(step);
        }
        finish(target, true);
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
        // The title goes into the record, so comparing calls also shows that the disc's name got
        // through, as in "burnVideoTs HOLIDAY".
        calls.push_back(std::string(what) + " " + std::string(title.utf8_str()));
        // Noted at this moment because the folders are expected to be gone after the run: together
        // the two checks place the removal after the start of the burn.
        burntFolderExisted = folder.DirExists();
        // CPU time is counted per thread, so this start value can be compared only with an end
        // value read on the same thread.
        burnStartTicks = threadCpuTicks();
        burnStart = std::chrono::steady_clock::now();
        using common::anvil::wx::CProjectWriteEvent;
        if (slowBurnSteps > 0) {
            m_burner = std::thread([this, target] { slowly(target, slowBurnSteps, atBurnStep); });
            return true;
        }
        // The fast burn queues started, progress and finished in this order before returning, so
        // the caller sees a whole burn without any thread.
        target->AddPendingEvent(CProjectWriteEvent(common::anvil::wx::EVT_PROJECT_WRITE_STARTED));
        target->AddPendingEvent(
            CProjectWriteEvent(common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS, 1, 0.5));
        finish(target, burnSucceeds);
        return true;
    }
    // Success or failure is carried by the last argument alone; both outcomes use the same event
    // type.
    static void finish(wxEvtHandler* target, bool success) {
        target->AddPendingEvent(common::anvil::wx::CProjectWriteEvent(
            common::anvil::wx::EVT_PROJECT_WRITE_FINISHED, -1, 3.0, success));
    }

    static inline const wxString kName = "Drive /dev/virtual [Test]";
    bool empty = true;
    bool rewritable = false;
    bool burnSucceeds = true;
    // A worker uses this object until its last step, and destroying a std::thread that is still
    // joinable ends the program. Both are therefore joined here, and threads that were not started
    // are skipped.
    ~CRecordingHandler() override {
        for (std::thread* worker : {&m_burner, &m_eraser})
            if (worker->joinable())
                worker->join();
    }

    // 4500 MB is 4718592000 bytes, already more than 32 bits hold. Free and writable bytes are set
    // separately because the dialog uses them for different ends: one goes to the creator, the
    // other is weighed against the produced size.
    uint64_t freeBytes = 4500ull * 1048576;
    uint64_t writableBytes = 4500ull * 1048576;
    // Atomic because abortWriting() sets it while a worker reads it. Nothing clears it, so a
    // handler that was stopped once serves no second slow run.
    std::atomic<bool> writeAborted{false};
    bool burntFolderExisted = false;
    // Zero steps choose the immediate answer without a thread; a zero closingFromStep means that
    // no closing phase comes and a stop is heeded at each step.
    int slowBurnSteps = 0, slowEraseSteps = 0, closingFromStep = 0;
    /// Called on the burning (erasing) thread after each step of a slow burn (erase).
    std::function<void(int)> atBurnStep, atEraseStep;
    long burnStartTicks = 0;
    std::chrono::steady_clock::time_point burnStart;
    std::thread m_burner, m_eraser;
    std::vector<std::string> calls;
};

class CMoviediscEncodeStatusDialogTest : public med_test::CDiscDialogFixture {
protected:
    // The base fixture goes first, since the dialog needs the frame and skins it provides.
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
    // ProcessEvent handles the event before it returns, so the tests can read labels and bar right
    // afterwards without running an event loop.
    void progress(double fraction, double remaining) {
        Dialog::CMovieDiscProgressEvent event(fraction, remaining);
        m_dialog->ProcessEvent(event);
    }
    void pressButton() { CDiscDialogFixture::pressButton(*m_dialog); }
    /// Presses "&Close" once the run shows the dialog modally; records the
    /// button's label, the phase, the message and the GUI thread's CPU time.
    void pressCloseWhenModal() {
        CDiscDialogFixture::pressCloseWhenModal(*m_dialog, [this] {
            // The values are taken while the dialog is still modal, at the end of the run; a test
            // reads them after run() has returned.
            m_endTicks = threadCpuTicks();
            m_endTime = std::chrono::steady_clock::now();
            m_closeLabel = m_dialog->FindWindow(XRCID("AbortButton"))->GetLabel();
            m_endPhase = m_dialog->getPhaseForTesting();
            m_endMessage = label("MessageLabel");
        });
    }
    // Runs a whole production with the script as encoder. The closing press is armed first because
    // runDiscProduction() blocks until the dialog is closed. Exceptions pass through to the test,
    // and each call replaces m_creator.
    bool run(CScriptedCreator::TScript script, bool bluray = false) {
        m_creator = peru::newObject<CScriptedCreator>(std::move(script));
        m_dialog->setCreatorFactoryForTesting([this](bool) { return m_creator; });
        pressCloseWhenModal();
        return m_dialog->runDiscProduction(0, 4.0, peru::newObject<brm::discmenuxml::CContent>(),
                                           "HOLIDAY", bluray);
    }
    // Looks at the folders that the latest creator was given. If create() was not reached the list
    // is empty and the answer is false, so it proves a removal only after a creator has run.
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
    // Starts at a value that is no phase, so a run that did not reach the closing hook cannot pass
    // a check of the end phase.
    int m_endPhase = -1;
    long m_endTicks = 0;
    std::chrono::steady_clock::time_point m_endTime;
};

// The bar is held between empty and full while the label shows the raw number: 1.2 fills the bar
// and reads "120%", -0.3 empties it and reads "-30%".
TEST_F(CMoviediscEncodeStatusDialogTest, ProgressFillsTheBarWithinItsRange) {
    struct SCase {
        double fraction;
        double share;
        const char* percent;
    } cases[] = {{0.42, 0.42, "42%"}, {1.2, 1.0, "120%"}, {-0.3, 0.0, "-30%"}, {1.0, 1.0, "100%"}};
    for (const SCase& c : cases) {
        progress(c.fraction, 0);
        // The gauge counts in whole units, so the share may miss the fraction by a rounding step.
        EXPECT_NEAR(c.share, double(bar()->GetValue()) / bar()->GetRange(), 0.002) << c.fraction;
        EXPECT_EQ(c.percent, label("ProgressLabel"));
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, RemainingTimeShowsOnlyAfterTheFirstMinute) {
    // A usable estimate of 300 seconds still shows nothing until the remaining time is enabled;
    // the next line does that without waiting a minute.
    progress(0.1, 300);
    EXPECT_EQ("", label("TimeRemainingLabel"));
    m_dialog->enableRemainingTimeForTesting();
    // Minutes are cut, not rounded: 119 seconds are one whole minute and 59 are none. Zero is a
    // real estimate and gets a text, while negative values and NaN clear the label.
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
    // Confirms the starting animation, so that its disappearance at the end can be put down to the
    // accepted picture.
    ASSERT_EQ("preparing.anm", m_dialog->getStepAnimationForTesting(0));
    auto bridge = peru::newObject<Dialog::CDiscCreatorListenerBridge>(m_dialog);
    std::vector<uint32_t> pixels(64 * 48, 0xff3080c0u);
    // A picture of another stream is passed over without being counted: four calls come before the
    // check, but the counter must read 3.
    bridge->onStreamPicture(peru::String("menu"), 0, 64, 48, pixels.data(), 64 * 4);
    // Absurd sizes are dropped and counted.
    bridge->onStreamPicture(peru::String("movie"), 0, 0, 48, pixels.data(), 64 * 4);
    // Must be refused before a pixel is read, because the buffer holds 64 * 48 = 3072 pixels and
    // not even one line of 9000.
    bridge->onStreamPicture(peru::String("movie"), 0, 9000, 48, pixels.data(), 9000 * 4);
    // One pixel short: a line of 64 pixels needs 256 bytes and the stride gives 252.
    bridge->onStreamPicture(peru::String("movie"), 0, 64, 48, pixels.data(), 63 * 4);
    // The bridge hands pictures over as queued events, so the queue is emptied before looking at
    // the dialog; otherwise an unwanted picture could go unnoticed.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("preparing.anm", m_dialog->getStepAnimationForTesting(0));
    EXPECT_EQ(3, bridge->droppedPictures());

    // Bottom-up pictures (negative stride) are accepted as well.
    bridge->onStreamPicture(peru::String("movie"), 0, 64, 48, pixels.data() + 64 * 47, -64 * 4);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("", m_dialog->getStepAnimationForTesting(0));
}

TEST_F(CMoviediscEncodeStatusDialogTest, PhasesChooseTheStepAnimations) {
    // Phase 1 uses the first step, 2, 3 and 6 share the middle one, and 4 and 5 end on the last.
    // The unknown phase 9 leaves all three inactive and the message empty.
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
    // A used rewritable disc would be erased first, so an empty call list shows that the abort
    // came through before even that step.
    m_handler->empty = false;
    m_handler->rewritable = true;
    int waits = 0;
    m_dialog->setWaitHookForTesting([&] {
        // Equality makes it a single press, and the second wait means that the dialog is already
        // waiting for the creator.
        if (++waits == 2)
            pressButton();
    });
    const bool result = run([](brm::filesystem::IDiscCreatorListener& listener) {
        // Bounded: a dialog that never aborts fails the test instead of hanging it.
        for (int i = 0; i < 6000 && !listener.isAborted(); ++i) {
            // The fraction runs from 0 to 0.99 and starts over, keeping progress events coming
            // while the abort is handled. 6000 rounds of 10 ms bound the loop to about a minute.
            listener.onProgress(0.01 * (i % 100), 100);
            wxMilliSleep(10);
        }
    });
    // An abort is a normal false result and no exception, and it shares phase 5 with a failed
    // burn; the message tells them apart.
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
        // The error is thrown inside the creator and must arrive with its type and infile id
        // intact, not as a general failure.
        EXPECT_EQ("slideshow", peru::utf8Of(error.getInfileId()));
    }
    EXPECT_TRUE(m_handler->calls.empty());
    // The folders are removed on the way out of an exception too, and no drive call was made.
    EXPECT_FALSE(foldersRemain());

    // The editor's own errors keep their cause across the thread.
    try {
        run([](brm::filesystem::IDiscCreatorListener&) -> void {
            throw CError(kAnvilError, "the theme has no menu page");
        });
        ADD_FAILURE() << "no error";
    } catch (const IError& error) {
        // Caught by its interface; the original text must still be there and not be replaced by a
        // general one.
        EXPECT_STREQ("the theme has no menu page", error.getString());
    }

    // A value of no known family becomes the thread's one error.
    try {
        // An int belongs to none of the error classes, so this reaches the last resort, which
        // turns it into a peru::CError with a fixed text.
        run([](brm::filesystem::IDiscCreatorListener&) { throw 42; });
        ADD_FAILURE() << "no error";
    } catch (const peru::CError& error) {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("unknown error in encoding"))
            << error.what();
    }
    EXPECT_FALSE(foldersRemain());
}

TEST_F(CMoviediscEncodeStatusDialogTest, OnlyAUsedRewritableDiscIsErasedBeforeTheBurn) {
    // Both conditions are needed for an erase: a blank rewritable disc is left as it is, and so is
    // a used disc that cannot be rewritten. After an erase the tray is closed before the burn
    // starts.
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
        // The free bytes are only passed on to the creator here. Zero does not stop the Blu-ray
        // case, as writableBytes keeps its 4500 MB; 7500 MB needs both 32-bit halves to arrive
        // correctly.
        m_handler->freeBytes = c.bluray ? 0 : 7500ull * 1048576;
        EXPECT_TRUE(run([](brm::filesystem::IDiscCreatorListener&) {}, c.bluray));
        EXPECT_EQ(c.calls, m_handler->calls);
        EXPECT_EQ(4, m_endPhase);
        EXPECT_EQ(m_handler->freeBytes, m_creator->freeBytes);
        EXPECT_TRUE(m_creator->listsGiven);
        // The burn found its folder and yet nothing remains afterwards, so the clean-up waits for
        // the burn.
        EXPECT_TRUE(m_handler->burntFolderExisted);
        EXPECT_FALSE(foldersRemain());
        m_dialog->Destroy();
        // Each case starts with a new dialog, so no phase or text is carried over; TearDown
        // destroys the last one.
        m_dialog = new Dialog(m_frame, m_skins.get(), m_handler.get());
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, TheGuiThreadIdlesYetAnswersTheAbortButtonDuringTheBurn) {
    // These counters are shared between the wait hook and the burning thread, hence atomic.
    std::atomic<int> waits{0};
    std::atomic<int> answeredAt{-1};
    // The click asks whether to stop the write; No lets it go on.
    std::atomic<bool> asked{false};
    m_dialog->setMessageBoxForTesting([&](const wxString&, const wxString&, long) {
        // Being asked is taken as proof that the click was handled, so the flag is set before No
        // lets the burn continue.
        asked = true;
        return wxID_NO;
    });
    m_dialog->setWaitHookForTesting([&] {
        ++waits;
        // Keeps the first wait that ends after the question; later waits leave the value alone.
        if (answeredAt < 0 && asked)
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
        // This hook runs on the burning thread, so the click is queued for the GUI thread and not
        // processed here. QueueEvent takes ownership of the event, which is why it is made with
        // new.
        wxWindow* button = m_dialog->FindWindow(XRCID("AbortButton"));
        auto* click = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
        click->SetEventObject(button);
        // Read before the click is queued, so waits that end afterwards count towards the answer
        // time.
        clickedAt = waits.load();
        button->GetEventHandler()->QueueEvent(click);
        // Holds the burn back until the question appears, but for about 30 seconds at most, so a
        // GUI thread that does not answer fails the test instead of blocking it.
        for (int i = 0; i < 3000 && !asked; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        answered = asked.load();
    };
    // Three seconds of burning; a wait that spun would use all of them.
    m_handler->slowBurnSteps = 30;
    EXPECT_TRUE(run([](brm::filesystem::IDiscCreatorListener&) {}));
    // Each wait step lasts at most 100 ms: the click that came during one was
    // answered at the end of the next at the latest. The burn, not stopped, ends well.
    EXPECT_TRUE(answered);
    EXPECT_GT(answeredAt.load(), clickedAt.load());
    // One wait may be under way when the click arrives and the next one handles it, so a click
    // after wait 7 has to be answered by wait 9.
    EXPECT_LE(answeredAt - clickedAt, 2) << "clicked after wait " << clickedAt.load();
    const double wallSeconds =
        std::chrono::duration<double>(m_endTime - m_handler->burnStart).count();
    // Clock ticks divided by the system's ticks per second give seconds. Both readings must come
    // from the GUI thread for the difference to mean anything.
    const double cpuSeconds =
        double(m_endTicks - m_handler->burnStartTicks) / double(sysconf(_SC_CLK_TCK));
    EXPECT_GE(wallSeconds, 3.0);
    // In a burn of 3 seconds the GUI thread may use less than 0.6 seconds of CPU time; a busy loop
    // would come close to the full 3.
    EXPECT_LT(cpuSeconds, 0.2 * wallSeconds) << cpuSeconds << " s of " << wallSeconds << " s";
    EXPECT_EQ(4, m_endPhase);
}

/// Queues a click on the dialog's Abort button, as a person's click comes.
void clickAbort(wxDialog& dialog) {
    wxWindow* button = dialog.FindWindow(XRCID("AbortButton"));
    // Called from the GUI thread and from the workers alike, so the click goes through the queue,
    // which takes over the event. The handler then runs in the dialog's event loop.
    auto* click = new wxCommandEvent(wxEVT_BUTTON, button->GetId());
    click->SetEventObject(button);
    button->GetEventHandler()->QueueEvent(click);
}

TEST_F(CMoviediscEncodeStatusDialogTest, AbortInEachPhaseStopsOrSaysWhatAStopCosts) {
    // Encoding and the closing phase expect no question: the first stops at once and the second
    // can no longer be stopped. Erasing and writing ask first, each with its own warning. In the
    // last row the answer would be Yes, but it must not be used, and the burn still succeeds.
    struct SCase {
        const char* phase;
        bool usedRewritable;  // erased before the write
        int eraseStep, burnStep;  // the slow erase's or burn's step of the click; 0: none
        int answer;  // to the question, when one is asked
        const char* asked;  // a part of the question; "" when none may come
        bool burnt;
        const char* message;
        std::vector<std::string> calls;
    } cases[] = {
        {"preparing", false, 0, 0, wxID_YES, "", false, "process aborted", {}},
        {"menu", true, 0, 0, wxID_YES, "", false, "process aborted", {}},
        {"erasing", true, 3, 0, wxID_YES, "What is erased already is gone", false,
         "process aborted", {"erase", "abortWriting", "closeTray"}},
        {"writing after the erase", true, 0, 3, wxID_YES, "its old contents are gone", false,
         "process aborted", {"erase", "closeTray", "burnVideoTs HOLIDAY", "abortWriting"}},
        {"writing, not stopped", false, 0, 3, wxID_NO, "may not be usable", true,
         "burning successful", {"burnVideoTs HOLIDAY"}},
        {"verifying", false, 0, 8, wxID_YES, "", true, "burning successful",
         {"burnVideoTs HOLIDAY"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.phase);
        // A new handler for each case: the abort flag of the old one stays set, and giving a new
        // thread to a member that is still joinable would end the program.
        m_handler = peru::newObject<CRecordingHandler>();
        m_dialog->Destroy();
        m_dialog = new Dialog(m_frame, m_skins.get(), m_handler.get());
        m_handler->empty = !c.usedRewritable;
        m_handler->rewritable = c.usedRewritable;
        // Zero keeps the erase immediate in cases that do not click during it, so their only slow
        // part is the burn.
        m_handler->slowEraseSteps = c.eraseStep ? 10 : 0;
        m_handler->slowBurnSteps = 10;
        m_handler->closingFromStep = 6;  // the library's last phase, past any stop
        // Builds a hook that clicks at one step. The number is copied into it, because the hook
        // runs long after this call; a wanted step of 0 matches nothing.
        const auto clickAt = [this](int wanted) {
            return [this, wanted](int step) {
                if (step == wanted)
                    clickAbort(*m_dialog);
            };
        };
        m_handler->atEraseStep = clickAt(c.eraseStep);
        m_handler->atBurnStep = clickAt(c.burnStep);
        std::vector<std::string> questions;
        m_dialog->setMessageBoxForTesting([&](const wxString& text, const wxString&, long) {
            questions.push_back(std::string(text.utf8_str()));
            return c.answer;
        });
        bool finishingShown = false, abortOffWhileFinishing = true;
        int waits = 0;
        // Without an erase or burn step the click has to come during encoding. It is then sent by
        // the wait hook, and the creator keeps running until it sees the abort.
        const bool encoding = !c.eraseStep && !c.burnStep;
        m_dialog->setWaitHookForTesting([&] {
            if (encoding && ++waits == 2)
                clickAbort(*m_dialog);
            if (label("MessageLabel").StartsWith("finishing the disc")) {
                finishingShown = true;
                // Gathers over all waits: if the button is enabled just once while the disc is
                // being finished, the flag stays false.
                abortOffWhileFinishing &= !m_dialog->FindWindow(XRCID("AbortButton"))->IsEnabled();
            }
        });
        const bool burnt = run([&](brm::filesystem::IDiscCreatorListener& listener) {
            // The menu's background movie is encoded after the show.
            if (std::string(c.phase) == "menu")
                listener.onStreamStarted(peru::String("menu"), 0, 1, 2);
            // In the erase and burn cases the condition is false from the start, so the creator
            // returns at once and the run moves on to the disc.
            for (int i = 0; encoding && i < 6000 && !listener.isAborted(); ++i)
                wxMilliSleep(10);
        });
        EXPECT_EQ(c.burnt, burnt);
        EXPECT_EQ(c.message, m_endMessage);
        // The order matters as much as the content: a stopped erase is followed by closeTray but
        // by no burn, and abortWriting appears only where Yes was answered.
        EXPECT_EQ(c.calls, m_handler->calls);
        if (*c.asked) {
            ASSERT_EQ(1u, questions.size());
            EXPECT_NE(std::string::npos, questions[0].find(c.asked)) << questions[0];
        } else {
            // The streamed text is evaluated only when the check fails, that is when there is a
            // first question to show.
            EXPECT_TRUE(questions.empty()) << questions[0];
        }
        // Starts as true and so also holds for cases in which the finishing text does not appear.
        EXPECT_TRUE(abortOffWhileFinishing);
        // Finishing begins at step 6 of the burn, so it is seen only in the two cases whose burn
        // runs to its end; a stop asked for at step 3 comes before it.
        EXPECT_EQ(c.burnStep > 0 && c.burnt, finishingShown);
        EXPECT_EQ("&Close", m_closeLabel);
        EXPECT_FALSE(foldersRemain());
    }
}

TEST_F(CMoviediscEncodeStatusDialogTest, ADiscTooSmallIsToldBeforeAnythingIsWritten) {
    // Caption and text are stored as one string, so a single comparison covers both.
    std::vector<std::string> told;
    m_dialog->setMessageBoxForTesting([&](const wxString& text, const wxString& caption, long) {
        told.push_back(std::string(caption.utf8_str()) + ": " + std::string(text.utf8_str()));
        return wxID_OK;
    });
    // A used rewritable disc that would be erased; the produced tree (3 MB and the image's
    // structures) is larger than the 2 MB it holds.
    m_handler->empty = false;
    m_handler->rewritable = true;
    // Only the writable size is lowered. The free bytes keep their 4500 MB, so the refusal has to
    // come from comparing the produced tree with what the disc can hold.
    m_handler->writableBytes = 2 * 1048576;
    EXPECT_FALSE(run([this](brm::filesystem::IDiscCreatorListener&) {
        // create() notes the folders before it starts the script, so the output folder is known
        // here. The file makes the tree larger than the disc.
        std::ofstream(m_creator->folders[0] + "/VTS_01_1.VOB") << std::string(3 * 1048576, 'v');
    }));
    ASSERT_EQ(1u, told.size());
    // Position 0 means that the text starts this way. The 5 MB include more than the 3 MB file,
    // since the image's own structures count too.
    EXPECT_EQ(0u, told[0].find("Not enough space on disc: The movie needs 5 MB, the disc holds "
                               "2 MB. Nothing was written to the disc."))
        << told[0];
    EXPECT_NE(std::string::npos, told[0].find("make the show shorter")) << told[0];
    EXPECT_EQ("not enough space on the disc", m_endMessage);
    EXPECT_EQ(5, m_endPhase);
    // Not even the erase was called, so the old contents of the disc are untouched when the
    // production is refused.
    EXPECT_TRUE(m_handler->calls.empty());
    EXPECT_FALSE(foldersRemain());

    // A Blu-ray of 35 s at 1080 with a 10-s menu cannot fit 20 MB even at the lowest
    // quality: it is not even encoded.
    told.clear();
    m_dialog->Destroy();
    m_dialog = new Dialog(m_frame, m_skins.get(), m_handler.get());
    m_dialog->setMessageBoxForTesting([&](const wxString& text, const wxString&, long) {
        told.push_back(std::string(text.utf8_str()));
        return wxID_OK;
    });
    // Sizes are told in units of 1048576 bytes, so 20000000 bytes are 19.07 of them and appear as
    // 19 MB.
    m_handler->freeBytes = m_handler->writableBytes = 20000000;
    auto content = peru::newObject<brm::discmenuxml::CContent>();
    {
        peru::P<brm::discmenuxml::CDisplaySettings> display = content->getDisplaySettings();
        // The helper's settings serve as a template: format, aspect and display format are copied
        // into the content's own settings, and the size is then set to that of the two movies.
        peru::P<brm::discmenuxml::CDisplaySettings> wanted =
            lumi_test::blurayDisplay(brm::discmenuxml::CDisplaySettings::DISPLAY_PAL);
        display->setFormat(wanted->getFormat());
        display->setAspect(wanted->getAspect());
        display->setDisplayFormat(wanted->getDisplayFormat());
        display->setWidth(1920);
        display->setHeight(1080);
    }
    lumi_test::addInfile(*content->getInfiles(), "show", brm::discmenuxml::CInfile::TYPE_MOVIE,
                         brm::discmenuxml::CInfile::SUBTYPE_SLIDESHOW, 1920, 1080,
                         lumi_test::movieDescription(35));
    // The menu's ten seconds come on top of the 35 of the show, so the estimate has to cover 45
    // seconds of video.
    lumi_test::addInfile(*content->getInfiles(), "menu",
                         brm::discmenuxml::CInfile::TYPE_BACKGROUND,
                         brm::discmenuxml::CInfile::SUBTYPE_BACKGROUND, 1920, 1080,
                         lumi_test::movieDescription(10));
    bool encoded = false;
    // run() is not used here because it passes an empty content, which leaves nothing to estimate.
    // The script only notes that it was called.
    m_creator = peru::newObject<CScriptedCreator>(
        [&](brm::filesystem::IDiscCreatorListener&) { encoded = true; });
    m_dialog->setCreatorFactoryForTesting([this](bool) { return m_creator; });
    pressCloseWhenModal();
    EXPECT_FALSE(m_dialog->runDiscProduction(0, 4.0, content, "HOLIDAY", true));
    // The refusal rests on the estimate alone and comes before the creator starts, unlike the
    // first half, where the finished tree was measured.
    EXPECT_FALSE(encoded);
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(0u, told[0].find("The movie needs 31 MB, the disc holds 19 MB.")) << told[0];
    EXPECT_TRUE(m_handler->calls.empty());
}

TEST_F(CMoviediscEncodeStatusDialogTest, ADiscRemovedDuringTheBurnFailsTheRun) {
    // The burn starts normally and reports failure in its finished event, so the run returns false
    // without an exception. Phase 5 is the same as after an abort, but the message has to be
    // "burning failed".
    m_handler->burnSucceeds = false;
    EXPECT_FALSE(run([](brm::filesystem::IDiscCreatorListener&) {}));
    EXPECT_EQ(5, m_endPhase);
    EXPECT_EQ("burning failed", m_endMessage);
}

}  // namespace
}  // namespace med
