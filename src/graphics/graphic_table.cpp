/*
 * Keeps a grid in three parallel containers: rows, columns, and cells addressed as [row][column].
 * Inserting, appending, swapping and removing a range change them together, set the shared dirty
 * flag and end in renumber(), because rows, columns and cells report their place from stored
 * indices. Geometry is worked out late: paint() and layOutFor() derive scales from the paint
 * context and run layout() when the flag is set. Hit testing, the editor grid and cell drawing
 * then read the edges and boxes that layout() left behind. The XML form stores cells as one flat
 * list, so reading depends on the order in which writing emitted them.
 */
#include "graphics/graphic_table.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>

#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"
#include "graphics/paint_matrix_dc.h"
#include "graphics/rich_text_layout.h"
#include "graphics/skin_manager.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// Applies to the laid-out height alone: a row stored with height 2 is laid out 4 high and is still
// written to XML as 2.
constexpr double kMinRowHeight = 4.0;
constexpr double kDefaultColumnWidth = 20.0;
// In this paint state paint() sets no clip, draws cells that start beyond the element's size as
// well, and adds the grid.
constexpr int kTableEditorState = 5;

// Looks at direct children only and returns the first match, ignoring case. Null tells readXml()
// that the section is absent.
const wxXmlNode* childNamed(const wxXmlNode* node, const char* name) {
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName().IsSameAs(name, false))
            return child;
    return nullptr;
}

void setAttribute(wxXmlNode* node, const wxString& name, const wxString& value) {
    // Empty values are left out of the XML. readText() leaves its target alone when the attribute
    // is missing, so an empty string survives a round trip.
    if (!value.empty())
        node->AddAttribute(name, value);
}

void readText(const wxXmlNode* node, const char* name, wxString& value) {
    wxString text;
    // A missing or empty attribute leaves the caller's value in place, so the member's initial
    // value acts as the default.
    if (node->GetAttribute(name, &text) && !text.empty())
        value = text;
}

void readBool(const wxXmlNode* node, const char* name, bool& value) {
    wxString text;
    // A missing attribute keeps the caller's value, but a present one decides it: any text other
    // than "true" in any case, such as "1", gives false.
    if (node->GetAttribute(name, &text))
        value = text.IsSameAs("true", false);
}

bool isNearlyZero(double x) { return std::fabs(x) < 0.0001; }

/// Lays the buffer out into a box of whole pixels; the laid-out size.
wxSize layOut(wxRichTextBuffer& buffer, wxDC& dc, int width, int height) {
    wxRichTextDrawingContext drawing(&buffer);
    // Margins wider than half the column make the requested width negative; the clamp turns that
    // into an empty box.
    const wxRect box(0, 0, std::max(width, 0), std::max(height, 0));
    // The same buffer is laid out repeatedly for different boxes, so earlier results are dropped
    // before each run.
    buffer.Invalidate(wxRICHTEXT_ALL);
    buffer.SetMargins(0);
    buffer.Layout(dc, drawing, box, box, kRichTextLayoutStyle);
    // This height may exceed that of the box passed in; layout() relies on that to find rows that
    // must grow.
    return buffer.GetCachedSize();
}

}  // namespace

// --- rows, columns, cells

void CGraphicTable::CTableObject::copyFrom(peru::IBase*) {}

void CGraphicTable::CRow::setHeight(double height) {
    m_height = height;
    // The laid-out height and the positions of the rows below stay stale until the next layout()
    // run.
    m_table->m_layoutDirty = true;
}

wxString CGraphicTable::CRow::getDisplayText() const { return wxString::Format("%d", m_index); }

peru::P<CGraphicTable::CTableObject> CGraphicTable::CRow::createEmpty() const {
    return peru::newObject<CRow>(m_table);
}

void CGraphicTable::CRow::copyFrom(peru::IBase* source) {
    // The query yields null for a source of another class, which makes the copy a no-op.
    CRow* row = peru::query<CRow>(source);
    if (!row || row == this)
        return;
    // Going through the setter marks the receiver's own table dirty. The table pointer is not
    // copied, so the row stays where it belongs.
    setHeight(row->m_height);
    m_contentId = row->m_contentId;
    m_index = row->m_index;
    m_laidOutHeight = row->m_laidOutHeight;
    m_position = row->m_position;
}

void CGraphicTable::CCol::setWidth(double width) {
    m_width = width;
    m_table->m_layoutDirty = true;
}

void CGraphicTable::CCol::setVisible(bool visible) {
    m_visible = visible;
    m_table->m_layoutDirty = true;
}

wxString CGraphicTable::CCol::getDisplayText() const {
    if (!m_contentId.empty())
        return m_contentId;
    const wxString index = wxString::Format("%d", m_index);
    if (m_name.empty())
        return index;
    // The pattern is localized as a whole, so a translation can reorder its parts. With the
    // default pattern, index 2 and name "Price" give "2 (Price)". The name goes in last, so a name
    // that contains "%INDEX%" is left as it is.
    wxString text = wxutil::localizeWx("graphics.CCol.ColumnX", "%INDEX% (%NAME%)");
    text.Replace("%INDEX%", index);
    text.Replace("%NAME%", m_name);
    return text;
}

peru::P<CGraphicTable::CTableObject> CGraphicTable::CCol::createEmpty() const {
    return peru::newObject<CCol>(m_table);
}

void CGraphicTable::CCol::copyFrom(peru::IBase* source) {
    CCol* col = peru::query<CCol>(source);
    if (!col || col == this)
        return;
    setWidth(col->m_width);
    setVisible(col->m_visible);
    m_contentId = col->m_contentId;
    m_index = col->m_index;
    m_name = col->m_name;
    m_hiddenByTheme = col->m_hiddenByTheme;
    m_position = col->m_position;
    m_laidOutWidth = col->m_laidOutWidth;
}

peru::P<CGraphicTable::CTableObject> CGraphicTable::CCell::createEmpty() const {
    return peru::newObject<CCell>(m_table);
}

void CGraphicTable::CCell::clearText() { m_text.reset(); }

void CGraphicTable::CCell::setRichTextBuffer(const wxRichTextBuffer* source) {
    // The cell owns the buffer the factory returns and frees its previous one. The result may be
    // null, which leaves the cell without text.
    m_text.reset(getSkinManager()->createBuffer(source));
    if (m_text)
        m_text->Invalidate(wxRICHTEXT_ALL);
    m_table->m_layoutDirty = true;
}

void CGraphicTable::CCell::copyFrom(peru::IBase* source) {
    CCell* cell = peru::query<CCell>(source);
    if (!cell || cell == this)
        return;
    // Only content and formatting are taken over. Selection, row and column numbers and laid-out
    // boxes stay the receiver's own.
    m_margin = cell->m_margin;
    m_contentId = cell->m_contentId;
    m_verticalAlign = cell->m_verticalAlign;
    // Set here because clearText() does not touch the flag, and losing a text can change the row
    // height as much as gaining one.
    m_table->m_layoutDirty = true;
    if (cell->m_text)
        setRichTextBuffer(cell->m_text.get());
    else
        clearText();
}

// --- table

CGraphicTable::CGraphicTable() { addStateFlags(kStateSelectable | kStateEditable); }

void CGraphicTable::checkRow(int index) const {
    // With no rows, every index is rejected, 0 included.
    if (index < 0 || index >= getRowCount())
        throw wxutil::CWXError(wxString::Format("Table row %d out of range", index));
}

void CGraphicTable::checkColumn(int index) const {
    if (index < 0 || index >= getColumnCount())
        throw wxutil::CWXError(wxString::Format("Table column %d out of range", index));
}

peru::P<CGraphicTable::CRow> CGraphicTable::getRowAt(int index) const {
    checkRow(index);
    return m_rows[index];
}

peru::P<CGraphicTable::CCol> CGraphicTable::getColumnAt(int index) const {
    checkColumn(index);
    return m_cols[index];
}

peru::P<CGraphicTable::CCell> CGraphicTable::getCellAt(int column, int row) const {
    checkRow(row);
    checkColumn(column);
    // The arguments come column first while the storage is row first, so the order flips here.
    return m_cells[row][column];
}

// Tests the boxes of the last layout, which exclude the margins, so a point in a margin hits
// nothing. Left and top edges count as inside, right and bottom ones do not: with margin 1, a
// first column 20 wide is hit from x = 1 up to but not including 19.
peru::P<CGraphicTable::CCell> CGraphicTable::getCellAtPoint(double x, double y) const {
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (size_t c = 0; c < m_cols.size(); ++c) {
            if (!m_cols[c]->m_visible)
                continue;
            const CCell& cell = *m_cells[r][c];
            if (x >= cell.m_position.x && x < cell.m_position.x + cell.m_size.x &&
                y >= cell.m_position.y && y < cell.m_position.y + cell.m_size.y)
                return m_cells[r][c];
        }
    return nullptr;
}

peru::P<CGraphicTable::CCol> CGraphicTable::getColumnAtX(double x) const {
    // A column's position is its right edge, so the left edge is position minus width. Visible
    // widths of 20 and 30 give right edges 20 and 50: x = 35 lies in the second column, while x =
    // 20 is exactly on the border and hits neither.
    for (const peru::P<CCol>& col : m_cols)
        if (col->m_visible && col->m_position.x - col->m_laidOutWidth < x && x < col->m_position.x)
            return col;
    return nullptr;
}

peru::P<CGraphicTable::CRow> CGraphicTable::getRowAtY(double y) const {
    // The same test as for columns, with the row's position as its bottom edge. Points exactly on
    // a border return null.
    for (const peru::P<CRow>& row : m_rows)
        if (row->m_position.y - row->m_laidOutHeight < y && y < row->m_position.y)
            return row;
    return nullptr;
}

// Replaces all content with new objects in their initial state: columns of width 0 and rows of
// height 10, with cells that hold no text.
void CGraphicTable::reset(int columns, int rows) {
    m_rows.clear();
    m_cols.clear();
    m_cells.clear();
    for (int c = 0; c < columns; ++c)
        m_cols.push_back(peru::newObject<CCol>(this));
    for (int r = 0; r < rows; ++r) {
        m_rows.push_back(peru::newObject<CRow>(this));
        std::vector<peru::P<CCell>> cells;
        for (int c = 0; c < columns; ++c)
            cells.push_back(newCell());
        m_cells.push_back(std::move(cells));
    }
    renumber();
}

void CGraphicTable::insertColumns(int index, int count, double width) {
    // An index past the end appends and a negative one inserts at the front; unlike
    // removeColumns(), nothing is thrown.
    index = std::clamp(index, 0, getColumnCount());
    if (isNearlyZero(width) || width <= 0)
        width = kDefaultColumnWidth;
    for (int i = 0; i < count; ++i) {
        auto col = peru::newObject<CCol>(this);
        col->m_width = width;
        // Each new column goes in at the same index and pushes the former ones right. Every row
        // receives a cell at that index too, which keeps its length equal to the column count.
        m_cols.insert(m_cols.begin() + index, col);
        for (auto& cells : m_cells)
            cells.insert(cells.begin() + index, newCell());
    }
    m_layoutDirty = true;
    renumber();
}

bool CGraphicTable::removeColumns(int index, int count) {
    // Both ends are checked before anything is erased, so a bad range throws with the table
    // unchanged. Index 2 with count 3 checks columns 2 and 4.
    checkColumn(index);
    checkColumn(index + count - 1);
    // Erasing from the back keeps the smaller indices still to be erased valid.
    for (int c = index + count - 1; c >= index; --c) {
        m_cols.erase(m_cols.begin() + c);
        for (auto& cells : m_cells)
            cells.erase(cells.begin() + c);
    }
    m_layoutDirty = true;
    renumber();
    return true;
}

void CGraphicTable::insertRows(int index, int count) {
    index = std::max(index, 0);
    // Decides which row serves as the model: the last one when appending, otherwise the row now at
    // the index, which the new rows push down.
    const bool append = index >= getRowCount();
    peru::P<CRow> source = m_rows.empty() ? nullptr : m_rows[append ? m_rows.size() - 1 : index];
    const double height = source ? source->m_height : 10.0;
    const int sourceIndex = append ? getRowCount() - 1 : index;
    const int at = append ? getRowCount() : index;
    for (int i = 0; i < count; ++i) {
        auto row = peru::newObject<CRow>(this);
        row->m_height = height;
        row->m_laidOutHeight = height;
        std::vector<peru::P<CCell>> cells;
        for (size_t c = 0; c < m_cols.size(); ++c) {
            peru::P<CCell> cell = newCell();
            // Each insertion at the index moves the model row down by one, so the offset i follows
            // it: inserting two rows at 1 reads the model from row 1, then from row 2. When
            // appending, new rows land behind the model and it stays put.
            const CCell& model = *m_cells[sourceIndex + (append ? 0 : i)][c];
            if (model.m_text) {
                // An empty text that goes on in the style the model starts with.
                cell->m_text.reset(getSkinManager()->createBuffer(nullptr));
                wxRichTextAttr style;
                if (model.m_text->GetStyle(0, style))
                    cell->m_text->SetDefaultStyle(style);
                cell->m_text->Invalidate(wxRICHTEXT_ALL);
            }
            cells.push_back(cell);
        }
        m_rows.insert(m_rows.begin() + at, row);
        m_cells.insert(m_cells.begin() + at, std::move(cells));
    }
    m_layoutDirty = true;
    renumber();
}

bool CGraphicTable::removeRows(int index, int count) {
    checkRow(index);
    // Checking the last row before the loop means a range that runs over the end throws without
    // removing a part of it.
    checkRow(index + count - 1);
    for (int r = index + count - 1; r >= index; --r) {
        m_rows.erase(m_rows.begin() + r);
        // Erasing the outer entry drops the whole row of cells at once, so no loop over the
        // columns is needed.
        m_cells.erase(m_cells.begin() + r);
    }
    m_layoutDirty = true;
    renumber();
    return true;
}

// Unlike insertRows(), this takes nothing from a neighbouring row: the caller gives the height and
// the cells start without text.
peru::P<CGraphicTable::CRow> CGraphicTable::appendRow(double height) {
    auto row = peru::newObject<CRow>(this);
    row->m_height = height;
    m_rows.push_back(row);
    std::vector<peru::P<CCell>> cells;
    for (size_t c = 0; c < m_cols.size(); ++c)
        cells.push_back(newCell());
    m_cells.push_back(std::move(cells));
    m_layoutDirty = true;
    renumber();
    return row;
}

void CGraphicTable::swapColumns(int a, int b) {
    checkColumn(a);
    checkColumn(b);
    // The objects themselves change places, so a column keeps its width, name and visibility and
    // its cells move along with it in every row.
    std::swap(m_cols[a], m_cols[b]);
    for (auto& cells : m_cells)
        std::swap(cells[a], cells[b]);
    m_layoutDirty = true;
    renumber();
}

void CGraphicTable::swapRows(int a, int b) {
    checkRow(a);
    checkRow(b);
    std::swap(m_rows[a], m_rows[b]);
    std::swap(m_cells[a], m_cells[b]);
    m_layoutDirty = true;
    renumber();
}

void CGraphicTable::removeAllRows() {
    m_rows.clear();
    m_cells.clear();
}

void CGraphicTable::copyContentFrom(const CGraphicTable& other) {
    // Without this test, reset() would wipe the source before it is read.
    if (&other == this)
        return;
    // Builds a grid of the same shape first, so the loops below can copy slot by slot. The new
    // objects belong to this table, and texts are duplicated through setRichTextBuffer().
    reset(other.getColumnCount(), other.getRowCount());
    for (size_t c = 0; c < m_cols.size(); ++c)
        m_cols[c]->copyFrom(other.m_cols[c].get());
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r]->copyFrom(other.m_rows[r].get());
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (size_t c = 0; c < m_cols.size(); ++c)
            m_cells[r][c]->copyFrom(other.m_cells[r][c].get());
    m_layoutDirty = true;
    renumber();
}

void CGraphicTable::takeContentFrom(CGraphicTable& other) {
    if (&other == this)
        return;
    // The base version is called by name, because this class's own copyFrom() would also copy all
    // the content that is about to be swapped.
    CGraphicElement::copyFrom(&other);
    m_rows.swap(other.m_rows);
    m_cols.swap(other.m_cols);
    m_cells.swap(other.m_cells);
    // After the swap the objects still point to their former table. Both tables are repaired,
    // since setters mark the layout dirty through that pointer and would otherwise reach the wrong
    // table.
    for (CGraphicTable* table : {this, &other}) {
        for (const peru::P<CRow>& row : table->m_rows)
            row->m_table = table;
        for (const peru::P<CCol>& col : table->m_cols)
            col->m_table = table;
        for (auto& cells : table->m_cells)
            for (auto& cell : cells)
                cell->m_table = table;
        table->invalidateLayout(true);
        table->renumber();
    }
}

// Rewrites the stored indices from the slots. It must follow any change of order or count, because
// getIndex(), getRow() and getColumn() return the stored numbers without looking them up.
void CGraphicTable::renumber() {
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r]->m_index = static_cast<int>(r);
    for (size_t c = 0; c < m_cols.size(); ++c)
        m_cols[c]->m_index = static_cast<int>(c);
    for (size_t r = 0; r < m_cells.size(); ++r)
        for (size_t c = 0; c < m_cells[r].size(); ++c) {
            m_cells[r][c]->m_row = static_cast<int>(r);
            m_cells[r][c]->m_column = static_cast<int>(c);
        }
}

void CGraphicTable::invalidateLayout(bool dirty) {
    // Passing false only clears the flag; the texts keep their layout.
    m_layoutDirty = dirty;
    for (auto& cells : m_cells)
        for (auto& cell : cells)
            if (cell->m_text && dirty)
                cell->m_text->Invalidate(wxRICHTEXT_ALL);
}

SPoint CGraphicTable::getSize() const {
    // Sums the stored widths, not the laid-out ones, so the result is right even while the layout
    // is dirty. The height is the element's own and can differ from the sum of the rows.
    double width = 0;
    for (const peru::P<CCol>& col : m_cols)
        if (col->m_visible)
            width += col->m_width;
    return SPoint(width, CGraphicElement::getSize().y);
}

void CGraphicTable::setSize(const SPoint& size) {
    const double width = getSize().x;
    // Writing the test as !(width > 0) also catches a width that is not a number, so the division
    // below never sees a zero or invalid divisor.
    if (isNearlyZero(size.x - width) || !(width > 0)) {
        // Without visible width there is no factor to scale the columns by.
        CGraphicElement::setSize(SPoint(isNearlyZero(size.x - width) ? size.x : 0, size.y));
        return;
    }
    // The width lives in the columns, and getSize() reads it from there; the base keeps only the
    // height.
    CGraphicElement::setSize(SPoint(0, size.y));
    // Visible widths of 20 and 30 resized to 100 give a factor of 2, hence 40 and 60. Hidden
    // columns are scaled too, so they keep their proportion when shown again.
    const double factor = size.x / width;
    for (const peru::P<CCol>& col : m_cols)
        col->setWidth(col->m_width * factor);
    invalidateLayout(true);
}

wxString CGraphicTable::getHintText() const {
    // A hint set on the element takes precedence over the general one.
    wxString hint = CGraphicElement::getHintText();
    if (!hint.empty())
        return hint;
    return wxutil::localizeWx("graphics.CGraphicElement.ClickToEditTable",
                              "Double click to edit table");
}

peru::P<CGraphicElement> CGraphicTable::clone() {
    peru::P<CGraphicElement> copy = createGraphicElementByType(kTypeTable);
    copy->copyFrom(this);
    return copy;
}

void CGraphicTable::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    // The base copies what it can from any source; rows, columns and cells follow only when the
    // source is another table.
    if (CGraphicTable* source = peru::query<CGraphicTable>(other); source && source != this)
        copyContentFrom(*source);
}

// --- XML

int VerticalAlignFromXml(const wxString& text) {
    static const char* const names[] = {"top", "center", "bottom"};
    // The position in the list is the numeric value, so "Center" gives 1. An empty string matches
    // nothing and throws, which makes the attribute mandatory for cells in readXml().
    for (int i = 0; i < 3; ++i)
        if (text.IsSameAs(names[i], false))
            return i;
    throw wxutil::CWXError("VerticalAlignFromXml. Unknown Align String");
}

wxString VerticalAlignToXml(int align) {
    static const char* const names[] = {"top", "center", "bottom"};
    return align >= 0 && align < 3 ? names[align] : "unknown";
}

void CGraphicTable::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    if (!m_rows.empty()) {
        auto* rows = new wxXmlNode(node, wxXML_ELEMENT_NODE, "rows");
        wxXmlNode* last = nullptr;
        for (const peru::P<CRow>& row : m_rows) {
            auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, "row");
            wxutil::setXmlAttributeDouble(child, "height", row->m_height);
            setAttribute(child, "content-id", row->m_contentId);
            // Inserting after the remembered last node keeps document order; a null predecessor
            // places the first one at the front. Appending by AddChild() would walk the whole list
            // each time. The parent node owns the children.
            rows->InsertChildAfter(child, last);
            last = child;
        }
    }
    if (!m_cols.empty()) {
        auto* cols = new wxXmlNode(node, wxXML_ELEMENT_NODE, "cols");
        wxXmlNode* last = nullptr;
        for (const peru::P<CCol>& col : m_cols) {
            auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, "col");
            wxutil::setXmlAttributeDouble(child, "width", col->m_width);
            child->AddAttribute("visible", col->m_visible ? "true" : "false");
            setAttribute(child, "content-id", col->m_contentId);
            setAttribute(child, "name", col->m_name);
            // Written only when set, since a missing attribute reads back as false.
            if (col->m_hiddenByTheme)
                child->AddAttribute("hidden-by-theme", "true");
            cols->InsertChildAfter(child, last);
            last = child;
        }
    }
    // Cells carry no coordinates. They go out row by row, and readXml() finds the place by
    // counting: with 3 columns, the fourth cell is row 1, column 0.
    if (!m_rows.empty() && !m_cols.empty()) {
        auto* cells = new wxXmlNode(node, wxXML_ELEMENT_NODE, "cells");
        wxXmlNode* last = nullptr;
        for (auto& row : m_cells)
            for (auto& cell : row) {
                auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, "cell");
                cells->InsertChildAfter(child, last);
                last = child;
                // A cell without text still gets its node, only without the attachment; leaving
                // the node out would shift every later cell by one place.
                if (cell->m_text)
                    store->addRichTextBuffer(child, "attachment-richtextbuffer", *cell->m_text);
                wxutil::setXmlAttributeDouble(child, "margin", cell->m_margin);
                setAttribute(child, "content-id", cell->m_contentId);
                child->AddAttribute("vertical-align", VerticalAlignToXml(cell->m_verticalAlign));
            }
    }
}

void CGraphicTable::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    const wxXmlNode* rows = childNamed(node, "rows");
    const wxXmlNode* cols = childNamed(node, "cols");
    const wxXmlNode* cells = childNamed(node, "cells");
    reset(0, 0);
    m_layoutDirty = true;
    if (rows)
        for (const wxXmlNode* child = rows->GetChildren(); child; child = child->GetNext()) {
            // Skips nodes that are not elements, such as whitespace and comments, and ignores rows
            // beyond the limit instead of failing.
            if (child->GetType() != wxXML_ELEMENT_NODE || getRowCount() >= kMaxTableRows)
                continue;
            peru::P<CRow> row = peru::newObject<CRow>(this);
            wxutil::getXmlAttributeDouble(child, "height", row->m_height);
            readText(child, "content-id", row->m_contentId);
            m_rows.push_back(row);
            // Keeps the cell grid as long as the row list; the columns are not known yet, so the
            // entry starts empty.
            m_cells.emplace_back();
        }
    if (cols)
        for (const wxXmlNode* child = cols->GetChildren(); child; child = child->GetNext()) {
            if (child->GetType() != wxXML_ELEMENT_NODE || getColumnCount() >= kMaxTableColumns)
                continue;
            peru::P<CCol> col = peru::newObject<CCol>(this);
            wxutil::getXmlAttributeDouble(child, "width", col->m_width);
            readBool(child, "visible", col->m_visible);
            readText(child, "content-id", col->m_contentId);
            readText(child, "name", col->m_name);
            readBool(child, "hidden-by-theme", col->m_hiddenByTheme);
            m_cols.push_back(col);
        }
    // Every row gets exactly one cell per column: surplus cells are dropped,
    // missing ones stay empty.
    size_t row = 0;
    try {
        // Without columns the test that moves on to the next row could never match, and all cells
        // would pile up in the first row.
        if (cells && !m_cols.empty())
            for (const wxXmlNode* child = cells->GetChildren(); child && row < m_rows.size();
                 child = child->GetNext()) {
                if (child->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                peru::P<CCell> cell = newCell();
                cell->m_text.reset(store->getRichTextBuffer(child, "attachment-richtextbuffer"));
                wxutil::getXmlAttributeDouble(child, "margin", cell->m_margin);
                readText(child, "content-id", cell->m_contentId);
                // Added before the alignment is parsed, so a cell with an unknown alignment keeps
                // its text and place in the grid when the exception is raised.
                m_cells[row].push_back(cell);
                cell->m_verticalAlign = VerticalAlignFromXml(child->GetAttribute("vertical-align"));
                if (m_cells[row].size() == m_cols.size())
                    ++row;
            }
    } catch (...) {
        // Fills up the short rows before passing the error on. Other methods index cells by column
        // without a check, so even a partly read table must have full rows.
        for (auto& rowCells : m_cells)
            while (rowCells.size() < m_cols.size())
                rowCells.push_back(newCell());
        renumber();
        throw;
    }
    for (auto& rowCells : m_cells)
        while (rowCells.size() < m_cols.size())
            rowCells.push_back(newCell());
    renumber();
}

// --- layout and painting

void CGraphicTable::layout(wxDC& dc, double cx, double cy, double ux, double uy) {
    double x = 0;
    for (const peru::P<CCol>& col : m_cols) {
        if (!col->m_visible)
            continue;
        // Hidden columns are skipped and take no space, so the next visible one starts where the
        // previous visible one ended.
        col->m_laidOutWidth = col->m_width;
        x += col->m_width;
        col->m_position = SPoint(x, 0);
        m_naturalSize.x = x;
    }
    double y = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        CRow& row = *m_rows[r];
        double height = row.m_height;
        for (size_t c = 0; c < m_cols.size(); ++c) {
            CCell& cell = *m_cells[r][c];
            if (!m_cols[c]->m_visible || !cell.m_text)
                continue;
            const double m = cell.m_margin;
            // The margin counts on both sides: width 20 with margin 1 at 4 pixels per unit gives a
            // box 72 pixels wide.
            const wxSize size =
                layOut(*cell.m_text, dc, static_cast<int>((m_cols[c]->m_laidOutWidth - 2 * m) * cx),
                       static_cast<int>((height - 2 * m) * cy));
            const double textHeight = size.y / cy;
            // The row grows to the text plus both margins: height 10, margin 1 and a text 12 high
            // give 14. Later cells in the row are measured against the grown height, so the
            // tallest need wins.
            if (textHeight > height)
                height = textHeight + 2 * m;
        }
        row.m_laidOutHeight = height < kMinRowHeight ? kMinRowHeight : height;
        y += row.m_laidOutHeight;
        row.m_position = SPoint(m_naturalSize.x, y);
        m_naturalSize.y = y;
    }
    double top = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        double left = 0;
        for (size_t c = 0; c < m_cols.size(); ++c) {
            const CCol& col = *m_cols[c];
            if (!col.m_visible)
                continue;
            CCell& cell = *m_cells[r][c];
            const double m = cell.m_margin;
            // Unlike rows and columns, a cell stores its top left corner, inside the margin. For a
            // second column from 20 to 50 with margin 1, x is 21 and the width 28.
            cell.m_position = SPoint(left + m, top + m);
            cell.m_size = SPoint(col.m_laidOutWidth - 2 * m, m_rows[r]->m_laidOutHeight - 2 * m);
            if (cell.m_text) {
                dc.SetUserScale(ux, uy);
                // The box in pixels relative to the cell itself. paint() uses it to centre the
                // text, to align it vertically and to size the selection highlight.
                cell.m_textRect = SRect(0, 0, static_cast<int>(cell.m_size.x * cx),
                                        static_cast<int>(cell.m_size.y * cy));
                const wxSize size = layOut(*cell.m_text, dc, static_cast<int>(cell.m_textRect.width),
                                           static_cast<int>(cell.m_textRect.height));
                cell.m_textSize = SPoint(size.x, size.y);
            }
            left = col.m_position.x;
        }
        top = m_rows[r]->m_position.y;
    }
    m_layoutDirty = false;
    dc.SetUserScale(1, 1);
}

bool CGraphicTable::paintScales(const SPaintContext& context, double& cx, double& cy, double& ux,
                                double& uy) const {
    cx = cy = 1;
    // Mode 0 treats an element unit as a millimetre: 96 pixels per inch give about 3.78 pixels per
    // unit. Mode 1 uses the context's own scale, and other modes keep one pixel per unit.
    if (context.scaleMode == 0) {
        const wxSize ppi = context.dc->GetPPI();
        cx = ppi.x / 25.4;
        cy = ppi.y / 25.4;
    } else if (context.scaleMode == 1) {
        cx = cy = context.scale;
    }
    // Rejects zero, negative and invalid scales before they are divided by.
    if (!(cx > 0) || !(cy > 0))
        return false;
    // The user scale covers what the layout scale leaves of the matrix scale: with 4 pixels per
    // unit and a matrix scale of 8 it is 2. Texts are thus broken into lines at cx and only
    // stretched by ux.
    ux = context.matrix.getScaleX() / cx;
    uy = context.matrix.getScaleY() / cy;
    // Mirror flag 0 flips vertically and flag 1 horizontally; the cell centres in paint() use the
    // same pairing.
    if (isMirror(0))
        uy = -uy;
    if (isMirror(1))
        ux = -ux;
    return true;
}

void CGraphicTable::layOutFor(SPaintContext& context) {
    double cx, cy, ux, uy;
    // The order matters: paintScales() reads the device context in mode 0, so the null test has to
    // come before it.
    if (!m_layoutDirty || !context.dc || m_rows.empty() || !paintScales(context, cx, cy, ux, uy))
        return;
    // The same kind of device context and font caching as in paint(), so that texts measure alike
    // in both.
    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    dc.setFontCaching(true);
    layout(dc, cx, cy, ux, uy);
}

void CGraphicTable::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    const bool editing = context.paintState == 1 || context.paintState == 2;
    SRect rotated;
    rotated.setCenterSize(getCenter(), getRotatedSize());
    const wxRect box = context.matrix.transformRect(rotated).getPixelCover();
    // An empty table shows a frame and a prompt in the two editing states and draws nothing in the
    // others.
    if (m_rows.empty()) {
        if (editing) {
            context.dc->SetPen(makeFramePen(1));
            context.dc->SetBrush(*wxTRANSPARENT_BRUSH);
            context.dc->DrawRectangle(box);
            drawPlaceholder(*context.dc,
                            wxutil::localizeWx("graphics.GraphicTable.ClickToEdit",
                                               "Double click to edit!"),
                            SRect(box.x, box.y, box.width, box.height),
                            (getStateFlags() & kStateHover) != 0,
                            getSkinManager()->getBitmap("22x22_ClickTable.png", true));
        }
        return;
    }
    double cx, cy, ux, uy;
    if (!paintScales(context, cx, cy, ux, uy))
        return;

    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    dc.setFontCaching(true);
    if (!isColoured())
        dc.setGreyscale(true);
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    const wxGraphicsMatrix base = gc->GetTransform();
    // Has to run before the loop over the cells, which reads the positions and text boxes it fills
    // in.
    if (m_layoutDirty)
        layout(dc, cx, cy, ux, uy);

    // Element-local units to device pixels: the unrotated box turned about
    // its centre.
    const SPoint size = getSize();
    SRect place;
    place.setCenterSize(getCenter(), size);
    const SRect device = context.matrix.transformRect(place);
    const double centreX = device.x + device.width / 2, centreY = device.y + device.height / 2;
    // An element without width or height gets a factor of 0 instead of a division by zero.
    const double sx = size.x > 0 ? device.width / size.x : 0;
    const double sy = size.y > 0 ? device.height / size.y : 0;
    const double angle = std::fabs(getRotation()) > 0.0001 ? getRotation() * M_PI / 180.0 : 0;

    SRect pivot(0, 0, size.x, size.y);
    CPaintToDC mapping(&dc, context.matrix, *this, place, pivot);
    gc->ResetClip();
    if (context.paintState != kTableEditorState)
        gc->Clip(box.x, box.y, box.width + 1, box.height + 1);
    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (size_t c = 0; c < m_cols.size(); ++c) {
            CCell& cell = *m_cells[r][c];
            if (!m_cols[c]->m_visible)
                continue;
            // Only the cell's top left corner is tested. With an element height of 25 and rows 10
            // high without margins, the row starting at 20 is still drawn and left to the clip,
            // while the one at 30 is skipped.
            const bool inside = cell.m_position.x >= 0 && cell.m_position.y >= 0 &&
                                cell.m_position.x < size.x && cell.m_position.y < size.y;
            if (!inside && context.paintState != kTableEditorState)
                continue;
            // The cell's centre in element units, mirrored and turned with the element.
            double lx = (cell.m_position.x + cell.m_size.x / 2 - size.x / 2) * sx;
            double ly = (cell.m_position.y + cell.m_size.y / 2 - size.y / 2) * sy;
            if (isMirror(1))
                lx = -lx;
            if (isMirror(0))
                ly = -ly;
            // Turns the offset from the table's centre by the element's rotation and adds the
            // centre in device pixels.
            const double px = centreX + lx * std::cos(angle) - ly * std::sin(angle);
            const double py = centreY + lx * std::sin(angle) + ly * std::cos(angle);
            double dy = 0;
            // The height left over in the box: 40 pixels with a text of 30 leave 10, so centre
            // alignment shifts by 5 and bottom alignment by 10.
            const double free = cell.m_textRect.height - cell.m_textSize.y;
            if (cell.m_verticalAlign == 1)
                dy = free * 0.5;
            else if (cell.m_verticalAlign == 2)
                dy = free;
            // Starts from the saved transform for each cell, so nothing accumulates. The last call
            // acts on a point first: the box is moved so that its centre is the origin, which
            // makes the rotation and a mirroring negative scale turn and flip the text about its
            // own middle.
            wxGraphicsMatrix matrix = base;
            matrix.Translate(px, py);
            matrix.Scale(ux, uy);
            matrix.Translate(0, dy);
            if (angle != 0)
                matrix.Rotate(angle);
            matrix.Translate(-cell.m_textRect.width / 2, -cell.m_textRect.height / 2);
            gc->SetTransform(matrix);
            // Drawn before the text so that the text stays visible on top of it.
            if (cell.m_selected) {
                const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
                dc.SetPen(wxPen(highlight, 1));
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(0, 0, static_cast<int>(cell.m_textRect.width),
                                 static_cast<int>(cell.m_textRect.height));
            }
            if (cell.m_text) {
                wxRichTextDrawingContext drawing(cell.m_text.get());
                cell.m_text->Draw(dc, drawing, cell.m_text->GetOwnRange(), wxRichTextSelection(),
                                  wxRect(), 0, wxRICHTEXT_DRAW_IGNORE_CACHE);
            }
        }
    // The last cell's transform must be undone first, since the grid does its own mapping from
    // element units.
    gc->SetTransform(base);
    dc.SetUserScale(1, 1);
    if (context.paintState == kTableEditorState) {
        gc->SetAntialiasMode(context.ownerVariant ? wxANTIALIAS_DEFAULT : wxANTIALIAS_NONE);
        drawGrid(mapping);
    }
    gc->ResetClip();
    if (editing) {
        const bool hovered = (getStateFlags() & kStateHover) != 0;
        context.dc->SetPen(makeFramePen(hovered ? 1 : 0));
        context.dc->SetBrush(*wxTRANSPARENT_BRUSH);
        // Uses the rotated corner points, so the outline follows a turned table instead of its
        // upright bounding box.
        if (hovered)
            drawOutline(*context.dc, context.matrix.transformRectPoints(getRotatedRectPoints()));
    }
}

void CGraphicTable::drawGrid(CPaintMatrixDC& mapping) const {
    mapping.setPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
    mapping.setBrush(*wxTRANSPARENT_BRUSH);
    // The laid-out extent, not getSize(): rows that grew with their text are enclosed too.
    const double width = m_naturalSize.x, height = m_naturalSize.y;
    mapping.drawLine(0, 0, width, 0);
    mapping.drawLine(0, 0, 0, height);
    // Each row adds its bottom edge and each visible column its right edge; with the top and left
    // lines above, 3 rows give 4 horizontal lines.
    for (const auto& row : m_rows)
        mapping.drawLine(0, row->m_position.y, width, row->m_position.y);
    for (const auto& col : m_cols)
        if (col->m_visible)
            mapping.drawLine(col->m_position.x, 0, col->m_position.x, height);
}

}  // namespace graphics
