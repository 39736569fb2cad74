// Tables of known cells for the table control, dialog and operation tests: a
// table of whole-millimetre columns with a text in each cell, a one-line
// description of everything an undo must bring back, and a frame holding a
// table control.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/components/table_ctrl.h"
#include "graphics/graphic_table.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components::test {

/// `columns` x `rows` cells of 20 x 10 mm with the top-left corner at
/// (10, 10); each cell's text is its column letter and row number ("a0").
inline peru::P<CGraphicTable> makeTable(int columns, int rows) {
    auto table = peru::newObject<CGraphicTable>();
    table->reset(columns, rows);
    for (int c = 0; c < columns; ++c)
        table->getColumnAt(c)->setWidth(20);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            wxRichTextBuffer text;
            text.AddParagraph(wxString::Format("%c%d", 'a' + c, r));
            table->getCellAt(c, r)->setRichTextBuffer(&text);
        }
    table->setSize(SPoint(20.0 * columns, 10.0 * rows));
    table->setTopLeft(SPoint(10, 10));
    return table;
}

/// The cell's plain text, "-" without a text.
inline std::string cellText(const CGraphicTable::CCell& cell) {
    if (!cell.getText())
        return "-";
    return cell.getText()->GetText().ToStdString();
}

/// Whether the cell's text starts bold.
inline bool startsBold(const CGraphicTable::CCell& cell) {
    wxRichTextAttr style;
    return cell.getText() && cell.getText()->GetStyle(0, style) &&
           style.GetFontWeight() == wxFONTWEIGHT_BOLD;
}

/// Columns (width, visibility, theme flag, name, id), rows (height, id) and
/// cells (text, bold start, id), in order.
inline std::string describeTable(const CGraphicTable& table) {
    std::string text = "cols";
    for (int c = 0; c < table.getColumnCount(); ++c) {
        peru::P<CGraphicTable::CCol> col = table.getColumnAt(c);
        text += " " + std::to_string(static_cast<int>(col->getWidth())) +
                (col->isVisible() ? "v" : "h") + (col->isHiddenByTheme() ? "t" : "") + "/" +
                col->getName().ToStdString() + "/" + col->getContentId().ToStdString();
    }
    text += " rows";
    for (int r = 0; r < table.getRowCount(); ++r)
        text += " " + std::to_string(static_cast<int>(table.getRowAt(r)->getHeight())) + "/" +
                table.getRowAt(r)->getContentId().ToStdString();
    text += " cells";
    for (int r = 0; r < table.getRowCount(); ++r)
        for (int c = 0; c < table.getColumnCount(); ++c) {
            peru::P<CGraphicTable::CCell> cell = table.getCellAt(c, r);
            text += " " + cellText(*cell) + (startsBold(*cell) ? "*" : "") +
                    (cell->getContentId().empty() ? "" : "#" + cell->getContentId().ToStdString());
        }
    return text;
}

/// A shown frame holding a table control of a known client size.
class CTableCtrlTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame =
            new wxFrame(nullptr, wxID_ANY, "table control test", wxPoint(0, 0), wxSize(620, 420));
        m_ctrl = new CTableCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        m_ctrl->SetClientSize(600, 400);
        m_frame->Show();
        peru::testing::drainMainLoop();
    }
    void TearDown() override {
        m_frame->Destroy();
        peru::testing::drainMainLoop();
    }
    /// Gives the control a copy of `table` and lays it out.
    void show(CGraphicTable* table) {
        m_ctrl->setTable(table);
        m_ctrl->refreshLayout();
    }
    const CGraphicTable& table() const { return *m_ctrl->getTable(); }

    wxFrame* m_frame = nullptr;
    CTableCtrl* m_ctrl = nullptr;
};

}  // namespace graphics::components::test
