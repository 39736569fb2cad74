// What every simple control's creation shares: a window that cannot be made
// raises the toolkit's creation error and registers nothing, and an owner
// without a Win32 parent is refused before a window is made.
#include "peru/gui/win32/control_window.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/exception.h"
#include "peru/object_error.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace testing;

// Pairs the label printed when an expectation fails with a function that builds one kind of owner.
struct SMaker {
    const char* name;
    std::function<P<CWindow>()> make;
};

// Every maker returns an owner that has no parent and no core window yet. The `imageButton` and
// `area` flags are set before the return because the owner's `createCoreWindow` reads them when
// `addChildWindow` realises it.
const SMaker kMakers[] = {
    {"button", [] { return P<CWindow>(newObject<CTestButton>().get()); }},
    {"image button",
     [] {
         P<CTestButton> button = newObject<CTestButton>();
         button->imageButton = true;
         return P<CWindow>(button.get());
     }},
    {"text field", [] { return P<CWindow>(newObject<CTestTextField>().get()); }},
    {"text area",
     [] {
         P<CTestTextField> field = newObject<CTestTextField>();
         field->area = true;
         return P<CWindow>(field.get());
     }},
    {"edit field", [] { return P<CWindow>(newObject<CTestEditField>().get()); }},
    {"edit area",
     [] {
         P<CTestEditField> field = newObject<CTestEditField>();
         field->area = true;
         return P<CWindow>(field.get());
     }},
    {"canvas", [] { return P<CWindow>(newObject<CTestCanvas>().get()); }},
    {"image display", [] { return P<CWindow>(newObject<CTestImageDisplay>().get()); }},
};

class CControlCreationTest : public CControlFixture {};

TEST_F(CControlCreationTest, AFailedWindowRaisesTheCreationErrorAndRegistersNothing) {
    for (const SMaker& maker : kMakers) {
        P<CWindow> owner = maker.make();
        // Counted after the owner is built and just before the failing add, so the comparison
        // below sees only what the add itself registers.
        size_t tracked = system->tracked.size();
        // The switch goes by function name and is turned off again after each attempt, so the next
        // round starts from the same state. `ADD_FAILURE` does not leave the test, so a maker that
        // raises nothing still reaches that reset.
        win32ui::test::setCreationFails("CreateWindowExW", true);
        try {
            top->addChildWindow(owner.get(), nullptr);
            ADD_FAILURE() << maker.name << " made no error";
        } catch (const CError& error) {
            EXPECT_EQ(std::string("Error creating window."), error.what()) << maker.name;
        }
        win32ui::test::setCreationFails("CreateWindowExW", false);
        EXPECT_EQ(tracked, system->tracked.size()) << maker.name;
        EXPECT_FALSE(owner->hasCoreWindow()) << maker.name;
        // Done although the add threw, so that no owner of one round is left under `top` for the
        // next.
        top->removeChildWindow(owner.get());
    }
}

TEST_F(CControlCreationTest, AnOwnerWithoutAWin32ParentIsRefused) {
    P<CTestButton> orphan = newObject<CTestButton>();
    // The system is passed in directly because the orphan was never added to a parent that could
    // supply one. The button's own `create` and the shared `createControlWindow` are both tried,
    // since each has to refuse such an owner with a cast error.
    EXPECT_THROW(CCoreButton::create(orphan.get(), system.get()), CCastError);
    EXPECT_THROW(createControlWindow(orphan.get(), 0, L"BUTTON", 0), CCastError);
}

}  // namespace
}  // namespace peru::gui::win32
