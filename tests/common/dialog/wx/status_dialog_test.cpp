// The status dialog and the status frame: other windows disabled while the
// dialog shows, the Abort signal, the gauge and the label, and the frame's
// white client area as the X server shows it.
#include "common/dialog/wx/status_dialog.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "common/dialog/wx/status_frame.h"
#include "peru/localize.h"
#include "peru/wxutil/language_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace {

using common::dialog::wx::CStatusDialog;
using common::dialog::wx::CStatusFrame;

/// Opens the dialog's controls to the test.
class CInspectedStatusDialog : public CStatusDialog {
public:
    using CStatusDialog::CStatusDialog;
    using CStatusDialogBase::m_abortButton;
    using CStatusDialogBase::m_gauge;
    using CStatusDialogBase::m_statusLabel;
};

class CInspectedStatusFrame : public CStatusFrame {
public:
    using CStatusFrame::CStatusFrame;
    using CStatusFrameBase::m_abortButton;
};

void click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

class CStatusDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_main = new wxFrame(nullptr, wxID_ANY, "main");
        m_other = new wxFrame(nullptr, wxID_ANY, "other");
        m_main->Show();
        m_other->Show();
    }
    void TearDown() override {
        m_main->Destroy();
        m_other->Destroy();
        peru::getStringLocalizer()->clear();
        wxutil::getLanguageManager()->releaseToolkitLocale();
        peru::testing::drainMainLoop();
    }

    wxFrame* m_main = nullptr;
    wxFrame* m_other = nullptr;
};

TEST_F(CStatusDialogTest, DisablesTheOtherWindowsWhileShown) {
    auto* dialog = new CStatusDialog(m_main, true, true);
    dialog->Show();
    dialog->Show();
    EXPECT_FALSE(m_main->IsEnabled());
    EXPECT_FALSE(m_other->IsEnabled());
    EXPECT_TRUE(dialog->IsEnabled());
    dialog->Hide();
    EXPECT_TRUE(m_main->IsEnabled()) << "showing twice made one disabler";
    EXPECT_TRUE(m_other->IsEnabled());
    dialog->Hide();
    dialog->Show();
    EXPECT_FALSE(m_other->IsEnabled());
    delete dialog;
    EXPECT_TRUE(m_main->IsEnabled());
    EXPECT_TRUE(m_other->IsEnabled());
}

TEST_F(CStatusDialogTest, AbortSetsTheSignal) {
    CInspectedStatusDialog dialog(m_main, false, true);
    ASSERT_TRUE(dialog.getAbortSignal());
    EXPECT_TRUE(dialog.m_abortButton->IsShown());
    EXPECT_TRUE(dialog.m_abortButton->IsEnabled());
    EXPECT_FALSE(dialog.getAbortSignal()->wait(0));
    click(dialog.m_abortButton);
    EXPECT_TRUE(dialog.getAbortSignal()->wait(0));
    EXPECT_FALSE(dialog.IsShown()) << "the dialog was never shown and Abort did not show it";

    CInspectedStatusDialog plain(m_main, false, false);
    EXPECT_FALSE(plain.getAbortSignal());
    EXPECT_FALSE(plain.m_abortButton->IsShown());
}

TEST_F(CStatusDialogTest, GaugeAndLabel) {
    CInspectedStatusDialog dialog(m_main, false, false);
    EXPECT_FALSE(dialog.m_gauge->IsShown());
    EXPECT_EQ(dialog.m_statusLabel->GetLabel(), "$-$StatusLabel");
    dialog.setRange(7);
    dialog.setValue(3);
    EXPECT_TRUE(dialog.m_gauge->IsShown()) << "setRange shows a hidden gauge";
    EXPECT_EQ(dialog.m_gauge->GetRange(), 7);
    EXPECT_EQ(dialog.m_gauge->GetValue(), 3);
    dialog.setRange(9);
    EXPECT_EQ(dialog.m_gauge->GetValue(), 0);
    dialog.setText("Reading pictures");
    EXPECT_EQ(dialog.m_statusLabel->GetLabel(), "Reading pictures");
    EXPECT_EQ(dialog.GetSize(), wxSize(278, 99));
    EXPECT_EQ(dialog.GetWindowStyleFlag() & wxCAPTION, 0);
}

TEST_F(CStatusDialogTest, LabelsAreTranslated) {
    peru::getStringLocalizer()->setText(u"id:$-$StatusLabel", u"Bitte warten");
    peru::getStringLocalizer()->setText(u"id:Abort", u"Abbrechen");
    wxutil::getLanguageManager()->releaseToolkitLocale();
    CInspectedStatusDialog dialog(m_main, false, true);
    EXPECT_EQ(dialog.m_statusLabel->GetLabel(), "Bitte warten");
    EXPECT_EQ(dialog.m_abortButton->GetLabel(), "Abbrechen");
}

TEST_F(CStatusDialogTest, FrameFloatsAndPaintsWhite) {
    auto* frame = new CInspectedStatusFrame(m_main, true, true);
    const long hints = wxSTAY_ON_TOP | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW |
                       wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL;
    EXPECT_EQ(frame->GetWindowStyleFlag() & hints, hints);
    EXPECT_EQ(frame->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    click(frame->m_abortButton);
    EXPECT_TRUE(frame->getAbortSignal()->wait(0));
    wxImage icon(16, 16);
    icon.SetRGB(wxRect(0, 0, 16, 16), 0, 0, 255);
    frame->setBitmap(wxBitmap(icon));
    frame->setText("Downloading");
    m_main->Hide();
    m_other->Hide();
    frame->Show();
    frame->Refresh();
    peru::testing::runMainLoopFor(std::chrono::milliseconds(500));

    // The client area's top row, left of the children, as the server shows it.
    lumi_test::CTempFolder folder;
    const wxPoint origin = frame->ClientToScreen(wxPoint(0, 0));
    ASSERT_TRUE(lumi_test::grabScreen(origin.x, origin.y, frame->GetClientSize().x, 2,
                                      folder.path("grab.png")));
    wxInitAllImageHandlers();
    wxImage white(frame->GetClientSize().x, 2);
    white.SetRGB(wxRect(0, 0, white.GetWidth(), 2), 255, 255, 255);
    ASSERT_TRUE(white.SaveFile(folder.path("white.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(lumi_test::differingPixels(folder.path("grab.png"), folder.path("white.png")), 0);
    frame->Destroy();
}

}  // namespace
