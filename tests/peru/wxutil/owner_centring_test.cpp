// A dialog centred on its owner stays centred while the owner settles (a
// window manager may place a restored owner late) and when the toolkit tells
// its own size late, until the person moves the dialog.
#include "peru/wxutil/owner_centring.h"

#include <gtest/gtest.h>

#include <chrono>

#include <wx/dialog.h>
#include <wx/frame.h>

#include "support/gui_app.h"
#include "support/main_loop.h"

namespace wxutil {
namespace {

using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

class COwnerCentringTest : public lumi_test::CGuiTest {
protected:
    void TearDown() override {
        if (owner)
            owner->Destroy();
        runMainLoopFor(std::chrono::milliseconds(20));
    }
    bool centredOnOwner() const {
        const wxRect frame = owner->GetScreenRect();
        const wxRect rect = dialog->GetScreenRect();
        const wxPoint middle(frame.x + frame.width / 2, frame.y + frame.height / 2);
        const wxPoint own(rect.x + rect.width / 2, rect.y + rect.height / 2);
        return std::abs(middle.x - own.x) <= 1 && std::abs(middle.y - own.y) <= 1;
    }

    wxFrame* owner = nullptr;
    wxDialog* dialog = nullptr;
};

TEST_F(COwnerCentringTest, AShownDialogFollowsItsOwnerUntilThePersonMovesIt) {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(600, 400));
    owner->Show();
    dialog = new wxDialog(owner, wxID_ANY, "dialog", wxDefaultPosition, wxSize(200, 100));
    centreOnOwnerOnceShown(*dialog);
    dialog->Show();
    ASSERT_TRUE(runMainLoopUntil([&] { return dialog->IsShownOnScreen() && centredOnOwner(); }));
    // Past the centrings of the showing and the first activation.
    runMainLoopFor(std::chrono::milliseconds(300));

    // The owner is placed after the dialog was centred, wider as well.
    owner->SetSize(300, 220, 700, 400);
    EXPECT_TRUE(runMainLoopUntil([&] { return centredOnOwner(); }))
        << "dialog at " << dialog->GetPosition().x << "," << dialog->GetPosition().y;

    // Where the person put it, it stays.
    runMainLoopFor(std::chrono::milliseconds(100));
    dialog->Move(20, 30);
    runMainLoopFor(std::chrono::milliseconds(100));
    owner->Move(150, 150);
    runMainLoopFor(std::chrono::milliseconds(300));
    EXPECT_EQ(wxPoint(20, 30), dialog->GetPosition());
}

TEST_F(COwnerCentringTest, ADialogThatTakesItsSizeLateIsCentredForThatSize) {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(600, 400));
    owner->Show();
    dialog = new wxDialog(owner, wxID_ANY, "dialog", wxDefaultPosition, wxSize(160, 90));
    centreOnOwnerOnceShown(*dialog);
    dialog->Show();
    ASSERT_TRUE(runMainLoopUntil([&] { return dialog->IsShownOnScreen() && centredOnOwner(); }));
    runMainLoopFor(std::chrono::milliseconds(300));

    dialog->SetSize(500, 300);
    EXPECT_TRUE(runMainLoopUntil([&] { return centredOnOwner(); }))
        << "dialog at " << dialog->GetPosition().x << "," << dialog->GetPosition().y;
}

TEST_F(COwnerCentringTest, TheOwnerMovingBetweenTheTwoStepsOfACentringIsFollowed) {
    owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(600, 400));
    owner->Show();
    dialog = new wxDialog(owner, wxID_ANY, "dialog", wxDefaultPosition, wxSize(200, 100));
    centreOnOwnerOnceShown(*dialog);
    dialog->Show();
    ASSERT_TRUE(runMainLoopUntil([&] { return dialog->IsShownOnScreen() && centredOnOwner(); }));
    runMainLoopFor(std::chrono::milliseconds(300));

    // A busy manager has confirmed the step aside of the centring only.
    dialog->Move(dialog->GetPosition() + wxPoint(1, 0));
    runMainLoopFor(std::chrono::milliseconds(100));
    owner->SetSize(300, 220, 700, 400);
    EXPECT_TRUE(runMainLoopUntil([&] { return centredOnOwner(); }))
        << "dialog at " << dialog->GetPosition().x << "," << dialog->GetPosition().y;
}

}  // namespace
}  // namespace wxutil
