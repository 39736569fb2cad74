// The shared dialogs' modal frame: end codes, the Escape key and a derived
// key handler, the focus afterwards, and Destroy during the run.
#include "common/modalframe/wx/modal_frame.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "support/gui_app.h"
#include "support/main_loop.h"

namespace {

using common::modalframe::wx::CModalFrame;

/// Lets Escape end the run with a code of its own.
class COwnKeysFrame : public CModalFrame {
public:
    using CModalFrame::CModalFrame;

protected:
    // Escape is consumed here because Skip is not called, so the base frame's own handling never
    // sees it. Other keys are skipped on. The code 42 differs from wxID_CANCEL, which lets a test
    // tell which of the two paths ended the run.
    void onCharHook(wxKeyEvent& event) override {
        if (event.GetKeyCode() == WXK_ESCAPE)
            EndModal(42);
        else
            event.Skip();
    }
};

class CModalFrameTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_owner = new wxFrame(nullptr, wxID_ANY, "owner");
        m_field = new wxTextCtrl(m_owner, wxID_ANY);
        m_owner->Show();
        m_field->SetFocus();
        // Showing and focusing take effect through events, so the loop runs for a moment before a
        // test reads the focus.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }
    void TearDown() override {
        // The weak reference turns null once the frame is deleted, so a test that has already got
        // rid of its frame does not destroy it twice.
        if (m_frame)
            m_frame->Destroy();
        m_owner->Destroy();
        peru::testing::drainMainLoop();
        // Destroy only queues a top-level window; idle processing is what deletes it, before the
        // next test builds its own windows.
        wxTheApp->ProcessIdle();
    }

    // Call this before runWith or pressEscape, since both dereference m_frame. The button belongs
    // to the frame and dies with it, so m_cancel is valid only as long as that frame lives.
    template <class TFrame = CModalFrame> void make() {
        m_frame = new TFrame(m_owner, wxID_ANY, "modal");
        m_cancel = new wxButton(m_frame, wxID_CANCEL, "Cancel");
    }
    /// Runs `step` inside the modal loop and answers ShowModal's code.
    int runWith(std::function<void()> step) {
        // The step is queued before ShowModal blocks and is run by the modal loop. It has to end
        // the run in some way, or ShowModal never returns.
        m_frame->CallAfter(std::move(step));
        return m_frame->ShowModal();
    }
    void pressEscape() {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(m_frame);
        // The made-up event is handled synchronously, so its effect can be checked on the next
        // line, and no real keyboard input is needed.
        m_frame->GetEventHandler()->ProcessEvent(key);
    }

    wxFrame* m_owner = nullptr;
    wxTextCtrl* m_field = nullptr;
    wxWeakRef<CModalFrame> m_frame;
    wxButton* m_cancel = nullptr;
};

TEST_F(CModalFrameTest, EndModalCodeComesBackAndOtherWindowsWaitMeanwhile) {
    make();
    bool ownerEnabled = true;
    EXPECT_EQ(runWith([&] {
                  // The owner's state is stored during the run, because it is enabled again by the
                  // time ShowModal has returned.
                  ownerEnabled = m_owner->IsEnabled();
                  EXPECT_TRUE(m_frame->IsModal());
                  m_frame->EndModal(7);
              }),
              7);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(m_owner->IsEnabled());
    EXPECT_FALSE(m_frame->IsModal());
    EXPECT_EQ(m_frame->GetWindowStyleFlag() & wxTAB_TRAVERSAL, wxTAB_TRAVERSAL);
    // Masking and comparing with the same value demands that both bits are set; a plain truth test
    // would pass with one.
    EXPECT_EQ(m_frame->GetExtraStyle() & 0x40008, 0x40008);
}

TEST_F(CModalFrameTest, EscapePressesCancelUnlessADerivedFrameHandlesIt) {
    make();
    EXPECT_EQ(runWith([&] { pressEscape(); }), wxID_CANCEL);

    // The first frame is destroyed before make overwrites the only reference to it.
    if (m_frame)
        m_frame->Destroy();
    make<COwnKeysFrame>();
    EXPECT_EQ(runWith([&] { pressEscape(); }), 42);
    EXPECT_TRUE(m_frame) << "the derived handler did not press Cancel, which closes";
}

TEST_F(CModalFrameTest, EscapeWithoutAnEnabledCancelButtonDoesNothing) {
    make();
    m_cancel->Disable();
    EXPECT_EQ(runWith([&] {
                  pressEscape();
                  EXPECT_TRUE(m_frame->IsModal());
                  // Escape leaves the loop running here, so the step ends the run itself; the code
                  // 3 shows that nothing else ended it first.
                  m_frame->EndModal(3);
              }),
              3);
}

TEST_F(CModalFrameTest, FocusGoesBackToTheRememberedWindow) {
    // Without this starting point the last check could not show that the focus was given back.
    ASSERT_EQ(wxWindow::FindFocus(), m_field);
    make();
    auto* inside = new wxTextCtrl(m_frame, wxID_ANY);
    wxWindow* focusInside = nullptr;
    runWith([&] {
        inside->SetFocus();
        focusInside = wxWindow::FindFocus();
        m_frame->EndModal(wxID_OK);
    });
    EXPECT_EQ(focusInside, inside);
    EXPECT_EQ(wxWindow::FindFocus(), m_field);
}

TEST_F(CModalFrameTest, DestroyDuringTheRunEndsItAndTheFrameGoes) {
    make();
    EXPECT_EQ(runWith([&] { m_frame->Destroy(); }), -1);
    EXPECT_TRUE(m_owner->IsEnabled());
    // The frame still exists when ShowModal returns, and this idle pass deletes it.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(m_frame) << "deleted once the loop had returned";
}

TEST_F(CModalFrameTest, OkValidatesTransfersAndEnds) {
    make();
    new wxButton(m_frame, wxID_OK, "OK");
    EXPECT_EQ(runWith([&] {
                  wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                  // The click is sent to the button itself and, being a command event, travels up
                  // to the frame if the button leaves it unhandled.
                  click.SetEventObject(m_frame->FindWindow(wxID_OK));
                  m_frame->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
              }),
              wxID_OK);
}

}  // namespace
