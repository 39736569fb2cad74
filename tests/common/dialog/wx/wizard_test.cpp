// The wizard base over three test pages, driven from inside its modal loop
// by button events and once by the toolkit's input simulator: labels, the
// Finish button, vetoes, disable switches, the title's modified marker and
// the page size.
#include "common/dialog/wx/wizard.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "common/dialog/wx/wizard_page_base.h"
#include "peru/localize.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace {

using common::dialog::wx::CWizard;
using common::dialog::wx::CWizardPageBase;
using common::dialog::wx::WIZARD_EX_FINISHBUTTON;

class CTestPage : public CWizardPageBase {
public:
    using CWizardPageBase::CWizardPageBase;
    bool canLeave(bool) override { return leavable; }
    bool isComplete() override { return complete; }
    void onLeft(bool forward) override { left.push_back(forward); }

    bool leavable = true;
    bool complete = true;
    std::vector<bool> left;
};

class CTestWizard : public CWizard {
public:
    bool canCancel(bool) override { return cancellable; }
    bool canFinish(bool) override { return finishable; }
    bool cancellable = true;
    bool finishable = true;
};

class CWizardTest : public lumi_test::CGuiTest {
protected:
    void TearDown() override {
        if (m_wizard)
            m_wizard->Destroy();
        peru::getStringLocalizer()->clear();
        peru::testing::drainMainLoop();
    }

    /// Makes the wizard and its three chained pages.
    void make(long extraStyle = 0, const wxBitmap& bitmap = wxNullBitmap) {
        m_wizard = new CTestWizard;
        m_wizard->SetExtraStyle(extraStyle);
        ASSERT_TRUE(m_wizard->Create(nullptr, wxID_ANY, "Wizard", bitmap));
        for (auto*& page : m_pages)
            page = new CTestPage(m_wizard);
        m_pages[0]->setNext(m_pages[1]);
        m_pages[1]->setPrev(m_pages[0]);
        m_pages[1]->setNext(m_pages[2]);
        m_pages[2]->setPrev(m_pages[1]);
    }

    /// Runs the wizard from the first page, doing the steps one by one from
    /// inside its loop; a wizard still open after the last step is
    /// cancelled. Answers RunWizard's result.
    bool run(std::vector<std::function<void()>> steps) {
        m_steps = std::move(steps);
        m_next = 0;
        m_wizard->CallAfter([this] { nextStep(); });
        return m_wizard->RunWizard(m_pages[0]);
    }
    void nextStep() {
        if (m_next < m_steps.size()) {
            m_steps[m_next++]();
            m_wizard->CallAfter([this] { nextStep(); });
        } else if (m_wizard->IsModal()) {
            m_wizard->EndModal(wxID_CANCEL);
        }
    }

    void press(int id) {
        auto* button = wxDynamicCast(m_wizard->FindWindow(id), wxButton);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    wxButton* button(int id) { return wxDynamicCast(m_wizard->FindWindow(id), wxButton); }
    int currentPage() {
        for (int i = 0; i < 3; ++i)
            if (m_wizard->GetCurrentPage() == m_pages[i])
                return i;
        return -1;
    }
    void updateUI() { m_wizard->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    CTestWizard* m_wizard = nullptr;
    CTestPage* m_pages[3] = {};
    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
};

TEST_F(CWizardTest, IsRegisteredByNameAsADialog) {
    wxClassInfo* info = wxClassInfo::FindClass("CWizard");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetBaseClassName1(), L"wxDialog");
    wxObject* made = wxCreateDynamicObject("CWizard");
    EXPECT_NE(dynamic_cast<CWizard*>(made), nullptr);
    delete made;
}

TEST_F(CWizardTest, LabelsAreLocalised) {
    peru::getStringLocalizer()->setText(u"common.dialog.wx.CWizard.next", u"&Weiter >");
    peru::getStringLocalizer()->setText(u"common.dialog.wx.CWizard.back", u"< &Zurück");
    peru::getStringLocalizer()->setText(u"common.dialog.wx.CWizard.cancel", u"Abbrechen");
    peru::getStringLocalizer()->setText(u"common.dialog.wx.CWizard.finish", u"&Fertig");
    make(WIZARD_EX_FINISHBUTTON);
    EXPECT_EQ(button(wxID_FORWARD)->GetLabel(), wxString::FromUTF8("&Weiter >"));
    EXPECT_EQ(button(wxID_BACKWARD)->GetLabel(), wxString::FromUTF8("< &Zurück"));
    EXPECT_EQ(button(wxID_CANCEL)->GetLabel(), "Abbrechen");
    EXPECT_EQ(button(wxID_APPLY)->GetLabel(), "&Fertig");
    EXPECT_EQ(button(wxID_HELP), nullptr) << "no Help button without its style";
}

TEST_F(CWizardTest, NextReadsFinishOnTheLastPageAndEndsWithOk) {
    make();
    std::vector<wxString> labels;
    auto noteLabel = [&] { labels.push_back(button(wxID_FORWARD)->GetLabel()); };
    EXPECT_TRUE(run({noteLabel, [&] { press(wxID_FORWARD); }, [&] { press(wxID_FORWARD); },
                     noteLabel, [&] { press(wxID_BACKWARD); }, noteLabel,
                     [&] { press(wxID_FORWARD); }, [&] { press(wxID_FORWARD); }}));
    EXPECT_EQ(labels, (std::vector<wxString>{"&Next >", "&Finish", "&Next >"}));
    EXPECT_EQ(m_wizard->GetCurrentPage(), nullptr);
    EXPECT_EQ(m_wizard->GetReturnCode(), wxID_OK);
    EXPECT_EQ(m_pages[2]->left, (std::vector<bool>{false, true}))
        << "left by Back, then by the finish, and not again at the end of the run";
}

TEST_F(CWizardTest, FinishButtonEndsFromAnyPageAndFollowsTheHooks) {
    make(WIZARD_EX_FINISHBUTTON);
    EXPECT_TRUE(run({[&] {
                         EXPECT_TRUE(button(wxID_FORWARD)->IsEnabled());
                         EXPECT_TRUE(button(wxID_APPLY)->IsEnabled());
                         EXPECT_EQ(button(wxID_FORWARD)->GetLabel(), "&Next >");
                     },
                     [&] { press(wxID_FORWARD); }, [&] { press(wxID_FORWARD); },
                     [&] {
                         EXPECT_FALSE(button(wxID_FORWARD)->IsEnabled()) << "last page";
                         EXPECT_EQ(button(wxID_FORWARD)->GetLabel(), "&Next >");
                         // canFinish decides at a page change, isComplete at
                         // every update-UI pass.
                         m_wizard->finishable = false;
                         press(wxID_BACKWARD);
                         EXPECT_FALSE(button(wxID_APPLY)->IsEnabled());
                         updateUI();
                         EXPECT_TRUE(button(wxID_APPLY)->IsEnabled());
                         m_pages[1]->complete = false;
                         updateUI();
                         EXPECT_FALSE(button(wxID_APPLY)->IsEnabled());
                         m_pages[1]->complete = true;
                         m_wizard->finishable = true;
                     },
                     [&] { press(wxID_APPLY); }}));
    EXPECT_EQ(m_wizard->GetCurrentPage(), nullptr);
}

TEST_F(CWizardTest, SimulatedClicksMoveAndFinish) {
    make();
    auto click = [&](int id) {
        wxUIActionSimulator simulator;
        simulator.MouseMove(button(id)->GetScreenRect().GetPosition() + wxPoint(8, 8));
        simulator.MouseClick();
    };
    int reached = -1;
    EXPECT_TRUE(run({[&] {
                         m_wizard->Raise();
                         peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
                         click(wxID_FORWARD);
                     },
                     [&] {
                         peru::testing::runMainLoopUntil([&] { return currentPage() == 1; });
                         reached = currentPage();
                         m_wizard->EndModal(wxID_OK);
                     }}));
    EXPECT_EQ(reached, 1);
}

TEST_F(CWizardTest, VetoesKeepThePageOrTheWizard) {
    make();
    std::vector<int> pages;
    auto notePage = [&] { pages.push_back(currentPage()); };
    EXPECT_FALSE(run({[&] { m_pages[0]->leavable = false; }, [&] { press(wxID_FORWARD); },
                      notePage, [&] { m_pages[0]->leavable = true; }, [&] { press(wxID_FORWARD); },
                      notePage, [&] { m_wizard->cancellable = false; },
                      [&] { press(wxID_CANCEL); }, notePage,
                      [&] {
                          EXPECT_TRUE(m_wizard->IsModal()) << "canCancel kept it open";
                          m_wizard->cancellable = true;
                      },
                      [&] { press(wxID_CANCEL); }}));
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(m_wizard->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(m_pages[1]->left, std::vector<bool>{false}) << "left at the end, not finished";
}

TEST_F(CWizardTest, SwitchesAndCompletenessDriveTheButtons) {
    make();
    run({[&] {
             m_pages[0]->complete = false;
             m_wizard->disableNext(false);
             updateUI();
             EXPECT_FALSE(button(wxID_FORWARD)->IsEnabled()) << "incomplete page";
             m_pages[0]->complete = true;
             updateUI();
             EXPECT_TRUE(button(wxID_FORWARD)->IsEnabled());
             m_wizard->disableNext(true);
             updateUI();
             EXPECT_FALSE(button(wxID_FORWARD)->IsEnabled()) << "the switch holds";
             m_wizard->disableNext(false);
             EXPECT_FALSE(button(wxID_BACKWARD)->IsEnabled()) << "no previous page";
             m_wizard->disableBack(true);
         },
         [&] { press(wxID_FORWARD); },
         [&] {
             EXPECT_FALSE(button(wxID_BACKWARD)->IsEnabled()) << "disableBack holds";
             m_wizard->disableBack(false);
             EXPECT_TRUE(button(wxID_BACKWARD)->IsEnabled());
             m_wizard->disableCancel(true);
             EXPECT_FALSE(button(wxID_CANCEL)->IsEnabled());
         }});
}

TEST_F(CWizardTest, NullFirstPageShowsNothing) {
    make();
    EXPECT_FALSE(m_wizard->RunWizard(nullptr));
    EXPECT_FALSE(m_wizard->IsShown());
}

TEST_F(CWizardTest, TitleMarksModifiedOnce) {
    make();
    CTestPage* page = m_pages[0];
    page->setModified(true);
    page->setModified(true);
    EXPECT_EQ(m_wizard->GetTitle(), "Wizard*");
    page->setModified(false);
    EXPECT_EQ(m_wizard->GetTitle(), "Wizard");
    page->setModified(false);
    EXPECT_EQ(m_wizard->GetTitle(), "Wizard") << "nothing to remove";
    m_wizard->SetTitle("Stars**");
    page->setModified(false);
    EXPECT_EQ(m_wizard->GetTitle(), "Stars*") << "exactly one removed";

    m_wizard->lockModified();
    page->setModified(true);
    EXPECT_FALSE(m_wizard->isModified());
    EXPECT_EQ(m_wizard->GetTitle(), "Stars*");
    m_wizard->unlockModified();
    m_wizard->unlockModified();
    m_wizard->lockModified();
    page->setModified(true);
    EXPECT_FALSE(m_wizard->isModified()) << "the extra unlock left the count at 0, not -1";
    m_wizard->unlockModified();
    page->setModified(true);
    EXPECT_TRUE(m_wizard->isModified());
}

TEST_F(CWizardTest, PageSizeAndBorderFreezeAtTheFirstPage) {
    make();
    EXPECT_EQ(m_wizard->GetPageSize(), wxSize(270, 270));
    m_wizard->SetPageSize(wxSize(300, 100));
    EXPECT_EQ(m_wizard->GetPageSize(), wxSize(300, 270));
    wxSize inside;
    int border = 0;
    run({[&] {
             m_wizard->SetPageSize(wxSize(500, 500));
             m_wizard->SetBorder(20);
             m_pages[1]->SetMinSize(wxSize(600, 600));
             m_wizard->FitToPage(m_pages[0]);
             inside = m_wizard->GetPageSize();
         },
         [&] { press(wxID_FORWARD); },
         [&] { border = m_wizard->GetSizer()->GetItem(m_pages[1], true)->GetBorder(); }});
    EXPECT_EQ(inside, wxSize(300, 270));
    EXPECT_EQ(border, 5);
}

TEST_F(CWizardTest, BitmapHeightRaisesThePageSize) {
    make(0, wxBitmap(40, 400, 24));
    EXPECT_EQ(m_wizard->GetPageSize(), wxSize(270, 400));
}

TEST_F(CWizardTest, FitToPageGrowsToTheLargestPageBeforeStart) {
    make();
    m_pages[2]->SetMinSize(wxSize(350, 280));
    m_wizard->FitToPage(m_pages[0]);
    EXPECT_EQ(m_wizard->GetPageSize(), wxSize(350, 280));
}

}  // namespace
