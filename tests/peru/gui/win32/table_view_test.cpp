// The table view over the stand-in's owner-data list view: columns, widths,
// display information, icons, selection both ways, double clicks, colours
// and moving selected rows.
#include "peru/gui/win32/core_table_view.h"

#include <algorithm>

#include "table_view_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CFixedWidth;
using testing::countOf;
using testing::CRowClickRecorder;
using testing::CTestColumn;
using testing::CTestIcon;
using testing::CTestTableOwner;
using testing::rowPoint;

/// A press and release of the left button at a client point of `hwnd`,
/// twice for a double click.
void clickAt(HWND hwnd, const CPoint& point, bool twice = false) {
    POINT screen{point.x, point.y};
    ClientToScreen(hwnd, &screen);
    test::moveMouse(screen);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        test::pressButton(test::EMouseButton::left, true);
        test::pressButton(test::EMouseButton::left, false);
    }
    testing::pumpMessages();
}

int stringWidth(HWND hwnd, const wchar_t* text) {
    return int(SendMessageW(hwnd, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
}

class CCoreTableViewTest : public testing::CTableViewFixture {};

TEST_F(CCoreTableViewTest, OwnerWithoutColumnsGivesNoHeaderAndIconsOnlySwitchTheList) {
    P<CTestTableOwner> owner = newObject<CTestTableOwner>(false);
    owner->addRow({String("one")});
    realize(owner);
    auto header = reinterpret_cast<HWND>(SendMessageW(owner->hwnd(), LVM_GETHEADER, 0, 0));
    EXPECT_EQ(0, SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    test::SListViewState before = owner->listState();
    EXPECT_TRUE(before.columns.empty());
    EXPECT_EQ(0, countOf(before.messages, LVM_SETCOLUMNWIDTH));
    EXPECT_EQ(1, int(before.itemStates.size()));

    owner->core()->setIconsShown(true);
    test::SListViewState shown = owner->listState();
    EXPECT_NE(nullptr, shown.smallImages);
    std::vector<UINT> added(shown.messages.begin() + long(before.messages.size()),
                            shown.messages.end());
    EXPECT_EQ(std::vector<UINT>{LVM_SETIMAGELIST}, added);
    owner->core()->setIconsShown(false);
    EXPECT_EQ(nullptr, owner->listState().smallImages);
}

TEST_F(CCoreTableViewTest, DisplayInfoIsCutToTheBufferAndUnknownRowsAreIgnored) {
    P<CTestTableOwner> owner = threeColumns(false);
    owner->addRow({String("Hello world"), String(SNull())});
    realize(owner);
    struct SCase {
        int subItem;
        int capacity;
        std::wstring expected;
    } cases[] = {{0, 6, L"Hello"}, {0, 1, L""}, {0, 64, L"Hello world"}, {1, 8, L""}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::wstring text;
        int image = 0;
        ASSERT_TRUE(test::queryListViewCell(owner->hwnd(), 0, cases[i].subItem, cases[i].capacity,
                                            &text, &image))
            << "case " << i;
        EXPECT_EQ(cases[i].expected, text) << "case " << i;
        EXPECT_EQ(-1, image) << "case " << i;
    }

    // A control index the owner lacks reaches nobody.
    owner->rowRequests.clear();
    for (int item : {-1, 1, 99}) {
        wchar_t buffer[8] = L"keep";
        NMLVDISPINFOW info;
        info.hdr.hwndFrom = owner->hwnd();
        info.hdr.code = LVN_GETDISPINFOW;
        info.item.mask = LVIF_TEXT | LVIF_IMAGE;
        info.item.iItem = item;
        info.item.pszText = buffer;
        info.item.cchTextMax = 8;
        SendMessageW(top->hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(std::wstring(L"keep"), buffer) << item;
    }
    EXPECT_TRUE(owner->rowRequests.empty());
}

TEST_F(CCoreTableViewTest, RowsShareImagesByIconHandle) {
    P<CTestTableOwner> owner = threeColumns(false);
    owner->iconsShown = true;
    owner->addRow({String("a")}, newObject<CTestIcon>(0x77).get());
    owner->addRow({String("b")}, newObject<CTestIcon>(0x77).get());
    owner->addRow({String("c")}, newObject<CTestIcon>(0x88).get());
    owner->addRow({String("d")});
    realize(owner);
    std::vector<int> images;
    for (int row = 0; row < 4; ++row) {
        int image = -2;
        ASSERT_TRUE(test::queryListViewCell(owner->hwnd(), row, 0, 8, nullptr, &image));
        images.push_back(image);
    }
    EXPECT_EQ((std::vector<int>{0, 0, 1, -1}), images);
    std::vector<HICON> icons;
    ASSERT_TRUE(test::getImageListIcons(owner->listState().smallImages, &icons));
    EXPECT_EQ((std::vector<HICON>{reinterpret_cast<HICON>(0x77), reinterpret_cast<HICON>(0x88)}),
              icons);
}

TEST_F(CCoreTableViewTest, DoubleClicksOnRowsReachListenersLastFirst) {
    P<CTestTableOwner> owner = threeColumns(false);
    owner->addRow({String("first")});
    owner->addRow({String("second")});
    std::vector<std::string> calls;
    owner->listeners->add(newObject<CRowClickRecorder>(calls, "owned").get(), true);
    realize(owner);
    P<CRowClickRecorder> added = newObject<CRowClickRecorder>(calls, "added");
    owner->core()->addWeakRowClickListener(added.get());
    owner->view()->setRect(CRect{0, 0, 200, 150});

    clickAt(owner->hwnd(), rowPoint(1), true);
    EXPECT_EQ((std::vector<std::string>{"added:second", "owned:second"}), calls);
    calls.clear();
    clickAt(owner->hwnd(), rowPoint(4), true);  // below the last row
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(owner->core()->removeRowClickListener(added.get()));
    EXPECT_FALSE(owner->core()->removeRowClickListener(added.get()));
}

TEST_F(CCoreTableViewTest, StateEchoOfThePassedRowIsNotWrittenButTheNextReportIs) {
    P<CTestTableOwner> owner = threeColumns(false);
    owner->addRow({String("a")});
    owner->addRow({String("b")});
    realize(owner);
    owner->view()->setRect(CRect{0, 0, 200, 150});
    clickAt(owner->hwnd(), rowPoint(1));
    // The selection reached the row, which reported it back: not written.
    EXPECT_EQ(3, owner->rows[1]->state);
    EXPECT_EQ(0, countOf(owner->listState().messages, LVM_SETITEMSTATE));

    owner->rows[1]->setState(0, 1);  // the owner deselects on its own
    test::SListViewState state = owner->listState();
    EXPECT_EQ(1, countOf(state.messages, LVM_SETITEMSTATE));
    EXPECT_EQ(LVIS_FOCUSED, state.itemStates[1]);
    // The control's own announcement of that write went nowhere.
    EXPECT_EQ((std::vector<std::string>{"3/3", "0/1"}), owner->rows[1]->stateCalls);
}

TEST_F(CCoreTableViewTest, RangeStateChangesReachOnlyTheOwnersRows) {
    P<CTestTableOwner> owner = threeColumns(false);
    for (const char* text : {"a", "b", "c"})
        owner->addRow({String(text)});
    realize(owner);
    owner->rowRequests.clear();
    NMLVODSTATECHANGE change;
    change.hdr.hwndFrom = owner->hwnd();
    change.hdr.code = LVN_ODSTATECHANGED;
    change.iFrom = 1;
    change.iTo = 9;
    change.uNewState = LVIS_SELECTED;
    SendMessageW(top->hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), owner->rowRequests);
    EXPECT_TRUE(owner->rows[0]->stateCalls.empty());
    EXPECT_EQ(std::vector<std::string>{"1/3"}, owner->rows[2]->stateCalls);
    // The rows' reports of that change are not written back.
    EXPECT_EQ(0, countOf(owner->listState().messages, LVM_SETITEMSTATE));
}

TEST_F(CCoreTableViewTest, ItemChangesOfTheRowBeingRemovedAreIgnored) {
    P<CTestTableOwner> owner = threeColumns(false);
    for (const char* text : {"a", "b", "c"})
        owner->addRow({String(text)});
    realize(owner);
    owner->view()->setRect(CRect{0, 0, 200, 150});
    clickAt(owner->hwnd(), rowPoint(1));
    P<testing::CTestRow> removed = owner->rows[1];
    size_t callsBefore = removed->stateCalls.size();

    owner->core()->onRowRemoved(removed.get(), 1);
    owner->rows.erase(owner->rows.begin() + 1);
    EXPECT_EQ(callsBefore, removed->stateCalls.size());
    EXPECT_EQ(2, int(owner->listState().itemStates.size()));
    EXPECT_EQ(1, owner->core()->indexOfRow(owner->rows[1].get()));
}

TEST_F(CCoreTableViewTest, ContentColumnsAreAsWideAsTheirTextWithinLimitsButTitleWins) {
    P<CTestTableOwner> owner = newObject<CTestTableOwner>(false);
    P<CTestColumn> titled = newObject<CTestColumn>(String("A rather long title"), 0, 1);
    titled->maximum = newObject<CFixedWidth>(10);
    P<CTestColumn> capped = newObject<CTestColumn>(String("x"), 1, 1);
    capped->maximum = newObject<CFixedWidth>(40);
    P<CTestColumn> floor = newObject<CTestColumn>(String(SNull()), 2, 1);
    floor->minimum = newObject<CFixedWidth>(300);
    owner->columns = {titled, capped, floor};
    owner->addRow({String("a"), String("a very very long cell text"), String("z")});
    realize(owner);
    HWND hwnd = owner->hwnd();
    test::SListViewState state = owner->listState();
    EXPECT_EQ(stringWidth(hwnd, L"A rather long title") + 16, state.columns[0].width);
    EXPECT_EQ(40, state.columns[1].width);
    EXPECT_EQ(300, state.columns[2].width);
}

TEST_F(CCoreTableViewTest, AnsiModeMeasuresWithoutTheMarginAndSendsNarrowTexts) {
    P<CTestTableOwner> wide = newObject<CTestTableOwner>(false);
    wide->columns = {newObject<CTestColumn>(String(u"Größe"), 0, 1)};
    realize(wide);
    test::setPropertySheetPageFails(true);
    P<CTestTableOwner> narrow = newObject<CTestTableOwner>(false);
    narrow->columns = {newObject<CTestColumn>(String(u"Größe"), 0, 1)};
    realize(narrow);
    test::setPropertySheetPageFails(false);

    EXPECT_FALSE(wide->view()->isAnsiModeForTesting());
    EXPECT_TRUE(narrow->view()->isAnsiModeForTesting());
    test::SListViewState ansi = narrow->listState();
    EXPECT_EQ(1, countOf(ansi.messages, LVM_INSERTCOLUMNA));
    EXPECT_EQ(std::wstring(L"Größe"), ansi.columns[0].text);
    EXPECT_EQ(wide->listState().columns[0].width - 16, ansi.columns[0].width);
}

TEST_F(CCoreTableViewTest, ResettingTheBackgroundRestoresBothConstructionColours) {
    P<CTestTableOwner> owner = threeColumns(false);
    realize(owner);
    test::SListViewState before = owner->listState();
    owner->view()->setBackgroundColour(RGB(1, 2, 3));
    test::SListViewState set = owner->listState();
    EXPECT_EQ(RGB(1, 2, 3), set.background);
    EXPECT_EQ(RGB(1, 2, 3), set.textBackground);
    owner->view()->resetBackgroundColour();
    test::SListViewState reset = owner->listState();
    EXPECT_EQ(before.background, reset.background);
    EXPECT_EQ(before.textBackground, reset.textBackground);
    EXPECT_NE(before.background, before.textBackground);
}

TEST_F(CCoreTableViewTest, MovingSelectedRowsUpKeepsTheFirstRowAndMovesABlockByOne) {
    P<CTestTableOwner> owner = threeColumns(false);
    for (const char* text : {"a", "b", "c", "d", "e"})
        owner->addRow({String(text)});
    realize(owner);
    for (int row : {0, 2, 3})
        owner->rows[size_t(row)]->setState(kTableRowSelected, kTableRowSelected);
    owner->core()->moveSelectedRowsUp();
    std::vector<bool> selected;
    for (UINT state : owner->listState().itemStates)
        selected.push_back(state & LVIS_SELECTED);
    EXPECT_EQ((std::vector<bool>{true, true, true, false, false}), selected);

    owner->core()->moveSelectedRowsDown();
    selected.clear();
    for (UINT state : owner->listState().itemStates)
        selected.push_back(state & LVIS_SELECTED);
    EXPECT_EQ((std::vector<bool>{false, true, true, true, false}), selected);
}

TEST_F(CCoreTableViewTest, SizeRequestsCoverTheRowsAndColumnsWithScrollBars) {
    P<CTestTableOwner> owner = threeColumns(false);
    for (const char* text : {"a", "b", "c"})
        owner->addRow({String(text)});
    realize(owner);
    CCoreTableView* view = owner->view();
    EXPECT_EQ((SLayoutSize{-1, -1, true, true}), view->computeSizeRequest(2));
    SLayoutSize one = view->computeSizeRequest(0);
    SLayoutSize all = view->computeSizeRequest(1);
    EXPECT_EQ(2 * kListViewRowHeight, all.height - one.height);
    EXPECT_EQ(kListViewHeaderHeight + kListViewRowHeight + GetSystemMetrics(SM_CYHSCROLL) + 4,
              one.height);
    EXPECT_EQ(one.width, all.width);
    EXPECT_TRUE(all.widthSet && all.heightSet);
}

TEST_F(CCoreTableViewTest, AFailedCreationRaisesTheWindowError) {
    P<CTestTableOwner> orphan = threeColumns(false);
    // No parent core window: the control cannot be made.
    EXPECT_THROW(CCoreTableView::create(orphan.get(), system.get()), CError);
    EXPECT_EQ(liveImageLists, test::getLiveImageListCount());
}

TEST_F(CCoreTableViewTest, DestructionDestroysTheSmallImageListOnce) {
    P<CTestTableOwner> owner = threeColumns(false);
    owner->iconsShown = true;
    realize(owner);
    EXPECT_EQ(liveImageLists + 1, test::getLiveImageListCount());
    top->removeChildWindow(owner.get());
    EXPECT_EQ(liveImageLists, test::getLiveImageListCount());
    EXPECT_EQ(imageListErrors, test::getImageListDestroyErrors());
}

}  // namespace
}  // namespace peru::gui::win32
