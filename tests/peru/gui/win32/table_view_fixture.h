// The table-view tests' owners: a generic table window with columns and
// rows whose core window is a table view or a check table view, rows that
// report their state changes back as the generic table does, and icons with
// made-up handles.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core_window_fixture.h"
#include "peru/exception.h"
#include "peru/frail_array.h"
#include "peru/gui/i_check_table_view_owner.h"
#include "peru/gui/win32/core_check_table_view.h"
#include "peru/gui/win32/core_table_view.h"
#include "peru/gui/window.h"
#include "peru/object_error.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/utf8_text.h"
#include "win32ui_list_view.h"

namespace peru::gui::win32::testing {

class CTestIcon : public CObject, public virtual peru::win32::IWin32Icon {
public:
    explicit CTestIcon(uintptr_t handle) : m_handle(reinterpret_cast<peru::win32::HICON>(handle)) {}
    void getSize(int32_t& width, int32_t& height) const override { width = height = 16; }
    peru::win32::HICON getHandle() const override { return m_handle; }
    std::shared_ptr<const peru::win32::SIconPixels> getPixels() const override { return nullptr; }

private:
    peru::win32::HICON m_handle;
};

class CFixedWidth : public CObject, public virtual IWidthMeasure {
public:
    explicit CFixedWidth(int32_t width) : m_width(width) {}
    int32_t measure(IWindow*) override { return m_width; }

private:
    int32_t m_width;
};

class CTestColumn : public CObject,
                    public virtual ITableColumn,
                    public virtual ITableColumnWidthLimits {
public:
    CTestColumn(String title, int32_t subItem, int32_t widthMode = 0)
        : title(std::move(title)), subItem(subItem), widthMode(widthMode) {}
    String getTitle() override { return title; }
    int32_t getWidthMode() override { return widthMode; }
    P<ITableColumnWidthLimits> getWidthLimits() override {
        return (minimum || maximum) ? P<ITableColumnWidthLimits>(this) : nullptr;
    }
    int32_t getSubItem() override { return subItem; }
    P<IWidthMeasure> getMinimum() override { return minimum; }
    P<IWidthMeasure> getMaximum() override { return maximum; }

    String title;
    int32_t subItem;
    int32_t widthMode;
    P<IWidthMeasure> minimum;
    P<IWidthMeasure> maximum;
};

class CTestTableOwner;

class CTestRow : public CObject, public virtual ITableRow {
public:
    explicit CTestRow(std::vector<String> cells, IBase* icon = nullptr)
        : cells(std::move(cells)), icon(icon) {}
    String getCellText(int32_t column) override {
        return column >= 0 && size_t(column) < cells.size() ? cells[size_t(column)]
                                                            : String(SNull());
    }
    P<IBase> getIcon() override { return icon; }
    int32_t getState(int32_t mask) override { return state & mask; }
    void setState(int32_t bits, int32_t mask) override;
    void setRowData(IBase* data) override { rowData = data; }
    P<IBase> getRowData() override { return rowData; }

    std::vector<String> cells;
    P<IBase> icon;
    int32_t state = 0;
    P<IBase> rowData;
    CTestTableOwner* owner = nullptr;
    /// Every setState as "bits/mask".
    std::vector<std::string> stateCalls;
};

class CRowClickRecorder : public CObject, public virtual ITableViewRowClickListener {
public:
    explicit CRowClickRecorder(std::vector<std::string>& log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void onRowDoubleClicked(ITableViewOwner*, ITableRow* row) override {
        auto* test = dynamic_cast<CTestRow*>(row);
        m_log.push_back(m_name + ":" + (test ? peru::win32::toUTF8Bytes(test->cells.at(0)) : "?"));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

/// The generic table: its core window is a table view, or a check table
/// view when `checks` is set. Rows report state changes back to the view as
/// the generic table does.
class CTestTableOwner : public CWindow, public virtual ICheckTableViewOwner {
public:
    explicit CTestTableOwner(bool checks) : m_checks(checks) {}

    P<IBase> relayedFromCore(IBase* argument) override {
        relayed.push_back(argument);
        return P<IBase>(argument);
    }
    bool getIconsShown() override { return iconsShown; }
    int32_t getColumnCount() override { return int32_t(columns.size()); }
    P<ITableColumn> getColumn(int32_t index) override { return columns.at(size_t(index)); }
    int32_t indexOfColumn(ITableColumn* column) override {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].get() == column)
                return int32_t(i);
        return -1;
    }
    int32_t getRowCount() override { return int32_t(rows.size()); }
    P<ITableRow> getRow(int32_t index) override {
        rowRequests.push_back(index);
        return rows.at(size_t(index));
    }
    int32_t indexOfRow(ITableRow* row) override {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].get() == row)
                return int32_t(i);
        return -1;
    }
    P<IFrailEnum> getRowClickListeners() override { return listeners->createEnum(); }
    P<IBase> getUncheckedIcon() override { return uncheckedIcon; }
    P<IBase> getCheckedIcon() override { return checkedIcon; }

    void addRow(std::vector<String> cells, IBase* icon = nullptr) {
        P<CTestRow> row = newObject<CTestRow>(std::move(cells), icon);
        row->owner = this;
        rows.push_back(row);
    }
    CCoreTableView* view() { return query<CCoreTableView>(getNativeWindow().get()); }
    ICoreTableView* core() { return query<ICoreTableView>(getNativeWindow().get()); }
    win32ui::HWND hwnd() { return view()->getHWND(); }
    win32ui::test::SListViewState listState() {
        win32ui::test::SListViewState state;
        EXPECT_TRUE(win32ui::test::getListViewState(hwnd(), &state));
        return state;
    }

    std::vector<P<CTestColumn>> columns;
    std::vector<P<CTestRow>> rows;
    bool iconsShown = false;
    P<IBase> uncheckedIcon;
    P<IBase> checkedIcon;
    P<TFrailArray<ITableViewRowClickListener>> listeners =
        newObject<TFrailArray<ITableViewRowClickListener>>();
    std::vector<int32_t> rowRequests;
    std::vector<IBase*> relayed;

protected:
    void createCoreWindow() override {
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        if (m_checks)
            setCoreWindow(CCoreCheckTableView::create(this, system).get());
        else
            setCoreWindow(CCoreTableView::create(this, system).get());
    }

private:
    bool m_checks;
};

inline void CTestRow::setState(int32_t bits, int32_t mask) {
    stateCalls.push_back(std::to_string(bits) + "/" + std::to_string(mask));
    int32_t old = state;
    state = (state & ~mask) | (bits & mask);
    if (state != old && owner && owner->core())
        owner->core()->rowStateChanged(this);
}

/// A top-level test window to hold the tables, and helpers to make them.
class CTableViewFixture : public CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        top = makeTopLevel(win32ui::WS_POPUP | win32ui::WS_VISIBLE);
        liveImageLists = win32ui::test::getLiveImageListCount();
        imageListErrors = win32ui::test::getImageListDestroyErrors();
    }
    void TearDown() override {
        top = nullptr;
        CCoreWindowFixture::TearDown();
    }
    /// Realises `owner` as a child of the top-level window.
    P<CTestTableOwner> realize(const P<CTestTableOwner>& owner) {
        top->addChildWindow(owner.get(), nullptr);
        EXPECT_NE(nullptr, owner->view());
        return owner;
    }
    static P<CTestTableOwner> threeColumns(bool checks) {
        P<CTestTableOwner> owner = newObject<CTestTableOwner>(checks);
        owner->columns = {newObject<CTestColumn>(String("A"), 0),
                          newObject<CTestColumn>(String("B"), 1),
                          newObject<CTestColumn>(String("C"), 2)};
        return owner;
    }

    P<CTestWindow> top;
    int liveImageLists = 0;
    int imageListErrors = 0;
};

/// Dispatches every queued message of this thread.
inline void pumpMessages() {
    win32ui::MSG message;
    while (win32ui::PeekMessageW(&message, nullptr, 0, 0, win32ui::PM_REMOVE))
        win32ui::DispatchMessageW(&message);
}

/// How often `message` is among `messages`.
inline int countOf(const std::vector<win32ui::UINT>& messages, win32ui::UINT message) {
    return int(std::count(messages.begin(), messages.end(), message));
}

/// The point inside row `index` of a list view, in its client coordinates.
inline CPoint rowPoint(int index) {
    return CPoint{30, win32ui::kListViewHeaderHeight + index * win32ui::kListViewRowHeight + 5};
}

}  // namespace peru::gui::win32::testing
