// A table view of 100 owner rows on a top-level window that the wx host
// shows, under Xvfb: a real click (xdotool) on a row selects it in the
// owner.
#include "peru/gui/win32/core_table_view.h"

#include <chrono>
#include <string>

#include <wx/app.h>
#include <wx/window.h>

#include "platform/win32ui/wx/host.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "table_view_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestColumn;
using testing::CTestTableOwner;

/// Waits for `done`, checking at most every 50 ms (the checks run tools).
bool waitForTable(const std::function<bool()>& done) {
    return peru::testing::runMainLoopUntilThrottled(
        [&] {
            wxTheApp->ProcessPendingEvents();
            testing::pumpMessages();
            return done();
        },
        std::chrono::milliseconds(50), std::chrono::seconds(20));
}

class CTableViewHostTest : public testing::CCoreWindowFixture {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        win32ui::wx::startHost();
    }
    void TearDown() override {
        CCoreWindowFixture::TearDown();
        win32ui::wx::stopHost();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }
};

TEST_F(CTableViewHostTest, AClickOnARowReachesTheOwnersSelection) {
    P<testing::CTestWindow> top = newObject<testing::CTestWindow>(system.get());
    top->style = WS_POPUP | WS_VISIBLE;
    top->initialRect = RECT{80, 80, 480, 380};
    top->setText(String("Lumi table probe"));
    top->realizeTopLevel();
    P<CTestTableOwner> owner = newObject<CTestTableOwner>(false);
    owner->columns = {newObject<CTestColumn>(String("Name"), 0, 1),
                      newObject<CTestColumn>(String("Size"), 1, 1)};
    for (int i = 0; i < 100; ++i)
        owner->addRow({peru::win32::fromUTF8Bytes("row " + std::to_string(i)),
                        peru::win32::fromUTF8Bytes(std::to_string(i * 10))});
    top->addChildWindow(owner.get(), nullptr);
    owner->view()->setRect(CRect{0, 0, 400, 300});

    wxWindow* client = win32ui::wx::getHostWindow(top->hwnd);
    ASSERT_NE(nullptr, client);
    wxPoint origin(-1, -1);
    int steady = 0;
    ASSERT_TRUE(waitForTable([&] {
        wxPoint now = client->GetScreenPosition();
        steady = client->IsShownOnScreen() && now == origin ? steady + 1 : 0;
        origin = now;
        return steady >= 3;
    }));

    int rowY = kListViewHeaderHeight + 2 * kListViewRowHeight + kListViewRowHeight / 2;
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 40) + " " +
                       std::to_string(origin.y + rowY) + " click 1");
    ASSERT_TRUE(waitForTable([&] { return owner->rows[2]->state & kTableRowSelected; }));
    for (int i : {0, 1, 3, 99})
        EXPECT_EQ(0, owner->rows[size_t(i)]->state) << i;
    top->removeChildWindow(owner.get());
}

}  // namespace
}  // namespace peru::gui::win32
