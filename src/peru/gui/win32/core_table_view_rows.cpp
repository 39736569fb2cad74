// peru/gui/win32/core_table_view_rows.cpp: the table view's rows: items and
// their records, icons, selection and focus both ways, and moving rows.
#include <algorithm>
#include <vector>

#include "peru/cast.h"
#include "peru/gui/win32/core_table_view.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

constexpr int kSwapTextUnits = 4098;
constexpr int kSubItemTextUnits = 4096;

}  // namespace

P<CCoreTableView::IRowData> CCoreTableView::findRowData(ITableRow* row, bool strict) {
    P<IBase> data = row->getRowData();
    if (!data)
        return P<IRowData>();
    return P<IRowData>(strict ? cast<IRowData>(data.get()) : query<IRowData>(data.get()));
}

void CCoreTableView::fillItemA(LVITEMA& item, int32_t index, ITableRow*) {
    item.mask = 0;
    item.iItem = index;
    item.iSubItem = 0;
}

void CCoreTableView::fillItemW(LVITEMW& item, int32_t index, ITableRow*) {
    item.mask = 0;
    item.iItem = index;
    item.iSubItem = 0;
}

void CCoreTableView::insertNativeItem(int32_t index, ITableRow* row) {
    if (m_ansiMode) {
        LVITEMA item;
        fillItemA(item, index, row);
        send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    } else {
        LVITEMW item;
        fillItemW(item, index, row);
        send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

int32_t CCoreTableView::iconIndex(IBase* icon) {
    if (!icon)
        return -1;
    peru::win32::IWin32Icon* native = cast<peru::win32::IWin32Icon>(icon);
    HICON handle = native->getHandle();
    for (int32_t i = int32_t(m_icons.size()) - 1; i >= 0; --i)
        if (m_icons[size_t(i)]->getHandle() == handle)
            return i;
    // Images are never removed while the view lives: rows share them by
    // handle.
    ImageList_ReplaceIcon(m_smallImages, -1, handle);
    m_icons.emplace_back(native);
    return int32_t(m_icons.size()) - 1;
}

void CCoreTableView::afterRowInserted(ITableRow* row, int32_t index) {
    int32_t image = iconIndex(row->getIcon().get());
    P<CRowData> data = newObject<CRowData>(index, image);
    row->setRowData(static_cast<IRowData*>(data.get()));
    int32_t rows = m_owner->getRowCount();
    for (int32_t j = index + 1; j < rows; ++j)
        if (P<IRowData> later = findRowData(m_owner->getRow(j).get(), false))
            later->setRowIndex(j);
    sizeContentColumns();
}

void CCoreTableView::onRowInserted(int32_t index, ITableRow* row) {
    insertNativeItem(index, row);
    ++m_rowCount;
    afterRowInserted(row, index);
}

void CCoreTableView::onRowRemoved(ITableRow*, int32_t index) {
    m_rowBeingDeleted = index;
    send(LVM_DELETEITEM, WPARAM(index), 0);
    --m_rowCount;
    m_rowBeingDeleted = -1;
    // The owner still holds the row, so row j becomes j - 1.
    int32_t rows = m_owner->getRowCount();
    for (int32_t j = index + 1; j < rows; ++j)
        if (P<IRowData> later = findRowData(m_owner->getRow(j).get(), true))
            later->setRowIndex(j - 1);
    sizeContentColumns();
}

void CCoreTableView::removeAllRows() {
    send(LVM_DELETEALLITEMS, 0, 0);
    m_rowCount = 0;
    sizeContentColumns();
}

void CCoreTableView::onRowMoved(int32_t newIndex, ITableRow* row, int32_t oldIndex) {
    ICoreTableView* self = this;
    self->onRowRemoved(row, oldIndex);
    self->onRowInserted(newIndex, row);
}

int32_t CCoreTableView::indexOfRow(ITableRow* row) {
    if (P<IRowData> data = findRowData(row, false))
        return data->getRowIndex();
    return m_owner->indexOfRow(row);
}

void CCoreTableView::rowChanged(ITableRow* row, IBase*) { rowChanged(row); }

void CCoreTableView::rowChanged(ITableRow* row) {
    int32_t index = indexOfRow(row);
    if (index == -1)
        return;
    send(LVM_UPDATE, WPARAM(index), 0);
    sizeContentColumns();
}

int32_t CCoreTableView::redrawRow(ITableRow* row) {
    int32_t index = indexOfRow(row);
    if (index == -1)
        return -1;
    return int32_t(send(LVM_UPDATE, WPARAM(index), 0));
}

void CCoreTableView::ensureRowVisible(int32_t index) {
    send(LVM_ENSUREVISIBLE, WPARAM(index), FALSE);
}

// State from the control to the rows.

void CCoreTableView::toToolkitState(int32_t& newState, int32_t& changedMask,
                                    uint32_t listNewState, uint32_t listChangedMask) {
    auto convert = [](uint32_t state) {
        int32_t bits = 0;
        if (state & LVIS_SELECTED)
            bits |= kTableRowSelected;
        if (state & LVIS_FOCUSED)
            bits |= kTableRowFocused;
        return bits;
    };
    newState = convert(listNewState);
    changedMask = convert(listChangedMask);
}

void CCoreTableView::applyStateChange(int32_t first, int32_t last, uint32_t newState,
                                      uint32_t changedMask) {
    int32_t state = 0;
    int32_t changed = 0;
    toToolkitState(state, changed, newState, changedMask);
    // Only rows the owner has.
    first = std::max(first, 0);
    last = std::min(last, m_owner->getRowCount() - 1);
    for (int32_t i = first; i <= last; ++i) {
        m_rowInStateCallback = i;
        m_owner->getRow(i)->setState(state, changed);
    }
    m_rowInStateCallback = -1;
}

bool CCoreTableView::onItemChanged(LRESULT&, const NMLISTVIEW& change) {
    if (m_rowBeingDeleted != -1 && change.iItem == m_rowBeingDeleted)
        return false;
    if (m_suppressItemChange || !(change.uChanged & LVIF_STATE))
        return false;
    uint32_t changed = change.uNewState ^ change.uOldState;
    if (change.iItem == -1)
        applyStateChange(0, m_owner->getRowCount() - 1, change.uNewState, changed);
    else
        applyStateChange(change.iItem, change.iItem, change.uNewState, changed);
    return false;
}

bool CCoreTableView::onOwnerDataStateChanged(LRESULT&, const NMLVODSTATECHANGE& change) {
    applyStateChange(change.iFrom, change.iTo, change.uNewState, ~0u);
    return false;
}

// State from the rows to the control.

int32_t CCoreTableView::rowStateChanged(ITableRow* row) {
    int32_t index = indexOfRow(row);
    if (index == -1)
        return -1;
    if (index == m_rowInStateCallback) {
        // The owner reports back the change this view is passing to it.
        m_rowInStateCallback = -1;
        return index;
    }
    pushRowState(index, row);
    return index;
}

void CCoreTableView::pushRowState(int32_t index, ITableRow* row) {
    int32_t bits = row->getState(~0);
    LVITEMW item;
    item.state = ((bits & kTableRowSelected) ? LVIS_SELECTED : 0u) |
                 ((bits & kTableRowFocused) ? LVIS_FOCUSED : 0u);
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    m_suppressItemChange = true;
    send(LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    m_suppressItemChange = false;
}

// Moving selected rows: the control's own items; the owner is not told.

void CCoreTableView::moveSelectedRowsUp() {
    int32_t count = int32_t(send(LVM_GETITEMCOUNT, 0, 0));
    for (int32_t i = 1; i < count; ++i)
        if (send(LVM_GETITEMSTATE, WPARAM(i), LVIS_SELECTED) != 0)
            swapItems(i, i - 1);
}

void CCoreTableView::moveSelectedRowsDown() {
    int32_t count = int32_t(send(LVM_GETITEMCOUNT, 0, 0));
    for (int32_t i = count - 1; i >= 0; --i)
        if (send(LVM_GETITEMSTATE, WPARAM(i), LVIS_SELECTED) != 0)
            swapItems(i, i + 1);
}

void CCoreTableView::swapItems(int32_t first, int32_t second) {
    std::vector<wchar_t> firstText(kSwapTextUnits);
    std::vector<wchar_t> secondText(kSwapTextUnits);
    LVITEMW items[2];
    int32_t indices[2] = {first, second};
    wchar_t* buffers[2] = {firstText.data(), secondText.data()};
    for (int k = 0; k < 2; ++k) {
        items[k].mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_INDENT;
        items[k].stateMask = ~0u;
        items[k].iItem = indices[k];
        items[k].iSubItem = 0;
        items[k].pszText = buffers[k];
        items[k].cchTextMax = kSwapTextUnits;
        if (!send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&items[k])))
            return;
    }
    for (int k = 0; k < 2; ++k) {
        LVITEMW crossed = items[1 - k];
        crossed.iItem = indices[k];
        send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&crossed));
    }
    HWND header = reinterpret_cast<HWND>(send(LVM_GETHEADER, 0, 0));
    int32_t subItems = header ? int32_t(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int32_t s = 1; s < subItems; ++s) {
        std::vector<wchar_t> texts[2] = {std::vector<wchar_t>(kSubItemTextUnits),
                                         std::vector<wchar_t>(kSubItemTextUnits)};
        for (int k = 0; k < 2; ++k) {
            LVITEMW item;
            item.iSubItem = s;
            item.pszText = texts[k].data();
            item.cchTextMax = kSubItemTextUnits;
            send(LVM_GETITEMTEXTW, WPARAM(indices[k]), reinterpret_cast<LPARAM>(&item));
        }
        for (int k = 0; k < 2; ++k) {
            LVITEMW item;
            item.iSubItem = s;
            item.pszText = texts[1 - k].data();
            send(LVM_SETITEMTEXTW, WPARAM(indices[k]), reinterpret_cast<LPARAM>(&item));
        }
    }
}

}  // namespace peru::gui::win32
