// The symbol picker shown and clicked: the two ranges, a click on a cell
// with the code and subset it shows, jumping to a subset, the Insert button
// and clicks past the last code.
#include "graphics/components/symbol_picker_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "graphics/components/symbol_list_ctrl.h"
#include "graphics/components/unicode_subsets.h"
#include "tlm_lang_manager/language_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

// The tests act on the dialog as a user would, but with events built by hand and passed straight
// to the handlers, so every effect is in place when the call returns. `clickAt` and `cellOf` turn
// a character code into a click on the grid. The grid belongs to the dialog, so its pointer is
// good only until the dialog is destroyed.
class SymbolPickerDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_dialog = new CSymbolPickerDialog(wxEmptyString, wxEmptyString, wxEmptyString, nullptr,
                                           wxID_ANY, "Symbols", wxDefaultPosition,
                                           wxSize(700, 300));
        m_dialog->Show();
        // Lets the pending size events run first, because the number of columns is read from the
        // grid afterwards.
        peru::testing::drainMainLoop();
        m_grid = m_dialog->getGridForTesting();
    }
    void TearDown() override {
        m_dialog->Destroy();
        // The dialog is deleted later from the event loop, so the loop is drained to keep it from
        // living on into the next test.
        peru::testing::drainMainLoop();
    }

    /// A left click at a point of the grid.
    void clickAt(const wxPoint& point) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(point);
        event.SetEventObject(m_grid);
        m_grid->GetEventHandler()->ProcessEvent(event);
    }
    /// The point of the cell of `code`, scrolled into view first.
    wxPoint cellOf(int code) {
        // Codes fill the grid row by row in cells 40 wide, and adding 20 aims inside the cell.
        // With 16 columns, for example, code 0x41 (65) is in row 4 and column 1, so x is 1 * 40 +
        // 20 = 60.
        const int columns = m_grid->getColumns();
        m_grid->ScrollToRow(static_cast<size_t>(code / columns));
        // Near the end of the list the wanted row cannot become the top one, so the row that
        // really is on top is read back and subtracted.
        const int row = code / columns - static_cast<int>(m_grid->GetVisibleRowsBegin());
        return wxPoint((code % columns) * 40 + 20, row * m_grid->getRowHeight() + 20);
    }
    // The button's state is refreshed by update events that normally come in idle time. Forcing
    // them now makes the answer match the current selection.
    bool insertEnabled() {
        m_dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_dialog->FindWindow(wxID_OK)->IsEnabled();
    }

    CSymbolPickerDialog* m_dialog = nullptr;
    CSymbolListCtrl* m_grid = nullptr;
};

TEST_F(SymbolPickerDialogTest, TheRangesShowAsciiOrTheWhole16BitRange) {
    EXPECT_TRUE(m_grid->isUnicode());
    EXPECT_EQ(m_grid->getLastCode(), 0xFFFF);
    wxComboBox* range = m_dialog->getRangeListForTesting();
    range->SetSelection(0);
    // `SetSelection` changes the box without sending an event, so the choice has to be announced
    // by hand.
    wxCommandEvent choose(wxEVT_COMBOBOX, range->GetId());
    range->GetEventHandler()->ProcessEvent(choose);
    EXPECT_EQ(m_grid->getFirstCode(), 0);
    EXPECT_EQ(m_grid->getLastCode(), 255);
    // This is 256 codes divided by the columns, rounded up: 16 columns give 255 / 16 + 1 = 16
    // rows, 15 columns give 18.
    EXPECT_EQ(m_grid->GetRowCount(), static_cast<size_t>(255 / m_grid->getColumns() + 1));
}

TEST_F(SymbolPickerDialogTest, ClickingOmegaShowsItsCodeAndSubset) {
    // The dialog was opened with an empty symbol, so there is nothing to insert until a cell is
    // clicked.
    EXPECT_FALSE(insertEnabled());
    clickAt(cellOf(0x3A9));
    EXPECT_EQ(m_grid->getSelection(), 0x3A9);
    EXPECT_EQ(m_dialog->getSymbol(), wxString(wxUniChar(0x3A9)));
    // 3 * 256 + 10 * 16 + 9 = 937.
    EXPECT_EQ(m_dialog->getCodeFieldForTesting()->GetValue(), "3A9 hex (937 dec)");
    EXPECT_EQ(m_dialog->getSubsetListForTesting()->GetStringSelection(), "Basic Greek");
    EXPECT_TRUE(insertEnabled());
}

TEST_F(SymbolPickerDialogTest, ChoosingASubsetScrollsItsFirstRowToTheTop) {
    clickAt(cellOf(0x41));
    wxComboBox* subsets = m_dialog->getSubsetListForTesting();
    subsets->SetStringSelection("Arrows");
    wxCommandEvent choose(wxEVT_COMBOBOX, subsets->GetId());
    subsets->GetEventHandler()->ProcessEvent(choose);
    // The top row is the one that contains 0x2190, the first arrow; with 16 columns that is 8592 /
    // 16 = row 537. The code need not be the first in its row.
    EXPECT_EQ(m_grid->GetVisibleRowsBegin(),
              static_cast<size_t>(0x2190 / m_grid->getColumns()));
    // Jumping only scrolls; the symbol picked before stays selected.
    EXPECT_EQ(m_grid->getSelection(), 0x41);
}

TEST_F(SymbolPickerDialogTest, ClicksPastTheLastCodeChangeNothing) {
    wxComboBox* range = m_dialog->getRangeListForTesting();
    range->SetSelection(0);
    wxCommandEvent choose(wxEVT_COMBOBOX, range->GetId());
    range->GetEventHandler()->ProcessEvent(choose);
    // Selects a known code first, so that an ignored click can be told from one that clears or
    // moves the selection.
    clickAt(cellOf(0x41));
    const int columns = m_grid->getColumns();
    const int lastRow = 255 / columns;
    m_grid->ScrollToRow(static_cast<size_t>(lastRow));
    const int visibleRow = lastRow - static_cast<int>(m_grid->GetVisibleRowsBegin());
    // The last cell of the last row lies past 255 unless 256 divides evenly.
    if (256 % columns != 0) {
        // With 15 columns, for example, row 17 begins at 255 and its last cell would be 269, a
        // place with no character.
        clickAt(wxPoint((columns - 1) * 40 + 20, visibleRow * m_grid->getRowHeight() + 20));
        EXPECT_EQ(m_grid->getSelection(), 0x41);
        EXPECT_EQ(m_dialog->getSymbol(), "A");
    }
}

// This test stands outside the fixture and must start the application itself. `ShowModal` does not
// return until the dialog closes, so the click on the cancel button is queued beforehand and runs
// inside the modal loop. The references captured by the lambda stay valid because the dialog
// outlives that loop.
TEST(SymbolPickerCloseTest, CloseAnswersCancelAndLeavesNoSymbol) {
    ASSERT_TRUE(lumi_test::startTestApp());
    CSymbolPickerDialog dialog(wxEmptyString, wxEmptyString, wxEmptyString, nullptr);
    wxTheApp->CallAfter([&] {
        wxWindow* close = dialog.FindWindow(wxID_CANCEL);
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(close);
        close->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.getSymbol(), "");
}

TEST_F(SymbolPickerDialogTest, AJapaneseInterfaceStartsAtHiraganaWithoutChangingTheSymbol) {
    const tlm_lang::CLanguageCode before = tlm_lang::getLanguageManager()->getCurrentLanguage();
    tlm_lang::getLanguageManager()->setCurrentLanguageID(
        tlm_lang::CLanguageCode(u"ja-JP", tlm_lang::CLanguageCode::byTag));
    const wxString subset = getStartUnicodeSubset();
    // The language is shared by the whole process, so it is put back before the first check.
    tlm_lang::getLanguageManager()->setCurrentLanguageID(before);
    EXPECT_EQ(subset, "Hiragana");
    EXPECT_EQ(getStartUnicodeSubset(), "");

    auto* dialog = new CSymbolPickerDialog("*", wxEmptyString, wxEmptyString, nullptr);
    // The subset is set before the dialog is shown. It moves the grid to 0x3040, the first code of
    // Hiragana, while the symbol stays "*", so the selected cell and the answer differ until the
    // user picks something.
    dialog->setUnicodeSubset(subset);
    dialog->Show();
    peru::testing::drainMainLoop();
    EXPECT_EQ(dialog->getSubsetListForTesting()->GetStringSelection(), "Hiragana");
    EXPECT_EQ(dialog->getGridForTesting()->getSelection(), 0x3040);
    EXPECT_EQ(dialog->getSymbol(), "*");
    dialog->Destroy();
}

TEST_F(SymbolPickerDialogTest, AFontTheSystemLacksStillShowsTheSymbols) {
    auto* dialog = new CSymbolPickerDialog("A", "No Such Font Face 1234", wxEmptyString, nullptr);
    dialog->Show();
    peru::testing::drainMainLoop();
    EXPECT_EQ(dialog->getFontListForTesting()->GetSelection(), 0);  // "(Normal text)"
    EXPECT_EQ(dialog->getCodeFieldForTesting()->GetValue(), "41 hex (65 dec)");
    // The requested name is handed back unchanged although the list falls back to its first entry,
    // so a text made with that font does not lose it by passing through the dialog.
    EXPECT_EQ(dialog->getFontName(), "No Such Font Face 1234");
    EXPECT_TRUE(dialog->getGridForTesting()->GetFont().IsOk());
    dialog->Destroy();
}

TEST(UnicodeSubsetsTest, CodesFindTheirFirstSubset) {
    size_t count = 0;
    const SUnicodeSubset* subsets = getUnicodeSubsets(count);
    // The count comes back through the reference argument. The index 67 expected below depends on
    // the order of the table, so an added or moved entry changes these numbers.
    ASSERT_EQ(count, 70u);
    EXPECT_STREQ(subsets[findUnicodeSubset(0x3A9)].name, "Basic Greek");
    EXPECT_STREQ(subsets[findUnicodeSubset(0x3040)].name, "Hiragana");
    // -1 means that no subset holds the code, so it must not be used as an index.
    EXPECT_EQ(findUnicodeSubset(0x0500), -1);
    EXPECT_EQ(findUnicodeSubset(0xFEFF), 67);
}

}  // namespace
}  // namespace graphics::components
