// A table view of 100 owner rows on a top-level window that the wx host
// shows, under Xvfb: a real click (xdotool) on a row selects it in the
// owner.
#include "peru/gui/win32/core_table_view.h"

#include <string>

#include "host_fixture.h"
#include "support/outside_tool.h"
#include "table_view_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestColumn;
using testing::CTestTableOwner;

class CTableViewHostTest : public testing::CHostFixture {};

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

    wxPoint origin = settledOrigin(top->hwnd);
    ASSERT_NE(wxPoint(-1, -1), origin);

    int rowY = kListViewHeaderHeight + 2 * kListViewRowHeight + kListViewRowHeight / 2;
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 40) + " " +
                       std::to_string(origin.y + rowY) + " click 1");
    ASSERT_TRUE(
        testing::waitUntilHosted([&] { return owner->rows[2]->state & kTableRowSelected; }));
    for (int i : {0, 1, 3, 99})
        EXPECT_EQ(0, owner->rows[size_t(i)]->state) << i;
    top->removeChildWindow(owner.get());
}

}  // namespace
}  // namespace peru::gui::win32
