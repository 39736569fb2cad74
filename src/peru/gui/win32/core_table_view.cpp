// peru/gui/win32/core_table_view.cpp: creation, columns, widths, colours,
// display information and listeners of the table view.
#include "peru/gui/win32/core_table_view.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/utf8_codec.h"
#include "peru/win32/utf8_text.h"

namespace peru::gui::win32 {

using namespace win32ui;

using peru::win32::toUTF8Bytes;

P<CCoreTableView> CCoreTableView::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    ITableViewOwner* tableOwner = cast<ITableViewOwner>(owner);
    HWND hwnd = createListView(owner, kStyle);
    SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    P<CCoreTableView> view = newObject<CCoreTableView>(owner, tableOwner, windowSystem, hwnd);
    view->initialize();
    return view;
}

HWND CCoreTableView::createListView(IWindow* owner, DWORD style) {
    initCommonControls(ICC_LISTVIEW_CLASSES);
    return createControlWindow(owner, 0, WC_LISTVIEWW, style);
}

CCoreTableView::CCoreTableView(IWindow* window, ITableViewOwner* owner,
                               IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(window, windowSystem, hwnd, true), m_owner(owner),
      m_rowClickListeners(newObject<TFrailArray<ITableViewRowClickListener>>()) {
    m_savedBackground = COLORREF(send(LVM_GETBKCOLOR, 0, 0));
    m_savedTextBackground = COLORREF(send(LVM_GETTEXTBKCOLOR, 0, 0));
    m_ansiMode = !hasUnicodeCommonControls();
    m_smallImages = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                     ILC_COLOR16 | ILC_MASK, 0, 16);
}

CCoreTableView::~CCoreTableView() {
    detachImageLists();
    if (m_smallImages)
        ImageList_Destroy(m_smallImages);
}

void CCoreTableView::initialize() {
    int32_t columns = m_owner->getColumnCount();
    for (int32_t i = 0; i < columns; ++i)
        onColumnInserted(i, m_owner->getColumn(i).get());
    int32_t rows = m_owner->getRowCount();
    for (int32_t i = 0; i < rows; ++i) {
        P<ITableRow> row = m_owner->getRow(i);
        insertNativeItem(i, row.get());
        ++m_rowCount;
        afterRowInserted(row.get(), i);
    }
    setIconsShown(m_owner->getIconsShown());
    P<IFrailEnum> listeners = m_owner->getRowClickListeners();
    while (listeners && listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_rowClickListeners->add(cast<ITableViewRowClickListener>(entry.get()), entry.owns());
    }
}

LRESULT CCoreTableView::send(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(getHWND(), message, wParam, lParam);
}

void CCoreTableView::detachImageLists() {
    HWND hwnd = getHWND();
    if (hwnd && IsWindow(hwnd))
        SendMessageW(hwnd, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
}

bool CCoreTableView::onDestroy(LRESULT& result) {
    detachImageLists();
    return CCoreWindow::onDestroy(result);
}

// Colours and sizes.

void CCoreTableView::setBackgroundColour(uint32_t colour) {
    CCoreWindow::setBackgroundColour(colour);
    send(LVM_SETBKCOLOR, 0, LPARAM(colour));
    send(LVM_SETTEXTBKCOLOR, 0, LPARAM(colour));
}

void CCoreTableView::resetBackgroundColour() {
    CCoreWindow::resetBackgroundColour();
    send(LVM_SETBKCOLOR, 0, LPARAM(m_savedBackground));
    send(LVM_SETTEXTBKCOLOR, 0, LPARAM(m_savedTextBackground));
}

CSize CCoreTableView::clientToFrameSize(const CSize& size) {
    return clientToWindowSize(CSize{size.width + GetSystemMetrics(SM_CXVSCROLL),
                                    size.height + GetSystemMetrics(SM_CYHSCROLL) + 4});
}

void CCoreTableView::placeAt(const CPoint& position) {
    CCoreWindow::placeAt(position);
    int32_t columns = m_owner->getColumnCount();
    for (int32_t i = 0; i < columns; ++i)
        setColumnWidth(i, computeColumnWidth(i));
}

SLayoutSize CCoreTableView::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    int32_t rows = kind == 1 ? m_owner->getRowCount() : 1;
    LRESULT rect = send(LVM_APPROXIMATEVIEWRECT, WPARAM(rows), MAKELPARAM(-1, -1));
    int32_t height = int32_t(HIWORD(uintptr_t(rect))) - GetSystemMetrics(SM_CYHSCROLL);
    int32_t width = 0;
    int32_t columns = m_owner->getColumnCount();
    for (int32_t i = 0; i < columns; ++i)
        width += computeColumnWidth(i);
    CSize frame = clientToFrameSize(CSize{width, height});
    return SLayoutSize{frame.width, frame.height, true, true};
}

// Columns.

void CCoreTableView::fillColumnA(LVCOLUMNA& info, ITableColumn* column, std::string& text) {
    info.mask = LVCF_FMT | LVCF_TEXT | LVCF_SUBITEM;
    info.fmt = LVCFMT_LEFT;
    info.cchTextMax = 0;
    info.iSubItem = column->getSubItem();
    text = toUTF8Bytes(column->getTitle());
    info.pszText = text.data();
}

void CCoreTableView::fillColumnW(LVCOLUMNW& info, ITableColumn* column, std::wstring& text) {
    info.mask = LVCF_FMT | LVCF_TEXT | LVCF_SUBITEM;
    info.fmt = LVCFMT_LEFT;
    info.cchTextMax = 0;
    info.iSubItem = column->getSubItem();
    text = toWide(column->getTitle());
    info.pszText = text.data();
}

void CCoreTableView::onColumnInserted(int32_t index, ITableColumn* column) {
    if (m_ansiMode) {
        LVCOLUMNA info;
        std::string text;
        fillColumnA(info, column, text);
        send(LVM_INSERTCOLUMNA, WPARAM(index), reinterpret_cast<LPARAM>(&info));
    } else {
        LVCOLUMNW info;
        std::wstring text;
        fillColumnW(info, column, text);
        send(LVM_INSERTCOLUMNW, WPARAM(index), reinterpret_cast<LPARAM>(&info));
    }
    ++m_columnCount;
}

void CCoreTableView::onColumnRemoved(ITableColumn*, int32_t index) {
    send(LVM_DELETECOLUMN, WPARAM(index), 0);
    // The count follows the owner's reports, whatever the control answered.
    --m_columnCount;
}

void CCoreTableView::onColumnsCleared() {
    while (m_columnCount > 0) {
        send(LVM_DELETECOLUMN, 0, 0);
        --m_columnCount;
    }
}

void CCoreTableView::onColumnMoved(int32_t newIndex, ITableColumn* column, int32_t oldIndex) {
    ICoreTableView* self = this;
    self->onColumnRemoved(column, oldIndex);
    self->onColumnInserted(newIndex, column);
}

int32_t CCoreTableView::indexOfColumn(ITableColumn* column) {
    return m_owner->indexOfColumn(column);
}

P<IBase> CCoreTableView::relayToOwner(IBase* argument) {
    return m_owner->relayedFromCore(argument);
}

void CCoreTableView::refreshColumn(int32_t index) {
    P<ITableColumn> column = m_owner->getColumn(index);
    if (m_ansiMode) {
        LVCOLUMNA info;
        std::string text;
        fillColumnA(info, column.get(), text);
        send(LVM_SETCOLUMNA, WPARAM(index), reinterpret_cast<LPARAM>(&info));
    } else {
        LVCOLUMNW info;
        std::wstring text;
        fillColumnW(info, column.get(), text);
        send(LVM_SETCOLUMNW, WPARAM(index), reinterpret_cast<LPARAM>(&info));
    }
    setColumnWidth(index, computeColumnWidth(index));
}

void CCoreTableView::columnChanged(ITableColumn* column) {
    int32_t index = indexOfColumn(column);
    if (index != -1)
        refreshColumn(index);
}

int32_t CCoreTableView::columnWidthChanged(ITableColumn* column) {
    int32_t index = indexOfColumn(column);
    if (index == -1)
        return -1;
    setColumnWidth(index, computeColumnWidth(index));
    return index;
}

void CCoreTableView::setColumnWidth(int32_t index, int32_t width) {
    send(LVM_SETCOLUMNWIDTH, WPARAM(index), MAKELPARAM(width, 0));
}

void CCoreTableView::sizeContentColumns() {
    int32_t columns = m_owner->getColumnCount();
    for (int32_t i = 0; i < columns; ++i)
        if (m_owner->getColumn(i)->getWidthMode() == 1)
            setColumnWidth(i, computeColumnWidth(i));
}

void CCoreTableView::setIconsShown(bool shown) {
    m_iconsShown = shown;
    send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(shown ? m_smallImages : nullptr));
    int32_t columns = m_owner->getColumnCount();
    for (int32_t i = 0; i < columns; ++i) {
        if (m_owner->getColumn(i)->getSubItem() == 0) {
            setColumnWidth(i, computeColumnWidth(i));
            return;
        }
    }
}

int32_t CCoreTableView::computeColumnWidth(int32_t index) {
    P<ITableColumn> column = m_owner->getColumn(index);
    bool withIcon = column->getSubItem() == 0 && m_iconsShown;
    IWindow* window = getWindow();
    int32_t width = 0;
    P<ITableColumnWidthLimits> limits = column->getWidthLimits();
    P<IWidthMeasure> minimum = limits ? limits->getMinimum() : P<IWidthMeasure>();
    if (minimum)
        width = minimum->measure(window);
    if (column->getWidthMode() == 1) {
        P<IWidthMeasure> maximumMeasure = limits ? limits->getMaximum() : P<IWidthMeasure>();
        int32_t maximum = maximumMeasure ? maximumMeasure->measure(window) : -1;
        int32_t rows = m_owner->getRowCount();
        for (int32_t r = 0; r < rows; ++r) {
            String text = m_owner->getRow(r)->getCellText(index);
            if (text->isNull())
                continue;
            int32_t measured = measureCellText(text, withIcon);
            if (measured > width) {
                width = measured;
                if (maximum != -1 && measured >= maximum) {
                    width = maximum;
                    break;
                }
            }
        }
    }
    String title = column->getTitle();
    // The header may make the column wider than its maximum.
    if (!title->isNull())
        width = std::max(width, measureHeaderText(title));
    return width;
}

int32_t CCoreTableView::measureCellText(const String& text, bool withIcon) {
    int32_t width = measureHeaderText(text);
    if (withIcon)
        width += GetSystemMetrics(SM_CXICON) + 2;
    return width;
}

int32_t CCoreTableView::measureHeaderText(const String& text) {
    if (m_ansiMode) {
        std::string narrow = toUTF8Bytes(text);
        return int32_t(send(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(narrow.c_str())));
    }
    std::wstring wide = toWide(text);
    return int32_t(send(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str()))) + 16;
}

// Notifications.

bool CCoreTableView::notify(LRESULT& result, WPARAM, LPARAM header) {
    auto* head = reinterpret_cast<NMHDR*>(header);
    switch (head->code) {
    case LVN_GETDISPINFOW:
        return onGetDispInfoW(result, *reinterpret_cast<NMLVDISPINFOW*>(header));
    case LVN_GETDISPINFOA:
        return onGetDispInfoA(result, *reinterpret_cast<NMLVDISPINFOA*>(header));
    case LVN_ITEMCHANGED:
        return onItemChanged(result, *reinterpret_cast<const NMLISTVIEW*>(header));
    case LVN_ODSTATECHANGED:
        return onOwnerDataStateChanged(result, *reinterpret_cast<const NMLVODSTATECHANGE*>(header));
    default:
        return false;
    }
}

P<ITableRow> CCoreTableView::rowAt(int32_t index) {
    if (index < 0 || index >= m_owner->getRowCount())
        return P<ITableRow>();
    return m_owner->getRow(index);
}

void CCoreTableView::copyText(const std::wstring& text, wchar_t* buffer, int capacity) {
    if (!buffer || capacity <= 0)
        return;
    size_t count = std::min(text.size(), size_t(capacity - 1));
    text.copy(buffer, count);
    buffer[count] = L'\0';
}

void CCoreTableView::copyText(const std::string& text, char* buffer, int capacity) {
    if (!buffer || capacity <= 0)
        return;
    size_t count = std::min(text.size(), size_t(capacity - 1));
    // Never end inside a character.
    while (count > 0 && count < text.size() && utf8SequenceLength(uint8_t(text[count])) == -1)
        --count;
    text.copy(buffer, count);
    buffer[count] = '\0';
}

template <class TItem, class TText>
void CCoreTableView::answerDisplayInfo(TItem& item, TText (*convert)(const String&)) {
    if (!(item.mask & (LVIF_TEXT | LVIF_IMAGE)))
        return;
    P<ITableRow> row = rowAt(item.iItem);
    if (!row)
        return;
    if (item.mask & LVIF_TEXT)
        copyText(convert(row->getCellText(item.iSubItem)), item.pszText, item.cchTextMax);
    if (item.mask & LVIF_IMAGE) {
        item.iImage = -1;
        if (item.iSubItem == 0)
            if (P<IRowData> data = findRowData(row.get(), true))
                item.iImage = data->getImageIndex();
    }
}

bool CCoreTableView::onGetDispInfoW(LRESULT& result, NMLVDISPINFOW& info) {
    result = 0;
    answerDisplayInfo(info.item, &toWide);
    return true;
}

bool CCoreTableView::onGetDispInfoA(LRESULT& result, NMLVDISPINFOA& info) {
    result = 0;
    answerDisplayInfo(info.item, &toUTF8Bytes);
    return true;
}

// Listeners and double clicks.

void CCoreTableView::addRowClickListener(ITableViewRowClickListener* listener) {
    m_rowClickListeners->add(listener, true);
}

void CCoreTableView::addWeakRowClickListener(ITableViewRowClickListener* listener) {
    m_rowClickListeners->add(listener, false);
}

bool CCoreTableView::removeRowClickListener(ITableViewRowClickListener* listener) {
    return m_rowClickListeners->remove(listener);
}

bool CCoreTableView::onMouseButton(LRESULT& result, UINT message, WPARAM wParam,
                                   const CPoint& point) {
    if (message == WM_LBUTTONDBLCLK) {
        LVHITTESTINFO hit;
        hit.pt = POINT{point.x, point.y};
        send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (P<ITableRow> row = hit.iItem >= 0 ? rowAt(hit.iItem) : P<ITableRow>()) {
            // Listeners may remove themselves while called.
            P<TFrailArray<ITableViewRowClickListener>> listeners = m_rowClickListeners;
            for (int32_t i = listeners->getCount() - 1; i >= 0; --i)
                if (i < listeners->getCount())
                    listeners->get(i)->onRowDoubleClicked(m_owner, row.get());
        }
    }
    return CCoreWindow::onMouseButton(result, message, wParam, point);
}

}  // namespace peru::gui::win32
