// The check box over the stand-in's "BUTTON": its first state, no message
// for an unchanged state, and clicks told to the owner.
#include "peru/gui/win32/core_check_box.h"

#include "control_fixture.h"
#include "peru/gui/window.h"
#include "peru/object_error.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

class CTestCheckBoxOwner : public CWindow, public virtual ICheckBoxOwner {
public:
    void checkedChanged(bool checked) override { changes.push_back(checked); }
    bool getChecked() override { return startChecked; }

    CCoreCheckBox* box() { return query<CCoreCheckBox>(getNativeWindow().get()); }

    bool startChecked = false;
    std::vector<bool> changes;

protected:
    void createCoreWindow() override {
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        setCoreWindow(CCoreCheckBox::create(this, system).get());
    }
};

class CCoreCheckBoxTest : public testing::CControlFixture {
protected:
    P<CTestCheckBoxOwner> realize(bool checked) {
        P<CTestCheckBoxOwner> owner = newObject<CTestCheckBoxOwner>();
        owner->startChecked = checked;
        return add(owner, CRect{10, 10, 120, 20});
    }
};

TEST_F(CCoreCheckBoxTest, StartsInTheOwnersStateAndSendsNothingForAnUnchangedOne) {
    for (bool checked : {false, true}) {
        P<CTestCheckBoxOwner> owner = realize(checked);
        HWND hwnd = owner->box()->getHWND();
        EXPECT_EQ(checked ? BST_CHECKED : BST_UNCHECKED,
                  WPARAM(SendMessageW(hwnd, BM_GETCHECK, 0, 0)));
        EXPECT_EQ(checked ? 1 : 0, test::getSetCheckCount(hwnd));
        owner->box()->setChecked(checked);
        EXPECT_EQ(checked ? 1 : 0, test::getSetCheckCount(hwnd));
        owner->box()->setChecked(!checked);
        EXPECT_EQ(checked ? 2 : 1, test::getSetCheckCount(hwnd));
        EXPECT_EQ(!checked, owner->box()->isChecked());
    }
}

TEST_F(CCoreCheckBoxTest, ClicksTellTheOwnerTheNewState) {
    P<CTestCheckBoxOwner> owner = realize(false);
    POINT point{5, 5};
    ClientToScreen(owner->box()->getHWND(), &point);
    test::moveMouse(point);
    for (int i = 0; i < 2; ++i) {
        test::pressButton(test::EMouseButton::left, true);
        test::pressButton(test::EMouseButton::left, false);
        pump();
    }
    EXPECT_EQ((std::vector<bool>{true, false}), owner->changes);
}

TEST_F(CCoreCheckBoxTest, AnOwnerOfAnotherKindIsRefused) {
    P<testing::CTestWindow> plain = newObject<testing::CTestWindow>();
    EXPECT_THROW(CCoreCheckBox::create(plain.get(), system.get()), CCastError);
}

}  // namespace
}  // namespace peru::gui::win32
