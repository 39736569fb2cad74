// Column and row reports of the table view, run on the plain and the check
// table view alike.
#include <algorithm>

#include "table_view_fixture.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::countOf;
using testing::CTestColumn;
using testing::CTestTableOwner;

std::vector<std::wstring> titlesOf(const test::SListViewState& state) {
    std::vector<std::wstring> titles;
    for (const test::SListViewColumn& column : state.columns)
        titles.push_back(column.text);
    return titles;
}

/// The parameter: true runs the check table view.
class CTableViewOperationsTest : public testing::CTableViewFixture,
                                 public ::testing::WithParamInterface<bool> {
protected:
    P<CTestTableOwner> makeOwner() { return newObject<CTestTableOwner>(GetParam()); }
};

TEST_P(CTableViewOperationsTest, ClearingDeletesColumnZeroOncePerCountedColumn) {
    P<CTestTableOwner> owner = realize(makeOwner());
    ICoreTableView* core = owner->core();
    core->onColumnsCleared();  // nothing counted: nothing sent
    EXPECT_EQ(0, countOf(owner->listState().messages, LVM_DELETECOLUMN));

    for (const char* title : {"A", "B", "C"})
        core->onColumnInserted(0, newObject<CTestColumn>(String(title), 0).get());
    EXPECT_EQ(3, owner->view()->getColumnCountForTesting());
    core->onColumnsCleared();
    test::SListViewState state = owner->listState();
    EXPECT_EQ(3, countOf(state.messages, LVM_DELETECOLUMN));
    EXPECT_TRUE(state.columns.empty());
    EXPECT_EQ(0, owner->view()->getColumnCountForTesting());
}

TEST_P(CTableViewOperationsTest, RemovingAColumnTheControlLacksStillLowersTheCount) {
    P<CTestTableOwner> owner = realize(threeColumns(GetParam()));
    owner->core()->onColumnRemoved(owner->columns[0].get(), 7);
    EXPECT_EQ(2, owner->view()->getColumnCountForTesting());
    EXPECT_EQ(3, int(owner->listState().columns.size()));
}

TEST_P(CTableViewOperationsTest, MovingAColumnDeletesAndRemakesIt) {
    P<CTestTableOwner> owner = realize(threeColumns(GetParam()));
    ICoreTableView* core = owner->core();
    core->onColumnMoved(2, owner->columns[0].get(), 0);
    EXPECT_EQ((std::vector<std::wstring>{L"B", L"C", L"A"}), titlesOf(owner->listState()));
    EXPECT_EQ(3, owner->view()->getColumnCountForTesting());

    size_t before = owner->listState().messages.size();
    core->onColumnMoved(1, owner->columns[2].get(), 1);
    test::SListViewState state = owner->listState();
    std::vector<UINT> sent(state.messages.begin() + long(before), state.messages.end());
    EXPECT_EQ((std::vector<UINT>{LVM_DELETECOLUMN, LVM_INSERTCOLUMNW}), sent);
    EXPECT_EQ((std::vector<std::wstring>{L"B", L"C", L"A"}), titlesOf(state));
}

TEST_P(CTableViewOperationsTest, MovingTheLastRowFirstRenumbersEveryRow) {
    P<CTestTableOwner> owner = threeColumns(GetParam());
    for (const char* text : {"r0", "r1", "r2", "r3", "r4"})
        owner->addRow({String(text)});
    realize(owner);
    P<testing::CTestRow> last = owner->rows[4];
    // The owner moves the row, then reports it.
    owner->rows.pop_back();
    owner->rows.insert(owner->rows.begin(), last);
    owner->core()->onRowMoved(0, last.get(), 4);

    EXPECT_EQ(5, int(owner->listState().itemStates.size()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i, owner->core()->indexOfRow(owner->rows[size_t(i)].get())) << i;
    std::wstring text;
    ASSERT_TRUE(test::queryListViewCell(owner->hwnd(), 0, 0, 16, &text, nullptr));
    EXPECT_EQ(L"r4", text);
}

TEST_P(CTableViewOperationsTest, ColumnsTheOwnerLacksLeaveTheControlAlone) {
    P<CTestTableOwner> owner = realize(threeColumns(GetParam()));
    P<CTestColumn> foreign = newObject<CTestColumn>(String("X"), 0);
    size_t before = owner->listState().messages.size();
    EXPECT_EQ(-1, owner->core()->indexOfColumn(foreign.get()));
    owner->core()->columnChanged(foreign.get());
    EXPECT_EQ(-1, owner->core()->columnWidthChanged(foreign.get()));
    EXPECT_EQ(before, owner->listState().messages.size());

    EXPECT_EQ(1, owner->core()->indexOfColumn(owner->columns[1].get()));
    owner->columns[1]->title = String("Renamed");
    owner->core()->columnChanged(owner->columns[1].get());
    EXPECT_EQ(std::wstring(L"Renamed"), owner->listState().columns[1].text);
}

TEST_P(CTableViewOperationsTest, RelayReachesTheOwnerUnchanged) {
    P<CTestTableOwner> owner = realize(threeColumns(GetParam()));
    P<CTestColumn> argument = newObject<CTestColumn>(String("arg"), 0);
    P<IBase> answer = owner->core()->relayToOwner(argument.get());
    EXPECT_EQ(static_cast<IBase*>(argument.get()), answer.get());
    EXPECT_EQ((std::vector<IBase*>{argument.get()}), owner->relayed);
}

INSTANTIATE_TEST_SUITE_P(BothViews, CTableViewOperationsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CheckTable" : "Table");
                         });

}  // namespace
}  // namespace peru::gui::win32
