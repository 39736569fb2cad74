// peru/gui/win32/core_table_view.h: `CCoreTableView`, the core window of a
// table over an owner-data report list view ("SysListView32"): it mirrors the
// owner's columns and rows into the control, answers the control's requests
// for texts and icons from the owner, and passes selection and focus both
// ways. The row operations live in core_table_view_rows.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru/frail_array.h"
#include "peru/gui/i_core_table_view.h"
#include "peru/gui/i_table_view_owner.h"
#include "peru/gui/win32/core_window.h"
#include "peru/win32/i_win32_icon.h"
#include "win32ui_list_view.h"

namespace peru::gui::win32 {

/// Made by `create` for a generic window that is a `ITableViewOwner`; held
/// by that owner, which it knows without a reference. GUI thread only.
/// Raises `CCastError` for a row record, icon or owner of another kind and
/// `CError` ("Error creating window.") when the control cannot be made.
/// Control indices outside the owner's rows are ignored.
class PERU_GUI_WIN32_EXPORT CCoreTableView : public CCoreWindow, public virtual ICoreTableView {
public:
    /// The view's record of a row, kept by the row (`setRowData`).
    class PERU_GUI_WIN32_EXPORT IRowData : public virtual IBase {
    public:
        virtual void setRowIndex(int32_t index) = 0;
        virtual int32_t getRowIndex() = 0;
        virtual void setImageIndex(int32_t index) = 0;
        /// -1 for a row without icon.
        virtual int32_t getImageIndex() = 0;
    };
    class PERU_GUI_WIN32_EXPORT CRowData : public CObject, public virtual IRowData {
    public:
        CRowData(int32_t rowIndex, int32_t imageIndex)
            : m_rowIndex(rowIndex), m_imageIndex(imageIndex) {}
        void setRowIndex(int32_t index) override { m_rowIndex = index; }
        int32_t getRowIndex() override { return m_rowIndex; }
        void setImageIndex(int32_t index) override { m_imageIndex = index; }
        int32_t getImageIndex() override { return m_imageIndex; }

    private:
        int32_t m_rowIndex;
        int32_t m_imageIndex;
    };

    /// Makes the list view under the owner's parent and the view over it.
    static P<CCoreTableView> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    /// Call `initialize` next; `create` does both.
    CCoreTableView(IWindow* window, ITableViewOwner* owner, IWin32WindowSystem* windowSystem,
                   win32ui::HWND hwnd);
    ~CCoreTableView() override;

    // ICoreWindow
    void setBackgroundColour(uint32_t colour) override;
    void resetBackgroundColour() override;
    CSize clientToFrameSize(const CSize& size) override;
    void placeAt(const CPoint& position) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;

    // ICoreTableView
    P<IBase> relayToOwner(IBase* argument) override;
    void setIconsShown(bool shown) override;
    void ensureRowVisible(int32_t index) override;
    void onColumnInserted(int32_t index, ITableColumn* column) override;
    void onColumnRemoved(ITableColumn* column, int32_t index) override;
    void onColumnsCleared() override;
    void onColumnMoved(int32_t newIndex, ITableColumn* column, int32_t oldIndex) override;
    int32_t indexOfColumn(ITableColumn* column) override;
    void onRowInserted(int32_t index, ITableRow* row) override;
    void onRowRemoved(ITableRow* row, int32_t index) override;
    void removeAllRows() override;
    void moveSelectedRowsUp() override;
    void moveSelectedRowsDown() override;
    void onRowMoved(int32_t newIndex, ITableRow* row, int32_t oldIndex) override;
    int32_t indexOfRow(ITableRow* row) override;
    void rowChanged(ITableRow* row, IBase* value) override;
    void rowChanged(ITableRow* row) override;
    int32_t rowStateChanged(ITableRow* row) override;
    int32_t redrawRow(ITableRow* row) override;
    void columnChanged(ITableColumn* column) override;
    int32_t columnWidthChanged(ITableColumn* column) override;
    void addRowClickListener(ITableViewRowClickListener* listener) override;
    void addWeakRowClickListener(ITableViewRowClickListener* listener) override;
    bool removeRowClickListener(ITableViewRowClickListener* listener) override;

    /// The column count as the reports left it.
    int32_t getColumnCountForTesting() const { return m_columnCount; }
    bool isAnsiModeForTesting() const { return m_ansiMode; }

protected:
    /// Mirrors the owner's columns, rows, icon setting and listeners; runs
    /// after construction so that a derived view's operations take part.
    virtual void initialize();
    /// The list view style bits of this kind of view.
    static constexpr win32ui::DWORD kStyle = win32ui::WS_CHILD | win32ui::WS_CLIPSIBLINGS |
                                             win32ui::LVS_REPORT | win32ui::LVS_SHOWSELALWAYS |
                                             win32ui::LVS_SHAREIMAGELISTS | win32ui::LVS_OWNERDATA |
                                             win32ui::LVS_NOSORTHEADER;
    /// A list view of `style` for `owner`, as `createControlWindow` makes it.
    static win32ui::HWND createListView(IWindow* owner, win32ui::DWORD style);

    bool onMouseButton(win32ui::LRESULT& result, win32ui::UINT message, win32ui::WPARAM wParam,
                       const CPoint& point) override;
    bool notify(win32ui::LRESULT& result, win32ui::WPARAM wParam, win32ui::LPARAM header) override;
    bool onDestroy(win32ui::LRESULT& result) override;

    virtual void fillColumnA(win32ui::LVCOLUMNA& info, ITableColumn* column, std::string& text);
    virtual void fillColumnW(win32ui::LVCOLUMNW& info, ITableColumn* column, std::wstring& text);
    virtual void fillItemA(win32ui::LVITEMA& item, int32_t index, ITableRow* row);
    virtual void fillItemW(win32ui::LVITEMW& item, int32_t index, ITableRow* row);
    virtual bool onGetDispInfoW(win32ui::LRESULT& result, win32ui::NMLVDISPINFOW& info);
    virtual bool onGetDispInfoA(win32ui::LRESULT& result, win32ui::NMLVDISPINFOA& info);
    virtual bool onOwnerDataStateChanged(win32ui::LRESULT& result,
                                         const win32ui::NMLVODSTATECHANGE& change);
    virtual bool onItemChanged(win32ui::LRESULT& result, const win32ui::NMLISTVIEW& change);
    virtual int32_t computeColumnWidth(int32_t index);
    virtual int32_t measureCellText(const String& text, bool withIcon);
    virtual int32_t measureHeaderText(const String& text);
    virtual void applyStateChange(int32_t first, int32_t last, uint32_t newState,
                                  uint32_t changedMask);
    virtual void pushRowState(int32_t index, ITableRow* row);
    virtual void toToolkitState(int32_t& newState, int32_t& changedMask, uint32_t listNewState,
                                uint32_t listChangedMask);
    virtual void insertNativeItem(int32_t index, ITableRow* row);
    /// Takes the view's image lists out of the control before it goes, so
    /// that only the view destroys them.
    virtual void detachImageLists();

    ITableViewOwner* getOwner() const { return m_owner; }
    /// The owner's row at a control index; null outside its rows.
    P<ITableRow> rowAt(int32_t index);
    /// The row's record; null for none. `strict` raises `CCastError` for a
    /// record of another kind, else such a record counts as none.
    P<IRowData> findRowData(ITableRow* row, bool strict);
    win32ui::LRESULT send(win32ui::UINT message, win32ui::WPARAM wParam, win32ui::LPARAM lParam);

private:
    int32_t iconIndex(IBase* icon);
    void afterRowInserted(ITableRow* row, int32_t index);
    void sizeContentColumns();
    void setColumnWidth(int32_t index, int32_t width);
    void refreshColumn(int32_t index);
    void swapItems(int32_t first, int32_t second);
    /// Answers a display request from the owner's row; nothing for a row
    /// the owner lacks.
    template <class TItem, class TText>
    void answerDisplayInfo(TItem& item, TText (*convert)(const String&));
    /// Copies `text` into a control buffer of `capacity` units, cut to fit.
    static void copyText(const std::wstring& text, wchar_t* buffer, int capacity);
    static void copyText(const std::string& text, char* buffer, int capacity);

    ITableViewOwner* m_owner;  // no reference: the owner holds this view
    bool m_suppressItemChange = false;
    int32_t m_rowInStateCallback = -1;
    int32_t m_columnCount = 0;
    int32_t m_rowCount = 0;
    bool m_iconsShown = false;
    win32ui::HIMAGELIST m_smallImages = nullptr;
    /// The icons in the order of their images in the small image list.
    std::vector<P<peru::win32::IWin32Icon>> m_icons;
    bool m_ansiMode = false;
    int32_t m_rowBeingDeleted = -1;
    win32ui::COLORREF m_savedBackground = 0;
    win32ui::COLORREF m_savedTextBackground = 0;
    P<TFrailArray<ITableViewRowClickListener>> m_rowClickListeners;
};

}  // namespace peru::gui::win32
