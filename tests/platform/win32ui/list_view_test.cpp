// The stand-in's owner-data list view and image lists, headless: state
// writes announced to the parent, deletion of a selected item, hit tests,
// image list ownership and the check of a second destroy.
#include "win32ui_list_view.h"

#include "recording_window.h"

namespace win32ui {
namespace {

using testing::CWin32uiTest;

// Gives each test a visible parent window for its lists. The parent matters because a list view
// reports changes to it through WM_NOTIFY, and that is where recordItemChanges listens.
class CListViewTest : public CWin32uiTest {
protected:
    // The order counts: the base sets up first, then the list view class is registered, without
    // which makeList could not create its window.
    void SetUp() override {
        CWin32uiTest::SetUp();
        INITCOMMONCONTROLSEX controls;
        controls.dwICC = ICC_LISTVIEW_CLASSES;
        ASSERT_TRUE(InitCommonControlsEx(&controls));
        parent = createTopLevel(WS_POPUP | WS_VISIBLE);
    }
    HWND makeList(DWORD style) {
        return CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, 0,
                               0, 200, 120, parent, nullptr, nullptr, nullptr);
    }
    /// Records each LVN_ITEMCHANGED the parent receives as "item:new/old";
    /// the notification lives only while it is sent.
    void recordItemChanges() {
        // The hook only watches and returns an empty optional, so handling goes on as usual.
        // lParam is cast for whatever message arrives but is read only after the WM_NOTIFY test
        // has passed. The lambda holds this, so it must not be called once the fixture is gone.
        testing::messageHook() = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if (message == WM_NOTIFY && change->hdr.code == LVN_ITEMCHANGED)
                itemChanges.push_back(std::to_string(change->iItem) + ":" +
                                      std::to_string(change->uNewState) + "/" +
                                      std::to_string(change->uOldState));
            return std::optional<LRESULT>();
        };
    }
    std::vector<std::string> itemChanges;
    HWND parent = nullptr;
};

TEST_F(CListViewTest, StateWritesAreAnnouncedAndDeletingASelectedItemClearsItFirst) {
    HWND list = makeList(LVS_OWNERDATA);
    recordItemChanges();
    LVITEMW item;
    for (int i = 0; i < 3; ++i) {
        item.iItem = i;
        EXPECT_EQ(i, SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
    // The mask limits the write to the selected bit; bits outside it keep their value.
    item.state = LVIS_SELECTED;
    item.stateMask = LVIS_SELECTED;
    EXPECT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&item)));
    // Repeating the same write succeeds but changes nothing, so it adds no entry to itemChanges.
    // Index 3 fails because the three items are numbered 0 to 2.
    EXPECT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(SendMessageW(list, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(LVIS_SELECTED, UINT(SendMessageW(list, LVM_GETITEMSTATE, 1, ~0)));
    // Item 1 is still selected, so its state goes from 2, the value of LVIS_SELECTED, to 0 before
    // it disappears, recorded as "1:0/2". Two items remain, which makes index 2 invalid for the
    // next call.
    EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 1, 0));
    EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 2, 0));
    EXPECT_EQ(2, SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    // One change per real state change: set once, cleared before deletion.
    EXPECT_EQ((std::vector<std::string>{"1:2/0", "1:0/2"}), itemChanges);
}

TEST_F(CListViewTest, HitTestsUseFixedRowsBelowTheHeader) {
    HWND list = makeList(LVS_OWNERDATA);
    LVCOLUMNW column;
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(L"Name");
    column.cx = 80;
    // Column 5 is asked for while there are none, so the position is cut back and the new column
    // gets index 0.
    EXPECT_EQ(0, SendMessageW(list, LVM_INSERTCOLUMNW, 5, reinterpret_cast<LPARAM>(&column)));
    SendMessageW(list, LVM_SETITEMCOUNT, 2, 0);
    // A row includes its first pixel and excludes the first pixel of the next. The header height
    // itself therefore already hits item 0, one row height further hits item 1, and with two items
    // the next row is empty. A y of 5 falls into the header.
    struct SCase {
        int y;
        int item;
    } cases[] = {{5, -1},
                 {kListViewHeaderHeight, 0},
                 {kListViewHeaderHeight + kListViewRowHeight, 1},
                 {kListViewHeaderHeight + 2 * kListViewRowHeight, -1}};
    for (const SCase& each : cases) {
        LVHITTESTINFO hit;
        hit.pt = POINT{10, each.y};
        EXPECT_EQ(each.item, SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)))
            << each.y;
        EXPECT_EQ(each.item < 0 ? LVHT_NOWHERE : LVHT_ONITEM, hit.flags) << each.y;
    }
}

TEST_F(CListViewTest, TheControlDestroysItsImageListsUnlessShared) {
    // Both counters are compared with their values at the start, so what earlier tests left in
    // them does not matter.
    int live = test::getLiveImageListCount();
    int errors = test::getImageListDestroyErrors();
    for (DWORD shared : {DWORD(0), LVS_SHAREIMAGELISTS}) {
        HWND list = makeList(LVS_OWNERDATA | shared);
        HIMAGELIST small = ImageList_Create(16, 16, ILC_COLOR16 | ILC_MASK, 0, 16);
        EXPECT_EQ(0, ImageList_ReplaceIcon(small, -1, reinterpret_cast<HICON>(0x42)));
        // LVM_SETIMAGELIST returns the list that was set before; 0 means there was none.
        EXPECT_EQ(0, SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL,
                                  reinterpret_cast<LPARAM>(small)));
        DestroyWindow(list);
        // Without the shared style the control destroys the image list along with itself; with it
        // the list outlives the window and the caller has to destroy it.
        EXPECT_EQ(shared ? live + 1 : live, test::getLiveImageListCount());
        if (shared) {
            EXPECT_TRUE(ImageList_Destroy(small));
        }
        // By now the image list is gone in both passes, so each pass adds one failed destroy. That
        // makes the errors + 2 at the end.
        EXPECT_FALSE(ImageList_Destroy(small));  // a second destroy is caught
    }
    EXPECT_EQ(live, test::getLiveImageListCount());
    EXPECT_EQ(errors + 2, test::getImageListDestroyErrors());
}

TEST_F(CListViewTest, CheckBoxesBringOwnStateImagesThatAnotherListReplaces) {
    int live = test::getLiveImageListCount();
    // The shared style leaves the test's own list alive when the window goes, so it can be
    // destroyed explicitly below.
    HWND list = makeList(LVS_OWNERDATA | LVS_SHAREIMAGELISTS);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    test::SListViewState state;
    ASSERT_TRUE(test::getListViewState(list, &state));
    EXPECT_TRUE(state.ownCheckImages);
    HIMAGELIST mine = ImageList_Create(16, 16, ILC_COLOR16, 0, 16);
    // The return value is 0 although the control had check images of its own: those are not handed
    // to the caller, who would otherwise have to destroy them.
    EXPECT_EQ(0, SendMessageW(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(mine)));
    ASSERT_TRUE(test::getListViewState(list, &state));
    EXPECT_FALSE(state.ownCheckImages);
    EXPECT_EQ(mine, state.stateImages);
    DestroyWindow(list);
    EXPECT_TRUE(ImageList_Destroy(mine));
    // Being back at the starting count also shows that the control freed its own check images,
    // despite the shared style.
    EXPECT_EQ(live, test::getLiveImageListCount());
}

}  // namespace
}  // namespace win32ui
