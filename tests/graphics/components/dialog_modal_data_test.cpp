// The state of one modal run: the loop ends with the stored code, a run ended
// before it starts never runs, a loop ended while a nested loop runs ends
// once that one is back, and the other windows are disabled only meanwhile.
#include "graphics/components/dialog_modal_data.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include "graphics/components/modal_event_loop.h"
#include "peru/p.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

class DialogModalDataTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "modal");
        m_other = new wxFrame(nullptr, wxID_ANY, "other");
        m_other->Show();
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        m_other->Destroy();
        peru::testing::drainMainLoop();
    }

    wxFrame* m_frame = nullptr;
    wxFrame* m_other = nullptr;
};

TEST_F(DialogModalDataTest, EndModalLeavesTheLoopWithItsCode) {
    auto data = peru::newObject<CModalFrameModalData>(m_frame);
    EXPECT_EQ(data->getReturnCode(), -1);
    bool otherEnabledDuringRun = true;
    bool runningDuringRun = false;
    wxTheApp->CallAfter([&] {
        otherEnabledDuringRun = m_other->IsEnabled();
        runningDuringRun = data->isRunning() && data->getEventLoop() != nullptr;
        data->endModal(7);
    });
    data->runLoop();
    EXPECT_EQ(data->getReturnCode(), 7);
    EXPECT_TRUE(data->isEnded());
    EXPECT_FALSE(data->isRunning());
    EXPECT_EQ(data->getEventLoop(), nullptr);
    EXPECT_FALSE(otherEnabledDuringRun);
    EXPECT_TRUE(runningDuringRun);
    EXPECT_TRUE(m_other->IsEnabled());
}

TEST_F(DialogModalDataTest, ExitLoopKeepsTheCodeAndARunEndedEarlyNeverRuns) {
    auto data = peru::newObject<CDialogModalData>(m_frame);
    wxTheApp->CallAfter([&] { data->exitLoop(); });
    data->runLoop();
    EXPECT_EQ(data->getReturnCode(), -1);

    auto early = peru::newObject<CDialogModalData>(m_frame);
    early->endModal(3);
    EXPECT_EQ(early->runLoop(), 0);
    EXPECT_EQ(early->getReturnCode(), 3);
    EXPECT_TRUE(m_other->IsEnabled());
}

TEST_F(DialogModalDataTest, EndedDuringANestedLoopEndsWhenThatOneIsBack) {
    auto data = peru::newObject<CDialogModalData>(m_frame);
    bool innerEnded = false;
    bool outerRunningAfterInner = false;
    wxTheApp->CallAfter([&] {
        // A second loop inside the first, as a message box runs one.
        wxGUIEventLoop inner;
        wxTheApp->CallAfter([&] {
            data->endModal(5);
            // The nested loop goes on after the outer one was ended.
            wxTheApp->CallAfter([&] { inner.Exit(0); });
        });
        inner.Run();
        innerEnded = true;
        outerRunningAfterInner = data->isRunning();
    });
    data->runLoop();
    EXPECT_TRUE(innerEnded);
    EXPECT_TRUE(outerRunningAfterInner);
    EXPECT_EQ(data->getReturnCode(), 5);
}

class CountingFilter : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_COMMAND_BUTTON_CLICKED) {
            ++taken;
            return Event_Processed;
        }
        return Event_Skip;
    }
    int taken = 0;
};

TEST_F(DialogModalDataTest, FiltersSeeTheEventsOfTheRunOnly) {
    auto data = peru::newObject<CDialogModalData>(m_frame);
    CountingFilter filter;
    data->addEventFilter(&filter);
    bool handlerRan = false;
    m_frame->Bind(wxEVT_COMMAND_BUTTON_CLICKED, [&](wxCommandEvent&) { handlerRan = true; });
    wxTheApp->CallAfter([&] {
        wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, 42);
        m_frame->GetEventHandler()->ProcessEvent(click);
        data->endModal(0);
    });
    data->runLoop();
    EXPECT_EQ(filter.taken, 1);
    EXPECT_FALSE(handlerRan);

    // After the run the filter is out of the toolkit's list.
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, 42);
    m_frame->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(filter.taken, 1);
    EXPECT_TRUE(handlerRan);
}

}  // namespace
}  // namespace graphics::components
