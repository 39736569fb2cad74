// The table operations through the table control's history, as a table of
// cases: each do changes the table as the case says, its undo gives back
// everything the description of the table shows from before, and its redo
// the state just after the do. Then the checks a cell operation makes before
// changing anything, a failed structural step, and cell steps undone across a
// structural undo.
#include <functional>

#include "graphics/components/operation_table_cells.h"
#include "graphics/components/operation_table_ctrl.h"
#include "graphics/components/table_fixture.h"
#include "peru/object_error.h"

namespace graphics::components::test {
namespace {

using FCtrl = std::function<void(CTableCtrl&)>;

/// Runs a text change of one cell through the control's history.
bool setText(CTableCtrl& ctrl, int column, int row, const char* text) {
    // Going through executeOperation puts the change in the control's history, so undo and redo
    // can reach it. Setting the text on the cell directly, as makeTable does, would not.
    auto operation = peru::newObject<COperationGraphicTableCellSetRichTextBuffer>("Change text");
    operation->addObject(ctrl.getCellAt(column, row).get());
    wxRichTextBuffer buffer;
    buffer.AddParagraph(text);
    operation->setBuffer(buffer);
    return ctrl.executeOperation(operation.get());
}

bool makeBold(CTableCtrl& ctrl, std::initializer_list<std::pair<int, int>> cells) {
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    // One operation takes all the cells, so a single undo removes the bold from all of them. The
    // flags limit the change to character styles and to text whose look really changes.
    auto operation = peru::newObject<COperationGraphicTableCellSetStyle>(
        "Change style", bold, wxRICHTEXT_SETSTYLE_OPTIMIZE | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    for (auto [column, row] : cells)
        operation->addObject(ctrl.getCellAt(column, row).get());
    return ctrl.executeOperation(operation.get());
}

// One row of the case table. The test describes the table after `prepare` and again after `step`;
// the undo must give the first description and the redo the second, whatever `between` did. A null
// `prepare` or `between` is skipped.
struct SOperationCase {
    const char* name;
    /// Before the step, outside what the undo is judged by.
    FCtrl prepare;
    // Returns whether the step succeeded; false stops the test. Steps whose calls report no result
    // here return true themselves.
    std::function<bool(CTableCtrl&)> step;
    /// Changes outside the history after the step.
    FCtrl between;
    /// What the do must have made.
    const char* afterDo;
};

class TableOperationsTest : public CTableCtrlTest {};

TEST_F(TableOperationsTest, EachStepUndoesToTheTableBeforeAndRedoesToTheTableAfter) {
    const SOperationCase cases[] = {
        {"delete two columns",
         [](CTableCtrl& ctrl) {
             // All these settings are on columns 1 and 2, which the step deletes. None of them
             // shows in the text after the do, so the undo has to bring back the name, ids,
             // visibility and width from what it kept.
             ctrl.getColumnAt(1)->setName("B");
             ctrl.getColumnAt(1)->setContentId("id-b");
             ctrl.setColumnVisible(2, false);
             ctrl.getColumnAt(2)->setWidth(25);
             ctrl.getCellAt(2, 1)->setContentId("cell");
         },
         [](CTableCtrl& ctrl) { return ctrl.deleteColumns(1, 2); }, nullptr,
         "cols 20v// 20v// rows 10/ 10/ 10/ cells a0 d0 a1 d1 a2 d2"},
        {"insert a column, then change ids and visibility outside the history", nullptr,
         [](CTableCtrl& ctrl) {
             // The new column goes in before column 1 with a width of 20, and its cells have no
             // text, which the description shows as "-".
             ctrl.insertColumns(1, 1);
             return true;
         },
         [](CTableCtrl& ctrl) {
             // Both changes touch columns that were there before the insert. An undo that only
             // removed the new column would leave the id "lost" and the hidden column behind, and
             // would not match the description from before.
             ctrl.getColumnAt(0)->setContentId("lost");
             ctrl.setColumnVisible(3, false);
         },
         "cols 20v// 20v// 20v// 20v// 20v// rows 10/ 10/ 10/ cells a0 - b0 c0 d0 a1 - b1 c1 d1 "
         "a2 - b2 c2 d2"},
        {"clear two cells, one of them without text",
         [](CTableCtrl& ctrl) { ctrl.getCellAt(1, 1)->clearText(); },
         [](CTableCtrl& ctrl) {
             auto clear = peru::newObject<COperationGraphicTableCellClear>("Clear cells");
             clear->addObject(ctrl.getCellAt(0, 0).get());
             // This cell is empty already. The clear must accept it, and the undo must leave it
             // without a text while giving "a0" back to the other one.
             clear->addObject(ctrl.getCellAt(1, 1).get());
             return ctrl.executeOperation(clear.get());
         },
         nullptr,
         "cols 20v// 20v// 20v// 20v// rows 10/ 10/ 10/ cells - b0 c0 d0 a1 - c1 d1 a2 b2 c2 d2"},
        {"bold on two cells, one without text",
         [](CTableCtrl& ctrl) { ctrl.getCellAt(2, 0)->clearText(); },
         [](CTableCtrl& ctrl) {
             // Cell (2, 0) has no text to make bold, so it stays "-" without a star, and only "a0"
             // gets one.
             return makeBold(ctrl, {{0, 0}, {2, 0}});
         },
         nullptr,
         "cols 20v// 20v// 20v// 20v// rows 10/ 10/ 10/ cells a0* b0 - d0 a1 b1 c1 d1 a2 b2 c2 d2"},
        {"the second of two text changes",
         [](CTableCtrl& ctrl) { ASSERT_TRUE(setText(ctrl, 0, 0, "first")); },
         [](CTableCtrl& ctrl) { return setText(ctrl, 0, 0, "second"); }, nullptr,
         "cols 20v// 20v// 20v// 20v// rows 10/ 10/ 10/ cells second b0 c0 d0 a1 b1 c1 d1 a2 b2 "
         "c2 d2"},
        {"exchange rows, then exchange columns", [](CTableCtrl& ctrl) { ctrl.exchangeRows(0, 2); },
         [](CTableCtrl& ctrl) {
             // `prepare` has already swapped rows 0 and 2, so the first row reads a2 b2 c2 d2 and
             // this step turns it into d2 b2 c2 a2. The undo may take back only the column swap,
             // not the row swap as well.
             ctrl.exchangeColumns(0, 3);
             return true;
         },
         nullptr,
         "cols 20v// 20v// 20v// 20v// rows 10/ 10/ 10/ cells d2 b2 c2 a2 d1 b1 c1 a1 d0 b0 c0 "
         "a0"},
    };
    for (const SOperationCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The control is shared by all cases, so each one starts from a fresh table of four
        // columns and three rows.
        show(makeTable(4, 3).get());
        if (test.prepare)
            test.prepare(*m_ctrl);
        // Taken after `prepare`, because its changes, even those in the history, must survive the
        // undo.
        const std::string before = describeTable(table());
        ASSERT_TRUE(test.step(*m_ctrl));
        // Taken before `between`, so the redo is judged against the state right after the step,
        // without the outside changes.
        const std::string after = describeTable(table());
        EXPECT_EQ(after, test.afterDo);
        if (test.between)
            test.between(*m_ctrl);
        m_ctrl->undo();
        EXPECT_EQ(describeTable(table()), before);
        m_ctrl->redo();
        EXPECT_EQ(describeTable(table()), after);
    }
}

TEST_F(TableOperationsTest, AnUndoOfDeletedColumnsBringsBackTheirFlagsIdsAndTexts) {
    show(makeTable(4, 1).get());
    m_ctrl->getColumnAt(1)->setName("B");
    m_ctrl->setColumnHiddenByTheme(2, true);
    m_ctrl->setColumnVisible(2, false);
    m_ctrl->getRowAt(0)->setContentId("row");
    const std::string before = describeTable(table());
    // Spelled out to prove that the description really shows the flags: "20ht" is column 2, 20 mm
    // wide, hidden and with its theme flag set. Otherwise the comparison after the undo could pass
    // with a flag lost.
    EXPECT_EQ(before, "cols 20v// 20v/B/ 20ht// 20v// rows 10/row cells a0 b0 c0 d0");
    ASSERT_TRUE(m_ctrl->deleteColumns(1, 2));
    m_ctrl->undo();
    EXPECT_EQ(describeTable(table()), before);
}

TEST_F(TableOperationsTest, ACellOperationWithANonCellChangesNothingAndRecordsNothing) {
    show(makeTable(2, 2).get());
    const std::string before = describeTable(table());
    auto clear = peru::newObject<COperationGraphicTableCellClear>("Clear cells");
    clear->addObject(m_ctrl->getCellAt(0, 0).get());
    // The row comes second, after a valid cell. If the operation checked each object only when its
    // turn came, "a0" would be gone by the time the cast failed.
    clear->addObject(m_ctrl->getRowAt(1).get());
    EXPECT_THROW(m_ctrl->executeOperation(clear.get()), peru::CCastError);
    EXPECT_EQ(describeTable(table()), before);
    EXPECT_EQ(m_ctrl->getUndoOperation(), nullptr);
}

TEST_F(TableOperationsTest, AFailedStructuralStepLeavesTableCurrentCellAndSelection) {
    show(makeTable(3, 3).get());
    // The current cell and the selected row are in different places, so a loss of either shows up
    // by itself.
    m_ctrl->setCurrentCellAt(2, 2);
    m_ctrl->selectRow(1, true);
    const std::string before = describeTable(table());
    // The first call reaches past the three columns and the second starts before the first row.
    // Both must be refused whole, without deleting the part that does exist.
    EXPECT_FALSE(m_ctrl->deleteColumns(2, 5));
    EXPECT_FALSE(m_ctrl->deleteRows(-1, 1));
    EXPECT_EQ(describeTable(table()), before);
    EXPECT_EQ(m_ctrl->getCurrentColumn(), 2);
    EXPECT_EQ(m_ctrl->getCurrentRow(), 2);
    EXPECT_TRUE(m_ctrl->isCellSelected(0, 1));
    EXPECT_TRUE(m_ctrl->isCellSelected(2, 1));
    EXPECT_EQ(m_ctrl->getUndoOperation(), nullptr);

    COperationTableCtrl unknown(m_ctrl, "unknown");
    // An operation of a kind that doOperation does not carry out. It is run directly and not
    // through the history, and has to report failure without touching the table.
    unknown.setKindForTesting(6);
    EXPECT_FALSE(unknown.doOperation());
    EXPECT_EQ(describeTable(table()), before);
}

TEST_F(TableOperationsTest, CellStepsUndoAcrossAStructuralUndoThatRebuiltTheTable) {
    show(makeTable(3, 2).get());
    const std::string before = describeTable(table());
    // The bold cells are on both sides of column 1, so the later delete and its undo affect the
    // columns around them: "a0" is in column 0 and "c1" in column 2.
    ASSERT_TRUE(makeBold(*m_ctrl, {{0, 0}, {2, 1}}));
    const std::string bold = describeTable(table());
    ASSERT_TRUE(m_ctrl->deleteColumns(1, 1));
    m_ctrl->undo();
    EXPECT_EQ(describeTable(table()), bold);
    // The first undo put the deleted column back; this one takes off the bold set before the
    // delete. It has to reach the cells now in the table, since changing cell objects from before
    // the rebuild would leave the table bold.
    m_ctrl->undo();
    EXPECT_EQ(describeTable(table()), before);
    // The redo must find the rebuilt cells as well, and make the same two bold again.
    m_ctrl->redo();
    EXPECT_EQ(describeTable(table()), bold);
}

}  // namespace
}  // namespace graphics::components::test
