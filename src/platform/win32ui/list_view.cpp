// win32ui/list_view.cpp: the report-mode list view "SysListView32" as an
// owner-data control: it keeps columns, the item count and each item's
// state; texts, images and state images are asked of the parent through
// LVN_GETDISPINFO, state writes are announced with LVN_ITEMCHANGED. The
// header "SysHeader32" is a hidden child that answers its item count.
#include <algorithm>
#include <cstring>

#include "control_support.h"
#include "peru/utf8_codec.h"
#include "win32ui_list_view.h"
#include "window_table.h"

namespace win32ui {
namespace {

constexpr COLORREF kDefaultTextBackground = 0xFF000000;  // CLR_DEFAULT
// Used when a column is inserted without LVCF_WIDTH.
constexpr int kDefaultColumnWidth = 50;
// The bits a click moves and a deletion clears. State image bits are left out, so selecting a row
// doesn't alter them.
constexpr UINT kStateBits = LVIS_SELECTED | LVIS_FOCUSED;

// The record kept for each list view window. state is the part copied out by
// test::getListViewState; the handles beside it stay private to the control.
struct SListView {
    test::SListViewState state;
    // Set in WM_CREATE and returned by LVM_GETHEADER.
    HWND header = nullptr;
    // Null, or the check list made by setListExtendedStyle. state.stateImages then holds the same
    // handle, so clean-up must take care to destroy it once.
    HIMAGELIST ownCheckList = nullptr;
};

// The record is looked up with this class's procedure. Callers test the result for null, as a
// window may have no such record.
std::shared_ptr<SListView> listViewOf(HWND window) {
    return classRecord<SListView>(window, listViewProcedure);
}

DWORD listStyleOf(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)); }

// The length of itemStates is the item count; no separate counter exists to keep in step.
int listItemCount(const SListView& view) { return int(view.state.itemStates.size()); }

// Without columns there is no header band and rows start at y 0. Painting, hit testing and
// scrolling all take the offset from here, so they agree.
int listHeaderHeight(const SListView& view) {
    return view.state.columns.empty() ? 0 : kListViewHeaderHeight;
}

/// Writes the state bits of `mask`; announces a change with LVN_ITEMCHANGED.
bool setListItemState(HWND window, SListView& view, int index, UINT state, UINT mask) {
    // Index -1 addresses all items and sends one notification with iItem -1 in place of one for
    // each item. It is sent even if no bit changed.
    if (index == -1) {
        for (UINT& each : view.state.itemStates)
            each = (each & ~mask) | (state & mask);
        NMLISTVIEW change;
        change.iItem = -1;
        change.uNewState = state & mask;
        // Items may have differed before, so the old state is just the complement within the mask.
        // With mask 3 and state 2, the new state is 2 and the old one 1.
        change.uOldState = ~state & mask;
        change.uChanged = LVIF_STATE;
        notifyParent(window, LVN_ITEMCHANGED, &change.hdr);
        InvalidateRect(window, nullptr, TRUE);
        return true;
    }
    if (index < 0 || index >= listItemCount(view))
        return false;
    UINT old = view.state.itemStates[size_t(index)];
    // Bits outside the mask survive: old 1, mask 3 and state 2 give 2, while mask 2 would give 3.
    UINT now = (old & ~mask) | (state & mask);
    // Writing the same state counts as success but neither notifies nor repaints.
    if (now == old)
        return true;
    // Stored before the notification, so a parent that reads the state from its handler gets the
    // new value.
    view.state.itemStates[size_t(index)] = now;
    NMLISTVIEW change;
    change.iItem = index;
    change.uNewState = now;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    notifyParent(window, LVN_ITEMCHANGED, &change.hdr);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

/// Asks the parent for the fields of `mask` of one cell, into `item`.
void askListDisplayInfo(HWND window, LVITEMW& item) {
    // The item travels out and back by copy. pszText may return pointing at the parent's own
    // buffer instead of the caller's, so callers must compare the pointers or read through the
    // returned one.
    NMLVDISPINFOW info;
    info.item = item;
    notifyParent(window, LVN_GETDISPINFOW, &info.hdr);
    item = info.item;
}

// Returns the row under a client point, or -1 for the header band, the sides and the space after
// the last item.
int listHitTest(HWND window, const SListView& view, POINT point) {
    RECT client;
    GetClientRect(window, &client);
    int top = listHeaderHeight(view);
    if (point.y < top || point.x < 0 || point.x >= client.right)
        return -1;
    // The test above guarantees that point.y - top isn't negative, so the division rounds down.
    // With topIndex 5, a point two and a half rows under the header gives 5 + 2 = 7.
    int row = view.state.topIndex + (point.y - top) / kListViewRowHeight;
    return row < listItemCount(view) ? row : -1;
}

// Scrolls by the smallest step that shows the row in full; a row already in view leaves topIndex
// alone. Callers check the index first.
void ensureItemVisible(HWND window, SListView& view, int index) {
    RECT client;
    GetClientRect(window, &client);
    // Only whole rows count. At least one is assumed, so a window too low for a row still gets the
    // wanted item at the top.
    int rows = std::max(1, (client.bottom - listHeaderHeight(view)) / kListViewRowHeight);
    if (index < view.state.topIndex)
        view.state.topIndex = index;
    else if (index >= view.state.topIndex + rows)
        view.state.topIndex = index - rows + 1;
    view.state.topIndex = std::max(0, view.state.topIndex);
}

// Gives one row both selection and focus and takes them from the rest; row -1 only clears. Losses
// are announced before the gain, one notification for each changed item.
void selectOnlyItem(HWND window, SListView& view, int row) {
    // The count is read again on each pass because the parent runs inside setListItemState and may
    // change the list.
    for (int i = 0; i < listItemCount(view); ++i)
        if (i != row && (view.state.itemStates[size_t(i)] & kStateBits))
            setListItemState(window, view, i, 0, kStateBits);
    if (row >= 0)
        setListItemState(window, view, row, kStateBits, kStateBits);
}

int insertListColumn(SListView& view, int index, UINT mask, const std::wstring& text, int width,
                     int subItem) {
    // An index past the end appends and a negative one goes to the front: with two columns, 9
    // becomes 2. The position used is returned, so it can differ from the one asked for.
    index = std::clamp(index, 0, int(view.state.columns.size()));
    test::SListViewColumn column;
    // Fields missing from the mask get defaults here, whatever the caller's structure holds in
    // them.
    column.text = (mask & LVCF_TEXT) ? text : std::wstring();
    column.width = (mask & LVCF_WIDTH) ? width : kDefaultColumnWidth;
    column.subItem = (mask & LVCF_SUBITEM) ? subItem : 0;
    view.state.columns.insert(view.state.columns.begin() + index, column);
    return index;
}

// Changes just the fields named in the mask, unlike insertion, which fills the others with
// defaults. An index outside the columns returns false.
bool setListColumn(SListView& view, int index, UINT mask, const std::wstring& text, int width,
                   int subItem) {
    if (index < 0 || size_t(index) >= view.state.columns.size())
        return false;
    test::SListViewColumn& column = view.state.columns[size_t(index)];
    if (mask & LVCF_TEXT)
        column.text = text;
    if (mask & LVCF_WIDTH)
        column.width = width;
    if (mask & LVCF_SUBITEM)
        column.subItem = subItem;
    return true;
}

// Stores a list and hands back the one it replaces. After the swap, list holds the old handle.
HIMAGELIST setListImageList(SListView& view, WPARAM kind, HIMAGELIST list) {
    if (kind == LVSIL_SMALL) {
        std::swap(view.state.smallImages, list);
        return list;
    }
    // Other kinds aren't kept: null comes back and nothing changes.
    if (kind != LVSIL_STATE)
        return nullptr;
    std::swap(view.state.stateImages, list);
    if (list && list == view.ownCheckList) {
        // Our own check images go when another state list replaces them.
        ImageList_Destroy(view.ownCheckList);
        // The handle is dead now, so it is forgotten here and null is returned to the caller in
        // its place.
        view.ownCheckList = nullptr;
        view.state.ownCheckImages = false;
        return nullptr;
    }
    return list;
}

void setListExtendedStyle(SListView& view, UINT mask, UINT style) {
    // A zero mask means that the whole style is replaced. Otherwise bits outside the mask keep
    // their value.
    if (mask == 0)
        mask = ~0u;
    view.state.exStyle = (view.state.exStyle & ~mask) | (style & mask);
    bool checks = view.state.exStyle & LVS_EX_CHECKBOXES;
    // A state list set by the caller is kept; the control makes its own only when there is none.
    // No images are added to it, as paintListCheckBox draws the boxes directly.
    if (checks && !view.state.stateImages) {
        view.ownCheckList = ImageList_Create(16, 16, ILC_COLOR16 | ILC_MASK, 2, 0);
        view.state.stateImages = view.ownCheckList;
        view.state.ownCheckImages = true;
    } else if (!checks && view.ownCheckList) {
        // Setting a null list takes the branch that destroys the own check list and resets its
        // flag.
        setListImageList(view, LVSIL_STATE, nullptr);
    }
}

// Fills the caller's item from two sources: text and image come from the parent, the state from
// itemStates. Returns FALSE for a null item or an index out of range.
LRESULT getListItem(HWND window, SListView& view, LVITEMW* item) {
    if (!item || item->iItem < 0 || item->iItem >= listItemCount(view))
        return FALSE;
    UINT mask = item->mask;
    // Read before the parent is asked, so the answer reflects the state at the time of the call.
    UINT own = view.state.itemStates[size_t(item->iItem)];
    if (mask & (LVIF_TEXT | LVIF_IMAGE)) {
        LVITEMW asked = *item;
        asked.mask = mask & (LVIF_TEXT | LVIF_IMAGE);
        // Emptied first, so a parent that writes nothing leaves an empty string and not old buffer
        // contents.
        if ((mask & LVIF_TEXT) && asked.pszText && asked.cchTextMax > 0)
            asked.pszText[0] = L'\0';
        askListDisplayInfo(window, asked);
        item->iImage = asked.iImage;
        // Equal pointers mean that the parent wrote straight into the caller's buffer and no copy
        // is needed.
        if ((mask & LVIF_TEXT) && asked.pszText != item->pszText && asked.pszText &&
            item->pszText && item->cchTextMax > 0) {
            // The parent may answer with its own buffer.
            std::wcsncpy(item->pszText, asked.pszText, size_t(item->cchTextMax - 1));
            // wcsncpy adds no terminator when it cuts the text. With cchTextMax 4, "Hello" becomes
            // "Hel" and the terminator.
            item->pszText[item->cchTextMax - 1] = L'\0';
        }
    }
    // Only the bits in stateMask are returned, and the parent isn't consulted for them.
    if (mask & LVIF_STATE)
        item->state = own & item->stateMask;
    // Insertion keeps no lParam and no indent, so both read as 0.
    if (mask & LVIF_PARAM)
        item->lParam = 0;
    if (mask & LVIF_INDENT)
        item->iIndent = 0;
    return TRUE;
}

// Takes the row from index and the column from item->iSubItem, and returns the length of the text
// after any cut. Bad arguments give 0.
LRESULT getListItemText(HWND window, SListView& view, int index, LVITEMW* item) {
    if (!item || index < 0 || index >= listItemCount(view) || !item->pszText ||
        item->cchTextMax <= 0)
        return 0;
    LVITEMW asked = *item;
    asked.iItem = index;
    asked.mask = LVIF_TEXT;
    // Clears the same buffer that asked points to, so a missing answer ends as length 0.
    item->pszText[0] = L'\0';
    askListDisplayInfo(window, asked);
    if (asked.pszText != item->pszText && asked.pszText) {
        std::wcsncpy(item->pszText, asked.pszText, size_t(item->cchTextMax - 1));
        item->pszText[item->cchTextMax - 1] = L'\0';
    }
    return LRESULT(std::wcslen(item->pszText));
}

// Adds an item with no state bits set; later items move back by one. The index is clamped, so a
// very large one appends, and the real position is returned.
int insertListItem(SListView& view, int index) {
    index = std::clamp(index, 0, listItemCount(view));
    view.state.itemStates.insert(view.state.itemStates.begin() + index, 0u);
    return index;
}

bool deleteListItem(HWND window, SListView& view, int index) {
    if (index < 0 || index >= listItemCount(view))
        return false;
    // A selected or focused item loses those states before it goes.
    if (view.state.itemStates[size_t(index)] & kStateBits)
        setListItemState(window, view, index, 0, kStateBits);
    // The states after it move up with their items, so each later index drops by one.
    view.state.itemStates.erase(view.state.itemStates.begin() + index);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

LRESULT approximateListViewRect(HWND window, const SListView& view, int count) {
    // A negative count, such as -1, stands for the present number of items.
    if (count < 0)
        count = listItemCount(view);
    // Room for both scroll bars is included. Columns of 100 and 50 give a width of 150 plus the
    // vertical bar's width.
    int width = GetSystemMetrics(SM_CXVSCROLL);
    for (const test::SListViewColumn& column : view.state.columns)
        width += column.width;
    int height =
        listHeaderHeight(view) + count * kListViewRowHeight + GetSystemMetrics(SM_CYHSCROLL);
    (void)window;
    // Width goes in the low 16 bits and height in the high 16 bits.
    return MAKELPARAM(width, height);
}

// Draws a 13 by 13 frame two pixels under the row's top and, when checked, a 7 by 7 square inset
// by 3 pixels.
void paintListCheckBox(HDC dc, int x, int y, bool checked) {
    RECT box{x, y + 2, x + 13, y + 15};
    HBRUSH frame = CreateSolidBrush(RGB(0x40, 0x40, 0x40));
    FrameRect(dc, &box, frame);
    if (checked) {
        RECT mark{x + 3, y + 5, x + 10, y + 12};
        FillRect(dc, &mark, frame);
    }
    DeleteObject(frame);
}

// Draws the background, the header band and the visible rows, asking the parent for each cell's
// text as it goes. No text is cached, so a repaint shows the parent's current data.
void paintListView(HWND window, SListView& view) {
    PAINTSTRUCT paintState;
    HDC dc = BeginPaint(window, &paintState);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(view.state.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    // The previous font is kept so that it can be selected again before EndPaint gives the context
    // back.
    HGDIOBJ oldFont = selectControlFont(window, dc);
    SetBkMode(dc, TRANSPARENT);
    int top = listHeaderHeight(view);
    // The header child is created hidden and without size, so the list draws the column titles
    // itself.
    if (top > 0) {
        RECT band{0, 0, client.right, top};
        // FillRect accepts a system colour index plus one in place of a brush; nothing has to be
        // deleted for it.
        FillRect(dc, &band, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1)));
        int x = 0;
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        for (const test::SListViewColumn& column : view.state.columns) {
            TextOutW(dc, x + 4, 3, column.text.c_str(), int(column.text.size()));
            x += column.width;
        }
    }
    bool checks = view.state.exStyle & LVS_EX_CHECKBOXES;
    for (int row = view.state.topIndex; row < listItemCount(view); ++row) {
        int y = top + (row - view.state.topIndex) * kListViewRowHeight;
        // Tests the row's top edge, so a row cut by the bottom edge is still painted.
        if (y >= client.bottom)
            break;
        bool selected = view.state.itemStates[size_t(row)] & LVIS_SELECTED;
        if (selected) {
            RECT line{0, y, client.right, y + kListViewRowHeight};
            FillRect(dc, &line, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_HIGHLIGHT + 1)));
        }
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        int x = 0;
        for (const test::SListViewColumn& column : view.state.columns) {
            // Zeroed anew for each cell: if the parent doesn't answer, nothing is drawn, and no
            // text carries over from the cell before.
            wchar_t buffer[260] = {};
            LVITEMW item;
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.iSubItem = column.subItem;
            item.pszText = buffer;
            item.cchTextMax = 260;
            // The check box belongs to the column showing subitem 0, wherever that column stands.
            if (column.subItem == 0 && checks) {
                item.mask |= LVIF_STATE;
                // Only the state image bits named by LVM_SETCALLBACKMASK are requested from the
                // parent.
                item.stateMask = view.state.callbackMask & LVIS_STATEIMAGEMASK;
            }
            askListDisplayInfo(window, item);
            int textX = x + 4;
            if (column.subItem == 0 && checks) {
                // State image 2 means checked, as with the standard check box style, so any other
                // index draws an empty box.
                paintListCheckBox(dc, x + 2, y,
                                  (item.state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2));
                // The box covers x + 2 to x + 15, so the text starts clear of it at x + 20.
                textX += 16;
            }
            // The parent may have replaced the pointer, so the text is read through item and not
            // from buffer.
            if (item.pszText)
                TextOutW(dc, textX, y + 1, item.pszText, int(std::wcslen(item.pszText)));
            x += column.width;
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &paintState);
}

}  // namespace

// The header holds no data: it counts the columns of its parent list, and returns -1 if the parent
// has no list record. The query is logged among the list's messages.
LRESULT listHeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == HDM_GETITEMCOUNT) {
        std::shared_ptr<SListView> view = listViewOf(GetParent(window));
        if (!view)
            return -1;
        view->state.messages.push_back(message);
        return LRESULT(view->state.columns.size());
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace {

// Answers the list's own messages. listViewProcedure has already found the record and logged the
// message; whatever isn't handled here goes to DefWindowProcW.
LRESULT listMessage(HWND window, SListView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LVM_GETBKCOLOR:
        return view.state.background;
    case LVM_SETBKCOLOR:
        view.state.background = COLORREF(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return view.state.textBackground;
    case LVM_SETTEXTBKCOLOR:
        // Kept for LVM_GETTEXTBKCOLOR; painting uses a transparent background mode and doesn't
        // read it.
        view.state.textBackground = COLORREF(lParam);
        return TRUE;
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == LVSIL_SMALL   ? view.state.smallImages
                                         : wParam == LVSIL_STATE ? view.state.stateImages
                                                                 : nullptr);
    case LVM_SETIMAGELIST:
        return reinterpret_cast<LRESULT>(
            setListImageList(view, wParam, reinterpret_cast<HIMAGELIST>(lParam)));
    case LVM_GETITEMCOUNT:
        return listItemCount(view);
    case LVM_SETITEMCOUNT:
        // Growing adds items with state 0 and shrinking drops the last ones. Items that stay keep
        // their states.
        view.state.itemStates.resize(size_t(std::max<WPARAM>(wParam, 0)), 0u);
        return TRUE;
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW: {
        // Both layouts begin with the same fields up to the text.
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        // Only iItem is read, so the ANSI and wide forms can share this branch.
        return item ? insertListItem(view, item->iItem) : -1;
    }
    case LVM_DELETEITEM:
        return deleteListItem(window, view, int(wParam)) ? TRUE : FALSE;
    case LVM_DELETEALLITEMS:
        // Clears everything at once, without an LVN_ITEMCHANGED for selected items. The scroll
        // position must go back to 0 with it.
        view.state.itemStates.clear();
        view.state.topIndex = 0;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case LVM_SETCALLBACKMASK:
        view.state.callbackMask = UINT(wParam);
        return TRUE;
    case LVM_GETSTRINGWIDTHW:
        return lParam ? controlTextWidth(window, reinterpret_cast<LPCWSTR>(lParam)) : 0;
    case LVM_GETSTRINGWIDTHA:
        return lParam ? controlTextWidth(window,
                                         wideFromCodePage(reinterpret_cast<const char*>(lParam)))
                      : 0;
    case LVM_HITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        // The result goes both into the structure and into the return value.
        info->iItem = listHitTest(window, view, info->pt);
        info->iSubItem = 0;
        info->flags = info->iItem < 0 ? LVHT_NOWHERE : LVHT_ONITEM;
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE:
        if (int(wParam) < 0 || int(wParam) >= listItemCount(view))
            return FALSE;
        ensureItemVisible(window, view, int(wParam));
        return TRUE;
    case LVM_INSERTCOLUMNW: {
        const auto* column = reinterpret_cast<const LVCOLUMNW*>(lParam);
        if (!column)
            return -1;
        // A null text is replaced by an empty one because a std::wstring can't be built from a
        // null pointer.
        return insertListColumn(view, int(wParam), column->mask,
                                column->pszText ? column->pszText : L"", column->cx,
                                column->iSubItem);
    }
    case LVM_INSERTCOLUMNA: {
        const auto* column = reinterpret_cast<const LVCOLUMNA*>(lParam);
        if (!column)
            return -1;
        return insertListColumn(view, int(wParam), column->mask,
                                wideFromCodePage(column->pszText ? column->pszText : ""),
                                column->cx, column->iSubItem);
    }
    case LVM_SETCOLUMNW: {
        const auto* column = reinterpret_cast<const LVCOLUMNW*>(lParam);
        return column &&
               setListColumn(view, int(wParam), column->mask,
                             column->pszText ? column->pszText : L"", column->cx, column->iSubItem);
    }
    case LVM_SETCOLUMNA: {
        const auto* column = reinterpret_cast<const LVCOLUMNA*>(lParam);
        return column && setListColumn(view, int(wParam), column->mask,
                                       wideFromCodePage(column->pszText ? column->pszText : ""),
                                       column->cx, column->iSubItem);
    }
    case LVM_DELETECOLUMN:
        // The signed test rejects -1, and the unsigned one rejects indexes past the last column.
        if (int(wParam) < 0 || wParam >= view.state.columns.size())
            return FALSE;
        view.state.columns.erase(view.state.columns.begin() + int(wParam));
        return TRUE;
    case LVM_SETCOLUMNWIDTH:
        // The width is the low word of lParam, read as a signed 16-bit number. The empty text and
        // subitem 0 are ignored, as the mask names only the width.
        return setListColumn(view, int(wParam), LVCF_WIDTH, L"", SHORT(LOWORD(uintptr_t(lParam))),
                             0);
    case LVM_GETCOLUMNWIDTH:
        return wParam < view.state.columns.size() ? view.state.columns[wParam].width : 0;
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(view.header);
    case LVM_UPDATE:
        if (int(wParam) < 0 || int(wParam) >= listItemCount(view))
            return FALSE;
        // The index is recorded, but the whole client area is invalidated, not just that row.
        view.state.updatedItems.push_back(int(wParam));
        InvalidateRect(window, nullptr, FALSE);
        return TRUE;
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        // No range test here, since index -1 must reach setListItemState, where it means all
        // items.
        return item && setListItemState(window, view, int(wParam), item->state, item->stateMask);
    }
    case LVM_GETITEMSTATE:
        if (int(wParam) < 0 || int(wParam) >= listItemCount(view))
            return 0;
        return view.state.itemStates[wParam] & UINT(lParam);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        // Read before the change, because the message returns the previous style.
        DWORD old = view.state.exStyle;
        setListExtendedStyle(view, UINT(wParam), UINT(lParam));
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return view.state.exStyle;
    case LVM_APPROXIMATEVIEWRECT:
        return approximateListViewRect(window, view, int(wParam));
    case LVM_GETITEMW:
        return getListItem(window, view, reinterpret_cast<LVITEMW*>(lParam));
    case LVM_SETITEMW: {
        // Owner data: only the states live here; texts and images stay the
        // owner's.
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        // Index -1 is refused here, unlike in LVM_SETITEMSTATE.
        if (!item || item->iItem < 0 || item->iItem >= listItemCount(view))
            return FALSE;
        if (item->mask & LVIF_STATE)
            setListItemState(window, view, item->iItem, item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMTEXTW:
        return getListItemText(window, view, int(wParam), reinterpret_cast<LVITEMW*>(lParam));
    case LVM_SETITEMTEXTW:
        // Texts belong to the parent, so there is nothing to store.
        return FALSE;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

// The window procedure of the list view class. The record is managed first, then window messages
// are handled, and the rest goes to listMessage.
LRESULT listViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (manageControlRecord<SListView>(window, message, wParam, lParam, result)) {
        // Once the record exists, it gets the default colours that SListView itself doesn't set.
        if (std::shared_ptr<SListView> made = listViewOf(window)) {
            made->state.background = GetSysColor(COLOR_WINDOW);
            made->state.textBackground = kDefaultTextBackground;
        }
        return result;
    }
    // This shared pointer keeps the record alive for the whole message, even if a parent's handler
    // destroys the window meanwhile.
    std::shared_ptr<SListView> view = listViewOf(window);
    if (!view)
        return DefWindowProcW(window, message, wParam, lParam);
    // Only the 0x100 codes from LVM_FIRST on are logged, and before handling, so messages sent
    // from inside a handler follow the one that caused them.
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100)
        view->state.messages.push_back(message);
    switch (message) {
    case WM_CREATE:
        // Created without WS_VISIBLE and with zero size; it exists to be found through
        // LVM_GETHEADER.
        view->header = CreateWindowExW(0, WC_HEADERW, L"", WS_CHILD, 0, 0, 0, 0, window, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
        return 0;
    case WM_NCDESTROY:
        // Without LVS_SHAREIMAGELISTS the control destroys the lists it holds.
        if (!(listStyleOf(window) & LVS_SHAREIMAGELISTS)) {
            ImageList_Destroy(view->state.smallImages);
            // The own check list is skipped here because it is destroyed below; otherwise the same
            // handle would be destroyed twice.
            if (view->state.stateImages != view->ownCheckList)
                ImageList_Destroy(view->state.stateImages);
        }
        // Goes even with LVS_SHAREIMAGELISTS, since the control made this list itself.
        if (view->ownCheckList)
            ImageList_Destroy(view->ownCheckList);
        // The record lives on with the window record: nothing is destroyed twice.
        view->state.smallImages = view->state.stateImages = view->ownCheckList = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        // Focus moves before the selection, so the parent hears of the selection change when the
        // list already has the focus. A click on empty space gives row -1 and clears the
        // selection.
        SetFocus(window);
        selectOnlyItem(
            window, *view,
            listHitTest(window, *view, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, because paintListView fills the whole client area.
        return 1;
    case WM_PAINT:
        paintListView(window, *view);
        return 0;
    default:
        return listMessage(window, *view, message, wParam, lParam);
    }
}

namespace test {

// Copies the state, so later changes to the control don't show in the caller's copy. IsWindow is
// tested too, as the record can outlast its window.
bool getListViewState(HWND listView, SListViewState* state) {
    std::shared_ptr<SListView> view = listViewOf(listView);
    if (!view || !state || !IsWindow(listView))
        return false;
    *state = view->state;
    return true;
}

// Asks the parent for one cell as painting does, but with a buffer size chosen by the caller.
// Returns false for bad arguments or if the parent changed the unit after the buffer.
bool queryListViewCell(HWND listView, int item, int subItem, int capacity, std::wstring* text,
                       int* image) {
    std::shared_ptr<SListView> view = listViewOf(listView);
    if (!view || item < 0 || item >= listItemCount(*view) || capacity < 0)
        return false;
    // A guard unit past the buffer shows an overrun.
    std::vector<wchar_t> buffer(size_t(capacity) + 1, L'#');
    buffer[size_t(capacity)] = L'!';
    LVITEMW asked;
    asked.mask = LVIF_TEXT | LVIF_IMAGE;
    asked.iItem = item;
    asked.iSubItem = subItem;
    asked.pszText = buffer.data();
    asked.cchTextMax = capacity;
    // Still -2 in *image afterwards if the parent sets no image.
    asked.iImage = -2;
    askListDisplayInfo(listView, asked);
    if (buffer[size_t(capacity)] != L'!')
        return false;
    if (text) {
        const wchar_t* written = asked.pszText ? asked.pszText : L"";
        size_t length = 0;
        // Bounded by the capacity, since the parent may fill the buffer to the end without a
        // terminator.
        while (length < size_t(capacity) && written[length] != L'\0')
            ++length;
        *text = std::wstring(written, length);
    }
    if (image)
        *image = asked.iImage;
    return true;
}

}  // namespace test
}  // namespace win32ui
