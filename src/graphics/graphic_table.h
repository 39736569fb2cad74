// graphics/graphic_table.h: the table element: rows, columns and a grid of
// cells that each hold an optional rich text, their structural operations,
// the XML form, and the lazy layout that painting runs.
#pragma once

#include <memory>
#include <vector>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"

namespace graphics {

class CPaintMatrixDC;

/// One thread at a time. Indices out of range raise `wxutil::CWXError`.
class GRAPHICS_EXPORT CGraphicTable : public CGraphicElement {
public:
    class GRAPHICS_EXPORT CTableObject : public peru::CObject {
    public:
        explicit CTableObject(CGraphicTable* table) : m_table(table) {}
        /// Nothing unless the source is of the receiver's own class.
        virtual void copyFrom(peru::IBase* source);
        virtual peru::P<CTableObject> createEmpty() const = 0;
        const SPoint& getPosition() const { return m_position; }
        /// The table the object belongs to; it outlives the object's use.
        CGraphicTable* getTable() const { return m_table; }

    protected:
        friend class CGraphicTable;
        SPoint m_position;
        CGraphicTable* m_table;
    };

    class GRAPHICS_EXPORT CRow : public CTableObject {
    public:
        using CTableObject::CTableObject;
        void copyFrom(peru::IBase* source) override;
        peru::P<CTableObject> createEmpty() const override;
        double getHeight() const { return m_height; }
        void setHeight(double height);
        double getLaidOutHeight() const { return m_laidOutHeight; }
        const wxString& getContentId() const { return m_contentId; }
        void setContentId(const wxString& id) { m_contentId = id; }
        int getIndex() const { return m_index; }
        wxString getDisplayText() const;

    private:
        friend class CGraphicTable;
        double m_height = 10.0;
        double m_laidOutHeight = -1.0;
        wxString m_contentId;
        int m_index = -1;
    };

    class GRAPHICS_EXPORT CCol : public CTableObject {
    public:
        using CTableObject::CTableObject;
        void copyFrom(peru::IBase* source) override;
        peru::P<CTableObject> createEmpty() const override;
        double getWidth() const { return m_width; }
        void setWidth(double width);
        bool isVisible() const { return m_visible; }
        void setVisible(bool visible);
        bool isHiddenByTheme() const { return m_hiddenByTheme; }
        void setHiddenByTheme(bool hidden) { m_hiddenByTheme = hidden; }
        const wxString& getName() const { return m_name; }
        void setName(const wxString& name) { m_name = name; }
        const wxString& getContentId() const { return m_contentId; }
        void setContentId(const wxString& id) { m_contentId = id; }
        int getIndex() const { return m_index; }
        double getLaidOutWidth() const { return m_laidOutWidth; }
        /// The content id, else the index, else "index (name)".
        wxString getDisplayText() const;

    private:
        friend class CGraphicTable;
        double m_width = 0.0;
        bool m_visible = true;
        bool m_hiddenByTheme = false;
        wxString m_contentId;
        wxString m_name;
        int m_index = -1;
        double m_laidOutWidth = 0.0;
    };

    class GRAPHICS_EXPORT CCell : public CTableObject {
    public:
        using CTableObject::CTableObject;
        void copyFrom(peru::IBase* source) override;
        peru::P<CTableObject> createEmpty() const override;
        virtual void clearText();
        /// A copy made by the skin manager's buffer factory.
        void setRichTextBuffer(const wxRichTextBuffer* source);
        wxRichTextBuffer* getText() const { return m_text.get(); }
        bool hasNoText() const { return !m_text; }
        SRect getRect() const { return SRect(m_position.x, m_position.y, m_size.x, m_size.y); }
        const SPoint& getSize() const { return m_size; }
        bool isSelected() const { return m_selected; }
        void setSelected(bool on) { m_selected = on; }
        int getRow() const { return m_row; }
        int getColumn() const { return m_column; }
        const wxString& getContentId() const { return m_contentId; }
        void setContentId(const wxString& id) { m_contentId = id; }
        double getMargin() const { return m_margin; }
        void setMargin(double margin) { m_margin = margin; }
        /// 0 top, 1 center, 2 bottom.
        int getVerticalAlign() const { return m_verticalAlign; }
        void setVerticalAlign(int align) { m_verticalAlign = align; }
        const SRect& getTextRect() const { return m_textRect; }
        const SPoint& getTextSize() const { return m_textSize; }

    private:
        friend class CGraphicTable;
        std::unique_ptr<wxRichTextBuffer> m_text;
        SPoint m_size;
        SRect m_textRect;
        SPoint m_textSize;
        double m_margin = 0.0;
        int m_verticalAlign = 0;
        wxString m_contentId;
        bool m_selected = false;
        int m_row = -1;
        int m_column = -1;
    };

    CGraphicTable();

    int getRowCount() const { return static_cast<int>(m_rows.size()); }
    int getColumnCount() const { return static_cast<int>(m_cols.size()); }
    peru::P<CRow> getRowAt(int index) const;
    peru::P<CCol> getColumnAt(int index) const;
    /// The column comes first.
    peru::P<CCell> getCellAt(int column, int row) const;
    /// Table-local document units; cells of invisible columns are never hit.
    peru::P<CCell> getCellAtPoint(double x, double y) const;
    peru::P<CCol> getColumnAtX(double x) const;
    peru::P<CRow> getRowAtY(double y) const;

    void reset(int columns, int rows);
    /// A width of zero or less gives 20.
    void insertColumns(int index, int count, double width);
    bool removeColumns(int index, int count);
    /// New rows take the height of the row at `index` (else the last).
    void insertRows(int index, int count);
    bool removeRows(int index, int count);
    peru::P<CRow> appendRow(double height);
    void swapColumns(int a, int b);
    void swapRows(int a, int b);
    /// The columns stay; the table is then empty.
    void removeAllRows();
    void copyContentFrom(const CGraphicTable& other);
    /// Takes the element properties and the rows, columns and cells of
    /// `other` without copying them; `other` gets this table's content in
    /// exchange.
    void takeContentFrom(CGraphicTable& other);
    void renumber();
    bool isLayoutDirty() const { return m_layoutDirty; }
    void setLayoutDirty(bool dirty) { m_layoutDirty = dirty; }
    /// A dirty layout also invalidates every cell's text.
    void invalidateLayout(bool dirty);
    const SPoint& getNaturalSize() const { return m_naturalSize; }

    /// The visible columns' width sum and the stored height.
    SPoint getSize() const override;
    /// A new width scales every column; when the visible widths sum to
    /// nothing, only the height changes.
    void setSize(const SPoint& size) override;
    bool isEmpty() const override { return m_rows.empty(); }
    wxString getHintText() const override;
    peru::P<CGraphicElement> clone() override;
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeTable; }
    wxString getCustomTypeName() const override { return wxString(); }
    void clearContent() override { removeAllRows(); }
    void paint(SPaintContext& context) override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    /// Surplus cells are ignored, missing ones are empty; without columns no
    /// cells are read.
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// Lays out with `dc` at `cx`, `cy` pixels per unit and user scale
    /// `ux`, `uy`; painting runs it when the layout is dirty.
    void layout(wxDC& dc, double cx, double cy, double ux, double uy);
    /// Lays the table out as a paint into `context` would, without drawing;
    /// nothing unless the layout is dirty.
    void layOutFor(SPaintContext& context);

private:
    /// Pixels per unit (`cx`, `cy`) and user scale (`ux`, `uy`) of a paint
    /// into `context`; false when there is nothing to paint at.
    bool paintScales(const SPaintContext& context, double& cx, double& cy, double& ux,
                     double& uy) const;
    /// The dotted grid of the table editor, in element units.
    void drawGrid(CPaintMatrixDC& mapping) const;
    void checkRow(int index) const;
    void checkColumn(int index) const;
    peru::P<CCell> newCell() { return peru::newObject<CCell>(this); }

    std::vector<peru::P<CRow>> m_rows;
    std::vector<peru::P<CCol>> m_cols;
    std::vector<std::vector<peru::P<CCell>>> m_cells;
    bool m_layoutDirty = false;
    SPoint m_naturalSize;
};

/// "top", "center", "bottom" ignoring case; others raise `wxutil::CWXError`.
GRAPHICS_EXPORT int VerticalAlignFromXml(const wxString& text);
/// "unknown" for values other than 0..2.
GRAPHICS_EXPORT wxString VerticalAlignToXml(int align);

/// Rows and columns a table reads from XML at most.
constexpr int kMaxTableRows = 10000;
constexpr int kMaxTableColumns = 1000;

}  // namespace graphics
