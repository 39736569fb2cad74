// The table control driven by the toolkit's own mouse and key events:
// corner, header, cell and Ctrl clicks, drag selection, the column border
// cursors and column resizing, keys that move the current cell or open the
// text dialog, and hit positions after structural changes, undo and redo.
#include <cmath>
#include <functional>

#include <wx/app.h>

#include "graphics/components/edit_text_dialog.h"
#include "graphics/components/operation.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/table_fixture.h"
#include "graphics/skin_manager.h"

namespace graphics::components::test {
namespace {

// Cursor numbers as the skin manager's getCursor takes them; cursorIs compares the control's
// cursor with the one behind a number.
constexpr int kHandCursor = 6;
constexpr int kResizeCursor = 21;

/// Runs `answer` on the text dialog once its modal run has started.
void whenTextDialogRuns(std::function<void(CEditTextDialog&)> answer) {
    // Queue this before sending the event that opens the dialog: that event does not return until
    // the modal run ends, so the answer has to come from the dialog's own event loop.
    wxTheApp->CallAfter([answer] {
        // The cast passes over other windows such as the fixture's frame, and IsModal passes over
        // a dialog that is built but not yet running, on which EndModal could not be called.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CEditTextDialog*>(window);
                dialog && dialog->IsModal()) {
                answer(*dialog);
                // One call answers one dialog. A test that opens a second dialog has to queue a
                // second answer.
                return;
            }
        // No running dialog was found, so the search queues itself again for a later pass of the
        // event loop.
        whenTextDialogRuns(answer);
    });
}

class TableCtrlTest : public CTableCtrlTest {
protected:
    void SetUp() override {
        // The base class creates m_ctrl, which show needs. The table then covers 10 to 70 mm
        // across and 10 to 40 mm down, with cell (0, 0) as the current one.
        CTableCtrlTest::SetUp();
        show(makeTable(3, 3).get());
    }

    wxPoint windowPoint(const SPoint& document) {
        const SPoint p = m_ctrl->documentToWindow(document);
        // The casts drop the fraction of a pixel, so a point at 75.6 becomes 75. Tests that depend
        // on the exact place of an edge use exactEdgeAfter instead.
        return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    wxPoint cellCentre(int column, int row) {
        const SRect rect = m_ctrl->getCellRect(*m_ctrl->getCellAt(column, row));
        return windowPoint(rect.getCenter());
    }
    /// Window x of the right edge of the first `columns` columns' widths.
    double exactEdgeAfter(int columns) {
        // Hidden columns add nothing, as they take no room in the window. With three columns of 20
        // mm starting at 10 mm, two columns give 50 mm, or 30 mm once one of those two is hidden.
        double x = m_ctrl->getTable()->getTopLeft().x;
        for (int c = 0; c < columns; ++c)
            if (m_ctrl->getColumnAt(c)->isVisible())
                x += m_ctrl->getColumnAt(c)->getWidth();
        return m_ctrl->documentToWindow(SPoint(x, 0)).x;
    }
    // The whole pixel just left of the edge, or on it. It is less than one pixel off, well within
    // the reach of the border.
    int edgeAfter(int columns) { return static_cast<int>(exactEdgeAfter(columns)); }
    // Sends one event straight to the control's handlers, which have run when this returns, so a
    // test can check the result on the next line. A button press sets the left button flag by
    // itself; a motion event counts as a drag only when `left` is passed.
    void mouse(wxEventType type, const wxPoint& at, bool control = false, bool left = false) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_controlDown = control;
        event.m_leftDown = left || type == wxEVT_LEFT_DOWN;
        event.SetEventObject(m_ctrl);
        m_ctrl->GetEventHandler()->ProcessEvent(event);
    }
    void click(const wxPoint& at, bool control = false) {
        mouse(wxEVT_LEFT_DOWN, at, control);
        mouse(wxEVT_LEFT_UP, at, control);
    }
    void key(int code, bool shift = false) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.m_shiftDown = shift;
        event.SetEventObject(m_ctrl);
        m_ctrl->GetEventHandler()->ProcessEvent(event);
    }
    // Asks about each cell in turn instead of reading a selection rectangle, so separate cells
    // picked with Ctrl are counted too. Cells of hidden columns are asked as well.
    int selectedCount() {
        int count = 0;
        for (int r = 0; r < m_ctrl->getRowCount(); ++r)
            for (int c = 0; c < m_ctrl->getColumnCount(); ++c)
                count += m_ctrl->isCellSelected(c, r) ? 1 : 0;
        return count;
    }
    bool cursorIs(int stock) {
        // IsSameAs compares the shared data behind the two objects, not their pictures, so this
        // holds only if the control set the skin manager's own cursor.
        return m_ctrl->GetCursor().IsSameAs(getSkinManager()->getCursor(stock));
    }
    // Column in x and row in y, so one comparison checks both and a failure shows both.
    wxPoint current() const { return wxPoint(m_ctrl->getCurrentColumn(), m_ctrl->getCurrentRow()); }
};

TEST_F(TableCtrlTest, TheCornerTogglesEveryCellByTheCurrentCell) {
    // The current cell (0, 0) decides what the click does: it is unselected at first, so all 3 x 3
    // cells become selected, and selected the second time, so all are cleared.
    click(wxPoint(5, 5));
    EXPECT_EQ(selectedCount(), 9);
    click(wxPoint(5, 5));
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(TableCtrlTest, CtrlClickAddsWithoutMovingAndAPlainClickClearsAndMoves) {
    click(cellCentre(1, 1), true);
    click(cellCentre(2, 2), true);
    EXPECT_EQ(selectedCount(), 2);
    EXPECT_EQ(current(), wxPoint(0, 0));
    click(cellCentre(2, 1));
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_EQ(current(), wxPoint(2, 1));
}

TEST_F(TableCtrlTest, HeaderClicksSelectWholeColumnsAndRows) {
    // Halfway between the two edges of column 1 is beyond the reach of either border, so the press
    // selects the column and does not start a resize.
    click(wxPoint((edgeAfter(1) + edgeAfter(2)) / 2, 10));
    EXPECT_EQ(selectedCount(), 3);
    EXPECT_TRUE(m_ctrl->isCellSelected(1, 2));
    click(wxPoint(10, cellCentre(0, 2).y));
    // The row replaces the column. Had the selections been added up, the count would be 5, with
    // the cell (1, 2) shared by both.
    EXPECT_EQ(selectedCount(), 3);
    EXPECT_TRUE(m_ctrl->isCellSelected(0, 2) && m_ctrl->isCellSelected(2, 2));
}

TEST_F(TableCtrlTest, DraggingSelectsTheRectangleAndShrinksBack) {
    mouse(wxEVT_LEFT_DOWN, cellCentre(0, 0));
    mouse(wxEVT_MOTION, cellCentre(2, 2), false, true);
    EXPECT_EQ(selectedCount(), 9);
    // The block is worked out anew from the pressed cell (0, 0) at each motion. Going back to (1,
    // 1) leaves 2 x 2 cells and has to release those the larger block had taken, such as (2, 0).
    mouse(wxEVT_MOTION, cellCentre(1, 1), false, true);
    EXPECT_EQ(selectedCount(), 4);
    EXPECT_FALSE(m_ctrl->isCellSelected(2, 0));
    EXPECT_EQ(current(), wxPoint(0, 0));
    mouse(wxEVT_LEFT_UP, cellCentre(1, 1));
    // Without the button held nothing is selected by moving.
    mouse(wxEVT_MOTION, cellCentre(2, 2));
    EXPECT_EQ(selectedCount(), 4);
}

TEST_F(TableCtrlTest, TheBorderCursorReachesThreePixelsAndTheHandFour) {
    // The edge lies between pixels: 3 whole pixels off on either side is
    // less than 4 away, 4 whole pixels off is not.
    const double edge = exactEdgeAfter(1);
    // For an edge at 113.4 the four positions are 117 and 110, which are 3.6 and 3.4 away, then
    // 118 and 109, which are 4.6 and 4.4 away.
    mouse(wxEVT_MOTION, wxPoint(int(std::ceil(edge)) + 3, 10));
    EXPECT_TRUE(cursorIs(kResizeCursor));
    mouse(wxEVT_MOTION, wxPoint(int(std::floor(edge)) - 3, 10));
    EXPECT_TRUE(cursorIs(kResizeCursor));
    mouse(wxEVT_MOTION, wxPoint(int(std::ceil(edge)) + 4, 10));
    EXPECT_TRUE(cursorIs(kHandCursor));
    mouse(wxEVT_MOTION, wxPoint(int(std::floor(edge)) - 4, 10));
    EXPECT_TRUE(cursorIs(kHandCursor));
    mouse(wxEVT_MOTION, wxPoint(10, cellCentre(0, 1).y));
    EXPECT_TRUE(cursorIs(kHandCursor));
}

TEST_F(TableCtrlTest, AResizeTakesWholeMillimetresAndIgnoresReleasesLeftOfTheColumn) {
    const double left = m_ctrl->getTable()->getTopLeft().x;
    auto resizeTo = [&](double x) {
        // The edge is looked up again for each drag, because the previous one may have moved it.
        // State 1 confirms that the press took hold of the border and did not select the column.
        mouse(wxEVT_LEFT_DOWN, wxPoint(edgeAfter(1), 10));
        EXPECT_EQ(m_ctrl->getDragStateForTesting(), 1);
        const wxPoint release = windowPoint(SPoint(x, 0));
        mouse(wxEVT_MOTION, wxPoint(release.x, 10), false, true);
        EXPECT_EQ(m_ctrl->getResizeXForTesting(), release.x);
        mouse(wxEVT_LEFT_UP, wxPoint(release.x, 10));
        EXPECT_EQ(m_ctrl->getDragStateForTesting(), 0);
        return m_ctrl->getColumnAt(0)->getWidth();
    };
    // The width is cut to whole millimetres, not rounded: 12.9 gives 12. A release left of the
    // column keeps the 12 it had, while 0.6 is still inside the column and gives a width of 0.
    EXPECT_EQ(resizeTo(left + 12.9), 12);
    EXPECT_EQ(resizeTo(left - 3), 12);
    EXPECT_EQ(resizeTo(left + 0.6), 0);
    // The zero-width column keeps its border, which still resizes it.
    EXPECT_EQ(resizeTo(left + 30.2), 30);
    EXPECT_EQ(m_ctrl->getUndoOperation()->getName(), "Resize column");
}

TEST_F(TableCtrlTest, TabAndShiftTabStopAtTheEndsAndSkipInvisibleColumns) {
    m_ctrl->setColumnVisible(1, false);
    m_ctrl->refreshLayout();
    std::vector<wxPoint> visited;
    for (int i = 0; i < 6; ++i) {
        key(WXK_TAB);
        visited.push_back(current());
    }
    // Five presses visit the remaining cells row by row, with column 1 left out, and the sixth
    // finds no next cell and stays at (2, 2).
    EXPECT_EQ(visited, (std::vector<wxPoint>{{2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}, {2, 2}}));
    // The arrows skip the hidden column too: Left goes from (2, 2) to (0, 2), Up to (0, 1) and
    // Right to (2, 1).
    key(WXK_LEFT);
    EXPECT_EQ(current(), wxPoint(0, 2));
    key(WXK_UP);
    key(WXK_RIGHT);
    EXPECT_EQ(current(), wxPoint(2, 1));
    m_ctrl->setCurrentCellAt(0, 0);
    // At the first cell none of the three keys has anywhere to go, so the position must hold after
    // all of them.
    key(WXK_TAB, true);
    key(WXK_UP);
    key(WXK_LEFT);
    EXPECT_EQ(current(), wxPoint(0, 0));
    m_ctrl->setCurrentCellAt(2, 1);
    // Backwards from (2, 1) the hidden column is skipped to (0, 1), and the next press wraps to
    // the last column of the row above.
    key(WXK_TAB, true);
    EXPECT_EQ(current(), wxPoint(0, 1));
    key(WXK_TAB, true);
    EXPECT_EQ(current(), wxPoint(2, 0));
}

TEST_F(TableCtrlTest, EnterOpensTheTextDialogOverTheCellAndMovesOnWhenConfirmed) {
    m_ctrl->setCurrentCellAt(1, 0);
    whenTextDialogRuns([](CEditTextDialog& dialog) {
        EXPECT_EQ(dialog.getTextField()->GetValue(), "b0");
        EXPECT_EQ(dialog.getPreview(), nullptr);
        EXPECT_GE(dialog.getTextField()->GetSize().x, 450);
        dialog.getTextField()->SetValue("changed");
        dialog.EndModal(wxID_OK);
    });
    key(WXK_RETURN);
    // OK moves the current cell one to the right, from (1, 0) to (2, 0). The cancelled run below
    // leaves both the position and the text "c0" alone.
    EXPECT_EQ(current(), wxPoint(2, 0));
    EXPECT_EQ(cellText(*m_ctrl->getCellAt(1, 0)), "changed");
    EXPECT_EQ(m_ctrl->getUndoOperation()->getName(), "Change text");

    whenTextDialogRuns([](CEditTextDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
    key(WXK_RETURN);
    EXPECT_EQ(current(), wxPoint(2, 0));
    EXPECT_EQ(cellText(*m_ctrl->getCellAt(2, 0)), "c0");
}

TEST_F(TableCtrlTest, TypingALetterOpensTheDialogWithThatKey) {
    m_ctrl->setCurrentCellAt(0, 1);
    wxString seen;
    // Capturing `seen` by reference works because the dialog opens and closes within ProcessEvent,
    // while the variable is still alive.
    whenTextDialogRuns([&seen](CEditTextDialog& dialog) {
        seen = dialog.getTextField()->GetValue();
        dialog.EndModal(wxID_OK);
    });
    // Built by hand because key() sends a key-down event, while typed text arrives as a character
    // event.
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = 'a';
    typed.m_uniChar = 'a';
    typed.SetId(m_ctrl->GetId());
    typed.SetEventObject(m_ctrl);
    m_ctrl->GetEventHandler()->ProcessEvent(typed);
    // The typed letter goes in front of the cell's text: "a" and "a1" make "aa1". Unlike Enter,
    // confirming this dialog leaves the current cell where it was.
    EXPECT_EQ(seen, "aa1");
    EXPECT_EQ(cellText(*m_ctrl->getCellAt(0, 1)), "aa1");
    EXPECT_EQ(current(), wxPoint(0, 1));
}

TEST_F(TableCtrlTest, DeletingTheLastColumnsMovesTheCurrentCellIntoTheTable) {
    m_ctrl->setCurrentCellAt(2, 1);
    ASSERT_TRUE(m_ctrl->deleteColumns(1, 2));
    // Only column 0 is left, so the column drops from 2 to 0 and the row stays 1. The undo brings
    // the columns back but does not return the current cell to column 2.
    EXPECT_EQ(current(), wxPoint(0, 1));
    m_ctrl->undo();
    EXPECT_EQ(m_ctrl->getColumnCount(), 3);
    EXPECT_EQ(current(), wxPoint(0, 1));
}

TEST_F(TableCtrlTest, AfterEveryChangeUndoAndRedoClicksHitTheNewPositions) {
    // Each step works on the table the previous one left, so the order matters. The column count
    // runs 3, then 4 from the insert up to the redo, 2 after the delete and 4 from its undo on.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"insert", [&] { m_ctrl->insertColumns(0, 1); }},
        {"resize", [&] { m_ctrl->resizeColumn(0, 35); }},
        {"undo", [&] { m_ctrl->undo(); }},
        {"redo", [&] { m_ctrl->redo(); }},
        {"delete", [&] { m_ctrl->deleteColumns(1, 2); }},
        {"undo again", [&] { m_ctrl->undo(); }},
        {"exchange", [&] { m_ctrl->exchangeColumns(0, 1); }},
        {"insert row", [&] { m_ctrl->insertRows(0, 1); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        for (int c = 0; c < m_ctrl->getColumnCount(); ++c) {
            // A border belongs to the column on its left. The edges are computed from the current
            // widths, so a control still using positions from before the step would miss them.
            EXPECT_EQ(m_ctrl->columnBorderAt(edgeAfter(c + 1)), c);
            click(wxPoint((edgeAfter(c) + edgeAfter(c + 1)) / 2, 10));
            EXPECT_TRUE(m_ctrl->isCellSelected(c, m_ctrl->getRowCount() - 1));
            // The count shows that each header click replaced the selection of the one before; the
            // last row's cell shows that the column is selected to its end.
            EXPECT_EQ(selectedCount(), m_ctrl->getRowCount());
        }
        const int lastRow = m_ctrl->getRowCount() - 1;
        click(wxPoint(10, cellCentre(0, lastRow).y));
        EXPECT_TRUE(m_ctrl->isCellSelected(0, lastRow));
        EXPECT_EQ(selectedCount(), m_ctrl->getColumnCount());
    }
}

TEST_F(TableCtrlTest, ATableWithoutRowsHasNoCurrentCellAndIgnoresKeysAndClicks) {
    auto empty = makeTable(2, 0);
    show(empty.get());
    EXPECT_EQ(m_ctrl->getCurrentCell(), nullptr);
    key(WXK_TAB);
    // No answer is queued for Enter, so a dialog opened here would hold the test in its modal run.
    key(WXK_RETURN);
    key(WXK_DOWN);
    click(wxPoint(5, 5));
    click(wxPoint(300, 300));
    click(wxPoint(edgeAfter(1) + 10, 10));
    EXPECT_EQ(m_ctrl->getCurrentCell(), nullptr);
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(TableCtrlTest, ClicksOutsideTheTableChangeNothingButTheSelection) {
    m_ctrl->setCurrentCellAt(1, 1);
    click(cellCentre(0, 0), true);
    // This point is near the far corner of the 600 x 400 client area, beyond the table's cells.
    // With Ctrl the click keeps the one selected cell; without it the selection is cleared.
    // Neither moves the current cell.
    click(wxPoint(590, 390), true);
    EXPECT_EQ(current(), wxPoint(1, 1));
    EXPECT_EQ(selectedCount(), 1);
    click(wxPoint(590, 390));
    EXPECT_EQ(current(), wxPoint(1, 1));
    EXPECT_EQ(selectedCount(), 0);
}

}  // namespace
}  // namespace graphics::components::test
