// Tables: structural operations, the XML form with wrong cell counts, and
// the row heights the layout finds.
#include "graphics/graphic_table.h"

#include <wx/dcmemory.h>

#include "graphics/base64_resources.h"
#include "graphics/document_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/paint_context.h"
#include "graphics/pixels.h"
#include "graphics/skin_manager.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_error.h"

namespace graphics::test {
namespace {

// Checks a table as a grid of columns, rows and cells that have to stay in step: after inserting,
// removing or reading XML, each cell must know its own place. The first tests change the structure
// and compare a short text form of the grid. Later ones follow the widths, the XML form and the
// layout, which turns text height and margins into row heights. A dirty flag links them: layout
// and painting clear it once the heights are up to date.
class GraphicTableTest : public CDocumentTest {};

/// "columns x rows", the column widths and whether every index is in place.
std::string shapeOf(const CGraphicTable& table) {
    std::string text = std::to_string(table.getColumnCount()) + "x" +
                       std::to_string(table.getRowCount()) + ":";
    // Widths are cut to whole numbers, which suits the whole widths used by these tests.
    for (int c = 0; c < table.getColumnCount(); ++c)
        text += " " + std::to_string(static_cast<int>(table.getColumnAt(c)->getWidth()));
    for (int r = 0; r < table.getRowCount(); ++r) {
        // Rows and cells store their own position, so an operation that shifts them has to
        // renumber what follows. A miss shows up as an extra word in the text.
        if (table.getRowAt(r)->getIndex() != r)
            text += " bad-row";
        for (int c = 0; c < table.getColumnCount(); ++c) {
            auto cell = table.getCellAt(c, r);
            if (cell->getRow() != r || cell->getColumn() != c)
                text += " bad-cell";
        }
    }
    return text;
}

TEST_F(GraphicTableTest, StructuralOperations) {
    struct SCase {
        const char* what;
        void (*change)(CGraphicTable&);
        const char* expected;
    };
    // Each row starts from a new 3 x 2 table. A width of -1 asks for the default, here 20, while 7
    // is taken as given. A row index past the end appends: insertRows(5, 1) on two rows gives
    // three. Removing rows leaves the columns alone, even with no row left.
    const SCase cases[] = {
        {"reset", [](CGraphicTable&) {}, "3x2: 0 0 0"},
        {"two columns at the front", [](CGraphicTable& t) { t.insertColumns(0, 2, -1); },
         "5x2: 20 20 0 0 0"},
        {"a column of width 7 at the end", [](CGraphicTable& t) { t.insertColumns(3, 1, 7); },
         "4x2: 0 0 0 7"},
        {"remove the middle column", [](CGraphicTable& t) { t.removeColumns(1, 1); },
         "2x2: 0 0"},
        {"row past the end", [](CGraphicTable& t) { t.insertRows(5, 1); }, "3x3: 0 0 0"},
        {"remove both rows", [](CGraphicTable& t) { t.removeRows(0, 2); }, "3x0: 0 0 0"},
        {"append a row", [](CGraphicTable& t) { t.appendRow(-1); }, "3x3: 0 0 0"},
        {"remove all rows", [](CGraphicTable& t) { t.removeAllRows(); }, "3x0: 0 0 0"},
    };
    for (const SCase& c : cases) {
        auto table = peru::newObject<CGraphicTable>();
        // Reset columns have width 0, which is why untouched ones read 0 in the expected texts.
        table->reset(3, 2);
        c.change(*table);
        EXPECT_EQ(shapeOf(*table), c.expected) << c.what;
    }

    auto table = peru::newObject<CGraphicTable>();
    table->reset(2, 2);
    table->getRowAt(1)->setHeight(33);
    // Index 9 is past the end, so the row lands at index 2 and takes over the height of 33 from
    // the row before it.
    table->insertRows(9, 1);
    EXPECT_EQ(table->getRowAt(2)->getHeight(), 33) << "the last row's height";
    auto first = table->getColumnAt(0);
    // The column object itself moves, so its pointer turns up at the other index, and the cells
    // are renumbered with it.
    table->swapColumns(0, 1);
    EXPECT_EQ(table->getColumnAt(1).get(), first.get());
    EXPECT_EQ(shapeOf(*table), "2x3: 0 0");
    EXPECT_THROW(table->getCellAt(2, 0), wxutil::CWXError);
    // The table has three rows, so two rows from index 2 would reach past the end; such a range
    // raises instead of being cut short.
    EXPECT_THROW(table->removeRows(2, 2), wxutil::CWXError);

    // Empties the cells but keeps the grid, unlike removing rows or columns.
    table->clearContent();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_EQ(table->getColumnCount(), 2);
}

TEST_F(GraphicTableTest, SizeScalesColumnsUnlessTheyHaveNoWidth) {
    auto table = peru::newObject<CGraphicTable>();
    table->reset(2, 1);
    table->getColumnAt(0)->setWidth(10);
    table->getColumnAt(1)->setWidth(30);
    table->getColumnAt(1)->setVisible(false);
    // The factor comes from the visible width alone, 20 / 10 = 2. The hidden column follows it
    // from 30 to 60, so the proportions hold when it is shown again.
    table->setSize(SPoint(20, 5));
    EXPECT_EQ(table->getColumnAt(0)->getWidth(), 20);
    EXPECT_EQ(table->getColumnAt(1)->getWidth(), 60) << "invisible columns scale too";
    EXPECT_EQ(table->getSize(), SPoint(20, 5));

    auto zero = peru::newObject<CGraphicTable>();
    zero->reset(2, 1);
    // With a total width of 0 there is no factor: the width stays 0 and only the height is taken.
    zero->setSize(SPoint(50, 8));
    EXPECT_EQ(zero->getSize(), SPoint(0, 8));
}

TEST_F(GraphicTableTest, ColumnDisplayText) {
    auto table = peru::newObject<CGraphicTable>();
    table->reset(1, 1);
    auto col = table->getColumnAt(0);
    // The text falls back step by step: the content id if there is one, otherwise the index with
    // the name in brackets, otherwise the index alone.
    EXPECT_EQ(col->getDisplayText(), "0");
    col->setName("Price");
    EXPECT_EQ(col->getDisplayText(), "0 (Price)");
    col->setContentId("price-id");
    EXPECT_EQ(col->getDisplayText(), "price-id");
}

peru::P<CGraphicTable> readTable(const std::string& body) {
    const std::string text = "<graphicdocument><table>" + body + "</table></graphicdocument>";
    auto document = CGraphicDocument::create();
    auto store = peru::newObject<CBase64Resources>();
    readGraphicDocumentText(*document, text, *store);
    // The counted reference lets the table outlive the local document.
    return peru::P<CGraphicTable>(peru::query<CGraphicTable>(document->getElement(0).get()));
}

TEST_F(GraphicTableTest, XmlWithWrongCellCounts) {
    const std::string rows = "<rows><row height='5'/><row height='6'/></rows>";
    const std::string cols = "<cols><col width='10' visible='TRUE' name='a'/>"
                             "<col width='0' visible='no' hidden-by-theme='true'/></cols>";
    const std::string cell = "<cell margin='1' vertical-align='Center'/>";
    // Two rows by two columns take four cells; the fifth is dropped.
    auto surplus = readTable(rows + cols + "<cells>" + cell + cell + cell + cell + cell + "</cells>");
    ASSERT_TRUE(surplus);
    EXPECT_EQ(shapeOf(*surplus), "2x2: 10 0");
    // Truth values ignore case, so 'TRUE' counts, while 'no' reads as false.
    EXPECT_TRUE(surplus->getColumnAt(0)->isVisible());
    EXPECT_FALSE(surplus->getColumnAt(1)->isVisible());
    EXPECT_TRUE(surplus->getColumnAt(1)->isHiddenByTheme());
    EXPECT_EQ(surplus->getCellAt(1, 1)->getVerticalAlign(), 1);

    auto missing = readTable(rows + cols + "<cells>" + cell + "</cells>");
    EXPECT_EQ(shapeOf(*missing), "2x2: 10 0");
    EXPECT_EQ(missing->getCellAt(0, 0)->getMargin(), 1);
    // One cell was given, for (0, 0); the others are filled in with defaults, so the grid is
    // complete.
    EXPECT_EQ(missing->getCellAt(1, 1)->getMargin(), 0);

    // Without columns there is no place for the cells, yet both rows are kept.
    auto noColumns = readTable(rows + "<cells>" + cell + cell + "</cells>");
    EXPECT_EQ(shapeOf(*noColumns), "0x2:");

    EXPECT_THROW(readTable(rows + cols + "<cells><cell vertical-align='middle'/></cells>"),
                 wxutil::CWXError);

    // Written back: columns without rows write no cells.
    auto table = peru::newObject<CGraphicTable>();
    table->reset(2, 0);
    auto document = CGraphicDocument::create();
    document->add(table);
    auto out = peru::newObject<CBase64Resources>();
    const std::string text = writeGraphicDocumentText(*document, "graphicdocument", *out);
    EXPECT_NE(text.find("<cols>"), std::string::npos) << text;
    // The open tag is sought without its closing bracket, so an empty or attributed element would
    // be found as well.
    EXPECT_EQ(text.find("<cells"), std::string::npos);
    EXPECT_EQ(text.find("<rows"), std::string::npos);
    EXPECT_EQ(text.find("name="), std::string::npos);
}

TEST_F(GraphicTableTest, LayoutRowHeights) {
    wxBitmap bitmap(400, 400, 32);
    wxMemoryDC dc(bitmap);
    auto table = peru::newObject<CGraphicTable>();
    table->reset(1, 2);
    table->getColumnAt(0)->setWidth(100);
    table->getRowAt(0)->setHeight(-1);
    table->getRowAt(1)->setHeight(10);
    auto cell = table->getCellAt(0, 1);
    // The test owns this buffer and frees it at the end; the cell is handed a plain pointer.
    std::unique_ptr<wxRichTextBuffer> text(getSkinManager()->createBuffer(nullptr));
    text->AddParagraph("Row");
    cell->setRichTextBuffer(text.get());
    cell->setMargin(1);

    // The text's height in pixels at one pixel per unit, then a density at
    // which that height is 12 units.
    table->layout(dc, 1, 1, 1, 1);
    const double pixels = cell->getTextSize().y;
    // Fatal because the height sets the density below; at zero the text could not come out 12
    // units high.
    ASSERT_GT(pixels, 0);
    // Asks for a new pass at the changed density, since a finished layout clears the mark.
    table->setLayoutDirty(true);
    table->layout(dc, 1, pixels / 12, 1, 1);
    // The empty row with height -1 gets the minimum of 4. The text row needs 12 units plus a
    // margin of 1 above and below, 14 in all, which outgrows its set height of 10.
    EXPECT_DOUBLE_EQ(table->getRowAt(0)->getLaidOutHeight(), 4.0);
    EXPECT_NEAR(table->getRowAt(1)->getLaidOutHeight(), 14.0, 1e-6);
    EXPECT_FALSE(table->isLayoutDirty());
    // Row 0 covers 0 to 4 and row 1 the 14 units after it, so y = 9 falls in the text cell and y =
    // 2 in row 0.
    EXPECT_EQ(table->getCellAtPoint(50, 4 + 5).get(), cell.get());
    EXPECT_EQ(table->getRowAtY(2)->getIndex(), 0);
}

TEST_F(GraphicTableTest, PaintsTextInsideItsBoxAndTheEmptyFrameOnlyWhenEditing) {
    // Paints the table in the middle of a white 200 x 100 bitmap and returns how many pixels stay
    // white; 20000 means that nothing was drawn.
    auto paintWith = [](CGraphicTable& table, int state) {
        wxBitmap bitmap(200, 100, 32);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            SPaintContext context(&dc, nullptr);
            context.matrix = SMatrix::identity();
            context.scaleMode = 1;
            // The tests use 0 for plain output and 1 for editing.
            context.paintState = state;
            table.setCenter(SPoint(100, 50));
            table.paint(context);
        }
        return countPixels(bitmap, *wxWHITE);
    };
    auto empty = peru::newObject<CGraphicTable>();
    empty->reset(1, 0);
    empty->getColumnAt(0)->setWidth(100);
    empty->setSize(SPoint(100, 40));
    EXPECT_EQ(paintWith(*empty, 0), 200 * 100);
    // An empty table shows its frame just while editing, so it can be found on the page without
    // appearing in plain output.
    EXPECT_LT(paintWith(*empty, 1), 200 * 100);

    auto table = peru::newObject<CGraphicTable>();
    table->reset(1, 1);
    table->getColumnAt(0)->setWidth(100);
    table->setSize(SPoint(100, 40));
    std::unique_ptr<wxRichTextBuffer> text(getSkinManager()->createBuffer(nullptr));
    text->AddParagraph("MMMM");
    table->getCellAt(0, 0)->setRichTextBuffer(text.get());
    // The exact count depends on the font, so the test asks merely for some ink.
    EXPECT_LT(paintWith(*table, 0), 200 * 100);
    // No layout was called here: painting brought it up to date on the way.
    EXPECT_FALSE(table->isLayoutDirty());
}

}  // namespace
}  // namespace graphics::test
