// The check table view: check images, clicks that toggle the checked bit,
// the wider first column and image lists destroyed exactly once.
#include "peru/gui/win32/core_check_table_view.h"

#include "table_view_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestIcon;
using testing::CTestTableOwner;
using testing::rowPoint;

void releaseAt(HWND hwnd, const CPoint& point) {
    POINT screen{point.x, point.y};
    ClientToScreen(hwnd, &screen);
    test::moveMouse(screen);
    test::pressButton(test::EMouseButton::left, true);
    test::pressButton(test::EMouseButton::left, false);
    testing::pumpMessages();
}

class CCoreCheckTableViewTest : public testing::CTableViewFixture {
protected:
    P<CTestTableOwner> twoRows() {
        P<CTestTableOwner> owner = threeColumns(true);
        owner->addRow({String("a")});
        owner->addRow({String("b")});
        return owner;
    }
};

TEST_F(CCoreCheckTableViewTest, OneOwnerIconKeepsTheControlsOwnCheckImages) {
    P<CTestTableOwner> owner = twoRows();
    owner->checkedIcon = newObject<CTestIcon>(0x51);
    realize(owner);
    test::SListViewState state = owner->listState();
    EXPECT_TRUE(state.ownCheckImages);
    EXPECT_EQ(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT, state.exStyle);
    EXPECT_EQ(LVIS_STATEIMAGEMASK, state.callbackMask);
}

TEST_F(CCoreCheckTableViewTest, BothOwnerIconsBecomeTheStateImages) {
    P<CTestTableOwner> owner = twoRows();
    owner->uncheckedIcon = newObject<CTestIcon>(0x50);
    owner->checkedIcon = newObject<CTestIcon>(0x51);
    realize(owner);
    test::SListViewState state = owner->listState();
    EXPECT_FALSE(state.ownCheckImages);
    std::vector<HICON> icons;
    ASSERT_TRUE(test::getImageListIcons(state.stateImages, &icons));
    EXPECT_EQ((std::vector<HICON>{reinterpret_cast<HICON>(0x50), reinterpret_cast<HICON>(0x51)}),
              icons);
}

TEST_F(CCoreCheckTableViewTest, AClickTogglesOnlyTheCheckedBitAndRedrawsTheRow) {
    P<CTestTableOwner> owner = realize(twoRows());
    owner->view()->setRect(CRect{0, 0, 200, 150});
    releaseAt(owner->hwnd(), rowPoint(1));
    EXPECT_EQ(kTableRowSelected | kTableRowFocused | kTableRowChecked, owner->rows[1]->state);
    test::SListViewState state = owner->listState();
    ASSERT_FALSE(state.updatedItems.empty());
    for (int item : state.updatedItems)
        EXPECT_EQ(1, item);
    EXPECT_EQ(LVIS_SELECTED | LVIS_FOCUSED, state.itemStates[1]);

    releaseAt(owner->hwnd(), rowPoint(1));
    EXPECT_EQ(kTableRowSelected | kTableRowFocused, owner->rows[1]->state);
    EXPECT_EQ(0, owner->rows[0]->state);
}

TEST_F(CCoreCheckTableViewTest, AClickOutsideTheRowsChangesNothing) {
    P<CTestTableOwner> owner = realize(twoRows());
    owner->view()->setRect(CRect{0, 0, 200, 150});
    releaseAt(owner->hwnd(), rowPoint(5));
    for (const P<testing::CTestRow>& row : owner->rows)
        EXPECT_TRUE(row->stateCalls.empty());
    EXPECT_TRUE(owner->listState().updatedItems.empty());
}

TEST_F(CCoreCheckTableViewTest, DisplayInfoGivesTheRowsCheckImage) {
    P<CTestTableOwner> owner = realize(twoRows());
    owner->rows[1]->state = kTableRowChecked;
    for (int item : {0, 1}) {
        NMLVDISPINFOW info;
        info.hdr.hwndFrom = owner->hwnd();
        info.hdr.code = LVN_GETDISPINFOW;
        info.item.mask = LVIF_STATE;
        info.item.iItem = item;
        info.item.stateMask = LVIS_STATEIMAGEMASK;
        SendMessageW(top->hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(INDEXTOSTATEIMAGEMASK(UINT(item + 1)), info.item.state) << item;
    }
}

TEST_F(CCoreCheckTableViewTest, TheFirstColumnIsWiderByTheSmallCaptionHeight) {
    P<CTestTableOwner> plain = realize(threeColumns(false));
    P<CTestTableOwner> checks = realize(threeColumns(true));
    plain->view()->placeAt(CPoint{0, 0});
    checks->view()->placeAt(CPoint{0, 0});
    test::SListViewState plainState = plain->listState();
    test::SListViewState checkState = checks->listState();
    EXPECT_EQ(plainState.columns[0].width + GetSystemMetrics(SM_CYSMCAPTION),
              checkState.columns[0].width);
    EXPECT_EQ(plainState.columns[1].width, checkState.columns[1].width);
}

TEST_F(CCoreCheckTableViewTest, EveryImageListIsDestroyedExactlyOnce) {
    for (bool parentFirst : {false, true}) {
        P<CTestTableOwner> owner = twoRows();
        owner->iconsShown = true;
        owner->uncheckedIcon = newObject<CTestIcon>(0x50);
        owner->checkedIcon = newObject<CTestIcon>(0x51);
        realize(owner);
        auto* view = query<ICoreCheckTableView>(owner->getNativeWindow().get());
        view->setCheckIcons(newObject<CTestIcon>(0x60).get(), newObject<CTestIcon>(0x61).get());
        EXPECT_THROW(view->setCheckIcons(newObject<testing::CTestColumn>(String("x"), 0).get(),
                                         newObject<CTestIcon>(0x61).get()),
                     CCastError);
        EXPECT_EQ(liveImageLists + 2, test::getLiveImageListCount());
        if (parentFirst)
            DestroyWindow(owner->hwnd());  // the control goes before the view
        top->removeChildWindow(owner.get());
        EXPECT_EQ(liveImageLists, test::getLiveImageListCount()) << parentFirst;
        EXPECT_EQ(imageListErrors, test::getImageListDestroyErrors()) << parentFirst;
    }
}

}  // namespace
}  // namespace peru::gui::win32
