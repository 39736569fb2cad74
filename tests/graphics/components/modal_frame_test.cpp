// The modal frame driven from inside its own nested loop: how each way of
// ending a run sets the code, what Escape presses, validation, the focus
// afterwards, and which layout nodes its handler takes.
#include "graphics/components/modal_frame.h"

#include <functional>
#include <memory>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>
#include <wx/validate.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/modal_frame_xml_handler.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

/// Answers a fixed verdict and counts the transfers out of the window.
class CVerdictValidator : public wxValidator {
public:
    CVerdictValidator(bool verdict, int& transfers) : m_verdict(verdict), m_transfers(transfers) {}
    wxObject* Clone() const override { return new CVerdictValidator(*this); }
    bool Validate(wxWindow*) override { return m_verdict; }
    bool TransferFromWindow() override {
        ++m_transfers;
        return true;
    }
    bool TransferToWindow() override { return true; }

private:
    bool m_verdict;
    int& m_transfers;
};

class ModalFrameTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override { m_frame = new CModalFrame(nullptr, wxID_ANY, "modal"); }
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        peru::testing::drainMainLoop();
    }

    /// Runs the frame modally; `during` runs inside the loop, and unless it
    /// ended the run a safety net ends it with 999 soon after.
    int runWith(std::function<void()> during) {
        wxTheApp->CallAfter([this, during] {
            during();
            wxTheApp->CallAfter([this] {
                if (m_frame && m_frame->IsModal() && !m_frame->getModalData()->isEnded())
                    m_frame->EndModal(999);
            });
        });
        return m_frame->ShowModal();
    }

    void pressEscape() {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(key);
    }

    void click(wxButton* button) {
        wxCommandEvent event(wxEVT_COMMAND_BUTTON_CLICKED, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    CModalFrame* m_frame = nullptr;
};

TEST_F(ModalFrameTest, EndModalAnswersItsCodeAndASecondRunStartsAfresh) {
    bool modalInside = false;
    EXPECT_EQ(runWith([&] {
                  modalInside = m_frame->IsModal() && m_frame->IsShown();
                  m_frame->EndModal(7);
              }),
              7);
    EXPECT_TRUE(modalInside);
    EXPECT_FALSE(m_frame->IsModal());
    EXPECT_FALSE(m_frame->IsShown());
    ASSERT_TRUE(m_frame->getModalData());
    EXPECT_EQ(m_frame->getModalData()->getReturnCode(), 7);

    int codeAtStart = 0;
    EXPECT_EQ(runWith([&] {
                  codeAtStart = m_frame->getModalData()->getReturnCode();
                  m_frame->Show(false);
              }),
              -1);
    EXPECT_EQ(codeAtStart, -1);
}

TEST_F(ModalFrameTest, ClosingDuringTheRunHidesTheFrameAndKeepsItAlive) {
    wxWeakRef<wxWindow> alive(m_frame);
    EXPECT_EQ(runWith([&] { m_frame->Close(); }), -1);
    peru::testing::drainMainLoop();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_FALSE(wxPendingDelete.Member(m_frame));
    // Afterwards the caller destroys it as any frame.
    m_frame->Destroy();
    m_frame = nullptr;
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive);
}

TEST_F(ModalFrameTest, AMapReportedAfterTheFrameWasHiddenAgainLeavesItHidden) {
    // On a busy display the window system reports the frame mapped only after a
    // run that ended at once has hidden it again: here its show and hide reach
    // the server before the program reads any of its reports.
    m_frame->Show(true);
    m_frame->Show(false);
    gdk_display_sync(gdk_display_get_default());
    peru::testing::drainMainLoop();
    EXPECT_FALSE(m_frame->IsShown());
    // The next run shows the frame to the person.
    bool visible = false;
    runWith([&] { visible = gtk_widget_get_visible(m_frame->GetHandle()); });
    EXPECT_TRUE(visible);
}

TEST_F(ModalFrameTest, EscapePressesOnlyAnEnabledShownCancelButton) {
    struct SCase {
        const char* name;
        bool present, enabled, shown;
        int expected;
    };
    const SCase cases[] = {
        {"enabled and shown", true, true, true, wxID_CANCEL},
        {"disabled", true, false, true, 999},
        {"hidden", true, true, false, 999},
        {"absent", false, true, true, 999},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        wxButton* cancel = nullptr;
        if (c.present) {
            cancel = new wxButton(m_frame, wxID_CANCEL, "Cancel");
            cancel->Enable(c.enabled);
            cancel->Show(c.shown);
        }
        EXPECT_EQ(runWith([&] { pressEscape(); }), c.expected);
        delete cancel;
    }
}

TEST_F(ModalFrameTest, AcceptValidatesAndApplyTransfersWithoutEnding) {
    int transfers = 0;
    auto* field = new wxTextCtrl(m_frame, wxID_ANY);
    auto* ok = new wxButton(m_frame, wxID_OK, "OK");
    auto* apply = new wxButton(m_frame, wxID_APPLY, "Apply");

    field->SetValidator(CVerdictValidator(false, transfers));
    EXPECT_EQ(runWith([&] { click(ok); }), 999);
    EXPECT_EQ(transfers, 0);

    field->SetValidator(CVerdictValidator(true, transfers));
    bool stillModal = false;
    EXPECT_EQ(runWith([&] {
                  click(apply);
                  stillModal = m_frame->IsModal() && m_frame->getModalData()->isRunning();
              }),
              999);
    EXPECT_TRUE(stillModal);
    EXPECT_EQ(transfers, 1);

    EXPECT_EQ(runWith([&] { click(ok); }), wxID_OK);
    EXPECT_EQ(transfers, 2);
}

TEST_F(ModalFrameTest, AVetoedCloseKeepsTheRunGoing) {
    bool veto = true;
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        if (veto && event.CanVeto())
            event.Veto();
        else
            event.Skip();
    });
    auto* cancel = new wxButton(m_frame, wxID_CANCEL, "Cancel");
    bool stillRunning = false;
    EXPECT_EQ(runWith([&] {
                  click(cancel);
                  stillRunning = m_frame->getModalData()->isRunning();
                  veto = false;
              }),
              999);
    EXPECT_TRUE(stillRunning);
}

TEST_F(ModalFrameTest, FocusGoesBackOnlyToAWindowThatStillExists) {
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    owner->Show();
    auto* field = new wxTextCtrl(owner, wxID_ANY);
    auto* frame = new CModalFrame(owner, wxID_ANY, "modal");
    // The parent takes the focus when the remembered window is gone.
    frame->Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            wxTheApp->CallAfter([&] {
                delete field;
                field = nullptr;
                frame->EndModal(1);
            });
    });
    EXPECT_EQ(frame->ShowModal(), 1);
    EXPECT_EQ(field, nullptr);
    frame->Destroy();
    owner->Destroy();
    peru::testing::drainMainLoop();
}

TEST_F(ModalFrameTest, TheLayoutHandlerTakesOnlyFramesOfItsSubclass) {
    wxXmlResource resource;
    auto* handler = new CModalFrameXmlHandler;
    resource.AddHandler(handler);
    wxXmlNode ours(wxXML_ELEMENT_NODE, "object");
    ours.AddAttribute("class", "wxFrame");
    ours.AddAttribute("subclass", "CModalFrame");
    EXPECT_TRUE(handler->CanHandle(&ours));
    wxXmlNode other(wxXML_ELEMENT_NODE, "object");
    other.AddAttribute("class", "wxFrame");
    other.AddAttribute("subclass", "CMainFrame");
    EXPECT_FALSE(handler->CanHandle(&other));
    wxXmlNode plain(wxXML_ELEMENT_NODE, "object");
    plain.AddAttribute("class", "wxFrame");
    EXPECT_FALSE(handler->CanHandle(&plain));
}

TEST_F(ModalFrameTest, TheLayoutMakesAModalFrameWithItsOldStyleNames) {
    const char* layout = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxFrame" name="ModalOne" subclass="CModalFrame">
    <title>Table</title>
    <style>wxCAPTION|wxTHICK_FRAME|wxSYSTEM_MENU|wxNO_3D</style>
    <size>200,100</size>
    <object class="wxButton" name="wxID_OK"><label>OK</label></object>
  </object>
</resource>)";
    wxXmlResource resource(wxXRC_USE_LOCALE);
    resource.InsertHandler(new CModalFrameXmlHandler);
    resource.InitAllHandlers();
    auto document = std::make_unique<wxXmlDocument>();
    wxStringInputStream in(layout);
    ASSERT_TRUE(document->Load(in));
    ASSERT_TRUE(resource.LoadDocument(document.release(), "modal.xrc"));
    wxObject* made = resource.LoadObject(nullptr, "ModalOne", "wxFrame");
    auto* frame = dynamic_cast<CModalFrame*>(made);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), "Table");
    EXPECT_TRUE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_NE(frame->FindWindow(wxID_OK), nullptr);
    frame->Destroy();
    peru::testing::drainMainLoop();
}

}  // namespace
}  // namespace graphics::components
