// The table dialog run modally and driven from inside its loop: the frame's
// width from the table's, structural commands on the selection's bounds and
// their refusals, Bold by the first cell with text, the column list's
// refusal, the Undo label, content ids with Cancel, and what OK and Cancel
// leave in the editor's element.
#include "graphics/components/edit_table_dialog.h"

#include <functional>

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/menu.h>

#include "graphics/components/dialog_expectations.h"
#include "graphics/components/table_fixture.h"
#include "graphics/graphic_container.h"

namespace graphics::components::test {
namespace {

// Creates a new dialog for each run and keeps the last one alive afterwards, so a test can still
// look at its menus and windows once the modal loop has ended.
class EditTableDialogTest : public lumi_test::CGuiTest {
protected:
    void TearDown() override {
        if (m_dialog)
            m_dialog->Destroy();
        peru::testing::drainMainLoop();
    }
    /// Runs the dialog on `table` in `mode`; `during` acts inside the run,
    /// which then ends with Cancel unless `during` ended it.
    bool run(CGraphicTable* table, std::function<void(CEditTableDialog&)> during, int mode = 0) {
        // The dialog of an earlier run goes first, because m_dialog is the one pointer through
        // which it can be destroyed.
        if (m_dialog)
            m_dialog->Destroy();
        m_dialog = new CEditTableDialog(false, nullptr);
        // The table is put into a document of its own, which this local holds until the modal run
        // is over.
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        document->add(table);
        m_dialog->setTable(document.get(), table);
        // Has to be queued before editTable, which blocks in its modal loop; that loop then
        // dispatches the call. The function is captured by copy, while the test's locals it refers
        // to stay valid because run returns after the loop.
        wxTheApp->CallAfter([this, during] {
            during(*m_dialog);
            // A command such as kIdTableOk may have ended the run already, and its result must not
            // be replaced by Cancel.
            if (m_dialog->IsModal() && !m_dialog->getModalData()->isEnded())
                m_dialog->EndModal(wxID_CANCEL);
        });
        return m_dialog->editTable(mode, table);
    }
    // Sends a menu command straight to the dialog and handles it before returning. Whether the
    // menu item is enabled is not looked at on this way, so a refusal has to come from the
    // command's handler.
    static void command(CEditTableDialog& dialog, int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // Check changes the box without an event, so the event follows by hand. As with a real click,
    // the list already shows the new state when the handler runs, and a refusal has to set the box
    // back.
    static void toggleColumn(CEditTableDialog& dialog, int item, bool on) {
        wxCheckListBox* list = dialog.getColumnList();
        list->Check(item, on);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, list->GetId());
        event.SetInt(item);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
    // The expected strings read like this: a column is its width with v for visible, a row is its
    // height, and a cell is its text, where b0 is the second column of the first row. A dash is an
    // empty cell, a star marks bold, and content ids follow the # of a cell or the last slash of a
    // column or row.
    static std::string texts(CEditTableDialog& dialog) {
        return describeTable(*dialog.getTableCtrl()->getTable());
    }

    CEditTableDialog* m_dialog = nullptr;
};

TEST_F(EditTableDialogTest, TheFrameGrowsWithTheTableWithin600To1024Pixels) {
    wxFrame probe(nullptr, wxID_ANY, "ppi");
    // Pixels per millimetre, from the screen's pixels per inch and 25.4 mm to the inch.
    const double ppmm = wxClientDC(&probe).GetPPI().x / 25.4;
    // 100 mm asks for less than the tool bar needs, which the toolkit then
    // gives; 160 mm gets what it asks for; 320 mm stops at 1024.
    for (int columns : {5, 8, 16}) {
        SCOPED_TRACE(columns);
        int frameWidth = 0, ctrlWidth = 0;
        // The temporary smart pointer lives until the end of the whole statement, so the table
        // outlasts the run although a raw pointer is passed. The sizes are read inside the run,
        // while the dialog is laid out.
        run(makeTable(columns, 2).get(), [&](CEditTableDialog& dialog) {
            frameWidth = dialog.GetSize().x;
            ctrlWidth = dialog.getTableCtrl()->GetSize().x;
        });
        // Each column is 20 mm wide, and 80 pixels come on top. At 96 pixels per inch, 8 columns
        // give 604.7 + 80, cut to 684, while 16 columns would ask for 1289 and meet the limit.
        const int wanted = static_cast<int>(ppmm * 20 * columns + 80);
        EXPECT_GE(frameWidth, 600);
        EXPECT_LE(frameWidth, 1024);
        if (columns == 5) {
            EXPECT_GE(ctrlWidth, wanted);
        }
        if (columns == 8) {
            EXPECT_NEAR(ctrlWidth, wanted, 1);
        }
        if (columns == 16) {
            EXPECT_EQ(frameWidth, 1024);
        }
    }
    EXPECT_EQ(m_dialog->FindWindow(kIdTableHelp), nullptr);
}

TEST_F(EditTableDialogTest, DeleteColumnsTakesTheBoundsOrTheCurrentColumnAndKeepsOne) {
    run(makeTable(3, 1).get(), [](CEditTableDialog& dialog) {
        // No cell is selected, so the command falls back to the current column, b. Arguments are
        // column first, then row.
        dialog.getTableCtrl()->setCurrentCellAt(1, 0);
        command(dialog, kIdTableDeleteCols);
        EXPECT_EQ(texts(dialog), "cols 20v// 20v// rows 10/ cells a0 c0");
        EXPECT_EQ(dialog.getColumnList()->GetCount(), 2u);
    });
    run(makeTable(5, 3).get(), [](CEditTableDialog& dialog) {
        // The selected cells b0 and d2 span columns 1 to 3, so c goes as well although none of its
        // cells is selected; a and e remain.
        dialog.getTableCtrl()->getCellAt(1, 0)->setSelected(true);
        dialog.getTableCtrl()->getCellAt(3, 2)->setSelected(true);
        command(dialog, kIdTableDeleteCols);
        EXPECT_EQ(texts(dialog), "cols 20v// 20v// rows 10/ 10/ 10/ cells a0 e0 a1 e1 a2 e2");
    });
    wxString message;
    run(makeTable(1, 2).get(), [&](CEditTableDialog& dialog) {
        // The message box opens inside the dialog's own loop and is answered by the expectation,
        // which hands its text to the test.
        wxTEST_DIALOG(command(dialog, kIdTableDeleteCols), CExpectMessage(message));
        EXPECT_EQ(dialog.getTableCtrl()->getColumnCount(), 1);
    });
    EXPECT_EQ(message, "You need to have minimum 1 column.");
    // The variable still holds the column message here, but the row message has other words, so a
    // missing refusal would be noticed.
    run(makeTable(2, 1).get(), [&](CEditTableDialog& dialog) {
        wxTEST_DIALOG(command(dialog, kIdTableDeleteRows), CExpectMessage(message));
        EXPECT_EQ(dialog.getTableCtrl()->getRowCount(), 1);
    });
    EXPECT_EQ(message, "You need to have at least one row.");
}

TEST_F(EditTableDialogTest, AddRowAppendsAndInsertRowGoesBeforeTheTopmostSelectedRow) {
    run(makeTable(3, 3).get(), [](CEditTableDialog& dialog) {
        CTableCtrl& ctrl = *dialog.getTableCtrl();
        // The current row is 1, yet the new row must come last, at index 3, and take the current
        // position at its first column.
        ctrl.setCurrentCellAt(2, 1);
        command(dialog, kIdTableAddRow);
        EXPECT_EQ(ctrl.getRowCount(), 4);
        EXPECT_EQ(ctrl.getCurrentPosition().x, 0);
        EXPECT_EQ(ctrl.getCurrentPosition().y, 3);
        EXPECT_EQ(cellText(*ctrl.getCellAt(0, 2)), "a2");

        // The lower cell is selected first to show that the order does not matter. Rows 1 and 2
        // are selected, so the new row takes index 1 and the old row 1 moves to index 2,
        // regardless of the current row being 3.
        ctrl.getCellAt(2, 2)->setSelected(true);
        ctrl.getCellAt(1, 1)->setSelected(true);
        command(dialog, kIdTableInsertRow);
        EXPECT_EQ(ctrl.getRowCount(), 5);
        EXPECT_EQ(cellText(*ctrl.getCellAt(0, 0)), "a0");
        EXPECT_EQ(cellText(*ctrl.getCellAt(0, 2)), "a1");
        EXPECT_EQ(ctrl.getCellAt(0, 1)->getText()->GetText(), "");
    });
}

TEST_F(EditTableDialogTest, BoldFollowsTheFirstSelectedCellWithTextAndUndoNamesTheStep) {
    auto table = makeTable(3, 1);
    // With a0 empty, b0 is the first selected cell that has text, and it is made bold below. Had
    // the empty cell decided, the first Bold command would switch bold on.
    table->getCellAt(0, 0)->clearText();
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    table->getCellAt(1, 0)->getText()->SetStyle(wxRichTextRange(0, 2), bold);
    run(table.get(), [](CEditTableDialog& dialog) {
        CTableCtrl& ctrl = *dialog.getTableCtrl();
        const std::string before = texts(dialog);
        ctrl.selectRow(0, true);
        // b0 is bold, so the command takes bold away from the whole selection; the second one
        // finds b0 regular and makes b0 and c0 bold.
        command(dialog, kIdTableBold);
        EXPECT_EQ(texts(dialog), "cols 20v// 20v// 20v// rows 10/ cells - b0 c0");
        // Menu labels and states are refreshed by update events, which normally come in idle time.
        // This callback does not go back to the loop, so they are forced here and again after the
        // undo steps.
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(dialog.GetMenuBar()->FindItem(kIdTableUndo)->GetItemLabel(),
                  "Undo: Change style\tCtrl+Z");
        EXPECT_EQ(dialog.GetMenuBar()->FindItem(kIdTableRedo)->GetItemLabel(), "Redo\tCtrl+Y");
        command(dialog, kIdTableBold);
        EXPECT_EQ(texts(dialog), "cols 20v// 20v// 20v// rows 10/ cells - b0* c0*");
        // Each Bold command is one step, so two undos lead back to the start, leave nothing to
        // undo and offer the first step for redo.
        command(dialog, kIdTableUndo);
        command(dialog, kIdTableUndo);
        EXPECT_EQ(texts(dialog), before);
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(dialog.GetMenuBar()->FindItem(kIdTableUndo)->IsEnabled());
        EXPECT_EQ(dialog.GetMenuBar()->FindItem(kIdTableRedo)->GetItemLabel(),
                  "Redo: Change style\tCtrl+Y");
    });
}

TEST_F(EditTableDialogTest, HidingTheLastVisibleColumnIsRefusedAndTheListRestored) {
    wxString message;
    run(makeTable(2, 2).get(), [&](CEditTableDialog& dialog) {
        CTableCtrl& ctrl = *dialog.getTableCtrl();
        toggleColumn(dialog, 0, false);
        EXPECT_FALSE(ctrl.getColumnAt(0)->isVisible());
        EXPECT_EQ(ctrl.getCurrentColumn(), 1);
        // The box of column 1 is already cleared when the handler refuses, so it must be ticked
        // again, while column 0 stays unticked because it really is hidden.
        wxTEST_DIALOG(toggleColumn(dialog, 1, false), CExpectMessage(message));
        EXPECT_TRUE(ctrl.getColumnAt(1)->isVisible());
        EXPECT_TRUE(dialog.getColumnList()->IsChecked(1));
        EXPECT_FALSE(dialog.getColumnList()->IsChecked(0));
    });
    EXPECT_EQ(message, "You need to have minimum 1 column visible.");

    // The second refusal has the same text, so the old one is cleared to prove that a new message
    // came.
    message.clear();
    run(
        makeTable(2, 2).get(),
        [&](CEditTableDialog& dialog) {
            CTableCtrl& ctrl = *dialog.getTableCtrl();
            // In mode 1 a tick has the opposite meaning: it hides the column by theme. Ticking the
            // other column as well would leave none visible, so that tick is refused and taken
            // back.
            toggleColumn(dialog, 1, true);
            EXPECT_TRUE(ctrl.getColumnAt(1)->isHiddenByTheme());
            EXPECT_FALSE(ctrl.getColumnAt(1)->isVisible());
            wxTEST_DIALOG(toggleColumn(dialog, 0, true), CExpectMessage(message));
            EXPECT_FALSE(dialog.getColumnList()->IsChecked(0));
            EXPECT_TRUE(ctrl.getColumnAt(0)->isVisible());
        },
        1);
    EXPECT_EQ(message, "You need to have minimum 1 column visible.");
}

TEST_F(EditTableDialogTest, ContentIdsKeepTheirValuesOnCancelAndClearOnAnEmptyAnswer) {
    run(
        makeTable(3, 2).get(),
        [](CEditTableDialog& dialog) {
            CTableCtrl& ctrl = *dialog.getTableCtrl();
            // The selected cells a0 and b1 lie on a diagonal, and their bounds take in b0 and a1
            // too. The ids therefore go to four cells, two columns and both rows, and column c
            // gets none.
            ctrl.getCellAt(0, 0)->setSelected(true);
            ctrl.getCellAt(1, 1)->setSelected(true);
            wxTEST_DIALOG(command(dialog, kIdTableCellContentId), CExpectTextEntry("cell"));
            wxTEST_DIALOG(command(dialog, kIdTableColContentId), CExpectTextEntry("col"));
            wxTEST_DIALOG(command(dialog, kIdTableRowContentId), CExpectTextEntry("row"));
            const std::string named = texts(dialog);
            EXPECT_EQ(named,
                      "cols 20v//col 20v//col 20v// rows 10/row 10/row cells a0#cell b0#cell c0 "
                      "a1#cell b1#cell c1");
            // The column list names a column by its content id once it has one.
            EXPECT_EQ(dialog.getColumnList()->GetString(0), "col");
            // Cancelling must differ from answering with an empty text, which the dialog takes as
            // an order to remove the id.
            for (int id : {kIdTableCellContentId, kIdTableColContentId, kIdTableRowContentId})
                wxTEST_DIALOG(command(dialog, id), CExpectTextEntry::cancelled());
            EXPECT_EQ(texts(dialog), named);
            // The empty answer clears the ids of the cells in the bounds; those of columns and
            // rows are separate and stay.
            wxTEST_DIALOG(command(dialog, kIdTableCellContentId), CExpectTextEntry(""));
            EXPECT_EQ(texts(dialog),
                      "cols 20v//col 20v//col 20v// rows 10/row 10/row cells a0 b0 c0 a1 b1 c1");
            // None of these went through the history.
            EXPECT_EQ(ctrl.getUndoOperation(), nullptr);
        },
        1);
    // The content id commands are in the menu in mode 1; the next test finds them absent in mode
    // 0.
    EXPECT_NE(m_dialog->GetMenuBar()->FindItem(kIdTableCellContentId), nullptr);
}

TEST_F(EditTableDialogTest, OkWritesTheCopyBackAndCancelLeavesTheElement) {
    auto table = makeTable(3, 2);
    const std::string before = describeTable(*table);
    EXPECT_FALSE(run(table.get(), [](CEditTableDialog& dialog) {
        // Deletes a column and then cancels, which leaves the caller's table as it was because the
        // edit was made on a copy.
        command(dialog, kIdTableDeleteCols);
        command(dialog, wxID_CANCEL);
    }));
    EXPECT_EQ(describeTable(*table), before);
    EXPECT_EQ(m_dialog->GetMenuBar()->FindItem(kIdTableCellContentId), nullptr);
    EXPECT_TRUE(run(table.get(), [](CEditTableDialog& dialog) {
        command(dialog, kIdTableDeleteCols);
        command(dialog, kIdTableOk);
    }));
    EXPECT_EQ(describeTable(*table), "cols 20v// 20v// rows 10/ 10/ cells b0 c0 b1 c1");
    // The first column, 20 wide, is gone, but the table's left edge must not move with it.
    EXPECT_DOUBLE_EQ(table->getTopLeft().x, 10);
}

}  // namespace
}  // namespace graphics::components::test
