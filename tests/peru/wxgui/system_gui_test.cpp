// The system object inside a real wxWidgets application: its work timer and
// posted actions run from wx's loop, also while a modal dialog is open.
#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "peru/win32/system.h"
#include "support/gui_app.h"

namespace peru::wxgui {
namespace {

using namespace std::chrono_literals;

// Runs the system object under the real wx loop and checks that its work timer and posted actions
// go on while a modal dialog runs a nested loop. The first action opens the dialog and starts a
// thread, which waits for three more timer runs and posts a second action. That one closes the
// dialog, after which the first action resumes and ends the application loop.
class CWorker : public CObject, public virtual IWorker {
public:
    void doWork() override { ++runs; }
    int64_t getLastWorkTime() override { return 0; }
    int32_t getWorkInterval() override { return 20; }
    void addManager(IWorkerManager*) override {}
    void removeManager(IWorkerManager*) override {}
    // Atomic because the posting thread reads it while the timer counts on the main thread.
    std::atomic<int> runs{0};
};

class CLambdaAction : public CObject, public virtual IAction {
public:
    explicit CLambdaAction(std::function<void()> body) : m_body(std::move(body)) {}
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

P<IAction> action(std::function<void()> body) { return newObject<CLambdaAction>(std::move(body)); }

TEST(CSystemGuiTest, WorkTimerAndActionsRunFromWxAlsoInAModalDialog) {
    ASSERT_TRUE(lumi_test::startTestApp());
    P<win32::CSystem> system = newObject<win32::CSystem>();
    P<CWorker> worker = newObject<CWorker>();
    system->addWorker(worker.get());
    system->workerIntervalChanged(worker.get());

    bool firstRan = false;
    bool secondRanInModal = false;
    // If neither action runs, both stay -1 and their difference of 0 fails the final check.
    int runsAtModalStart = -1;
    int runsAtModalEnd = -1;
    std::thread poster;
    wxDialog* dialog = nullptr;

    // If the actions never run, end the modal loop and the application anyway.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The pointer is null until the first action has run, and a dialog that is no longer modal
        // must not be ended again.
        if (dialog && dialog->IsModal())
            dialog->EndModal(1);
        wxTheApp->ExitMainLoop();
    });
    guard.StartOnce(10000);

    system->postAction(action([&] {
                           firstRan = true;
                           dialog = new wxDialog(nullptr, wxID_ANY, "modal");
                           runsAtModalStart = worker->runs;
                           // Posted from another thread once the work timer has ticked inside
                           // the dialog's own loop.
                           poster = std::thread([&, start = runsAtModalStart] {
                               // Waits at most 500 times 10 ms, about 5 s and so within the
                               // guard's 10 s. After that the action is posted anyway, and the
                               // count check tells of the missing runs.
                               for (int i = 0; i < 500 && worker->runs < start + 3; ++i)
                                   std::this_thread::sleep_for(10ms);
                               system->postAction(action([&] {
                                                      secondRanInModal = dialog->IsModal();
                                                      runsAtModalEnd = worker->runs;
                                                      dialog->EndModal(0);
                                                  }).get());
                           });
                           // Blocks in the dialog's own loop until EndModal, so the second action
                           // has to be delivered from in there.
                           dialog->ShowModal();
                           dialog->Destroy();
                           wxTheApp->ExitMainLoop();
                       }).get());

    wxTheApp->OnRun();
    guard.Stop();
    // No thread exists if the first action never ran. One that was started must be joined before
    // its destructor runs and before the variables it refers to go away.
    if (poster.joinable())
        poster.join();
    EXPECT_TRUE(firstRan);
    EXPECT_TRUE(secondRanInModal);
    EXPECT_GE(runsAtModalEnd - runsAtModalStart, 3);
    system->removeWorker(worker.get());
}

}  // namespace
}  // namespace peru::wxgui
