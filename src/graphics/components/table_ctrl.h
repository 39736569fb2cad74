// graphics/components/table_ctrl.h: the canvas of the table dialog: one
// table at its physical size (a millimetre of the document is a millimetre
// on the screen) with strips of row and column labels, a current cell, cell
// selection, column resizing by mouse and its own undo history. Painting is
// in table_ctrl_paint.cpp, mouse and keys in table_ctrl_input.cpp.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "graphics/components/view.h"
#include "graphics/graphic_table.h"
#include "graphics/point.h"
#include "graphics/rect.h"

class wxKeyEvent;
class wxMouseCaptureLostEvent;

namespace graphics {
class CGraphicDocumentMask;
}

namespace graphics::components {

class COperation;
class COperationHistory;
class COperationTableCtrl;

/// Edits a private copy of the table it is given (`setTable`); every change
/// of that copy goes through the control's history (limit 10) as a table
/// operation, except column visibility and theme flags. A window owned by its
/// parent; main thread only. Queries with indices out of range raise
/// `wxutil::CWXError` (the table's own check) unless said otherwise; a failed
/// command leaves the table, the current cell and the selection as they were.
class GRAPHICS_COMPONENTS_EXPORT CTableCtrl : public CView {
public:
    /// Heights and widths of the label strips, in pixels.
    static constexpr double kHeaderHeight = 20;
    static constexpr double kHeaderWidth = 40;
    /// Column widths are kept within 0..this many millimetres.
    static constexpr int kMaxColumnWidth = 5000;

    CTableCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
    ~CTableCtrl() override;

    // Set-up by the dialog, in this order.
    void setShowContentIds(bool on);
    /// The document painted behind the table, `element` hidden meanwhile;
    /// both may be null.
    void setBackgroundDocument(CGraphicContainer* document, CGraphicElement* element);
    void setMask(CGraphicDocumentMask* mask);
    /// Edits a copy of `element`, unrotated, as the only element of a new
    /// document, shown from its top-left corner.
    void setTable(CGraphicTable* element);
    /// 0 normal, 1 theme editing (cell texts become single-style plain text).
    void setMode(int mode) { m_mode = mode; }

    const peru::P<CGraphicTable>& getTable() const { return m_table; }
    int getColumnCount() const { return m_table->getColumnCount(); }
    int getRowCount() const { return m_table->getRowCount(); }
    peru::P<CGraphicTable::CCol> getColumnAt(int index) const {
        return m_table->getColumnAt(index);
    }
    peru::P<CGraphicTable::CRow> getRowAt(int index) const { return m_table->getRowAt(index); }
    peru::P<CGraphicTable::CCell> getCellAt(int column, int row) const {
        return m_table->getCellAt(column, row);
    }
    /// x the column, y the row.
    SPoint getCurrentPosition() const { return m_current; }
    int getCurrentColumn() const { return static_cast<int>(m_current.x); }
    int getCurrentRow() const { return static_cast<int>(m_current.y); }
    /// Null for a table without rows or columns.
    peru::P<CGraphicTable::CCell> getCurrentCell() const;
    /// False for indices out of range.
    bool isCellSelected(int column, int row) const;
    /// The cell's laid-out rectangle in document millimetres.
    SRect getCellRect(const CGraphicTable::CCell& cell) const;
    /// Points relative to the table's top-left corner, in millimetres; null
    /// where there is nothing.
    peru::P<CGraphicTable::CCol> columnAtPoint(const SPoint& point) const;
    peru::P<CGraphicTable::CRow> rowAtPoint(const SPoint& point) const;
    peru::P<CGraphicTable::CCell> cellAtPoint(const SPoint& point) const;
    /// The visible column whose right edge lies less than 4 window pixels
    /// from `x`; -1 when none.
    int columnBorderAt(int x);
    peru::P<COperation> getUndoOperation() const;
    peru::P<COperation> getRedoOperation() const;

    // Selection; each repaints.
    void selectRow(int row, bool on);
    void selectColumn(int column, bool on);
    void selectAll(bool on);

    // The current cell; invisible columns are skipped and nothing wraps
    // past the table's edges.
    /// Clamped into the table and scrolled into view.
    void setCurrentCell(const SPoint& position);
    void setCurrentCellAt(int column, int row) { setCurrentCell(SPoint(column, row)); }
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveNext();
    void movePrevious();

    // Column flags, outside the history.
    void setColumnHiddenByTheme(int column, bool hidden);
    /// The table's top-left corner stays; no repaint.
    void setColumnVisible(int column, bool visible);

    // Commands: one operation each through the history.
    bool deleteColumns(int first, int count);
    void insertColumns(int before, int count);
    /// `width` in whole millimetres.
    void resizeColumn(int column, int width);
    bool deleteRows(int first, int count);
    void insertRows(int before, int count);
    void exchangeRows(int a, int b);
    void exchangeColumns(int a, int b);
    /// Runs an operation the dialog built (cell clear, cell style); the
    /// history's answer.
    bool executeOperation(COperation* operation);
    /// Runs the text dialog over the cell, starting with `key` when given;
    /// whether it was confirmed (the new text is then one undo step).
    bool editCellText(CGraphicTable::CCell* cell, wxKeyEvent* key);
    void undo();
    void redo();
    void setLayoutDirty(bool dirty);
    /// Lays the table out as the next paint would, so that hit tests and the
    /// label strips see current positions.
    void refreshLayout();

    // IView
    SRect getVisibleRect() const override;

    // Primitives of the structural table operation only.
    bool applyDeleteColumns(int first, int count);
    void applyInsertColumns(int before, int count);
    void applyColumnWidth(int column, int width);
    bool applyDeleteRows(int first, int count);
    void applyInsertRows(int before, int count);
    void applyExchangeRows(int a, int b);
    void applyExchangeColumns(int a, int b);

    int getDragStateForTesting() const { return m_dragState; }
    int getResizeXForTesting() const { return m_resizeX; }
    const SRect& getSelectionRectForTesting() const { return m_selectionRect; }
    double getPixelsPerMmX() const { return m_pixelsPerMmX; }
    double getPixelsPerMmY() const { return m_pixelsPerMmY; }

protected:
    void paintBackground(SPaintContext& context, int width, int height) override;
    void paintDocument(SPaintContext& context) override;
    void paintRulers(SPaintContext& context) override;
    void onMouseMove(wxMouseEvent& event) override;
    void onMouseDown(wxMouseEvent& event) override;
    void onMouseUp(wxMouseEvent& event) override;
    void onLayerDoubleClick(wxMouseEvent& event, CGraphicBase* hit) override;
    void fillPaintContext(SPaintContext& context) override;
    void updateTransform() override;
    /// The argument is ignored: the table's box with the rows' laid-out
    /// height.
    void setPaintedExtent(const SRect& rect) override;
    /// A two-tone frame (white over black) around the current cell and the
    /// line of a running column resize.
    virtual void paintCurrentCell(SPaintContext& context);
    virtual void paintCellContentIds(SPaintContext& context);

    void onKeyDown(wxKeyEvent& event);
    void onChar(wxKeyEvent& event);
    void onMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    /// The event's position relative to the table's top-left, millimetres.
    SPoint tablePoint(const wxMouseEvent& event);
    void startColumnResize(int column);
    void finishColumnResize();
    /// Runs an operation through the history; on failure the current cell
    /// and the selection come back.
    bool runTableOperation(COperation* operation);
    /// A structural operation on this control, named by its localised text.
    peru::P<COperationTableCtrl> newTableOperation(const char* key, const char* english);
    std::vector<std::pair<int, int>> selectedPlaces() const;
    void restoreAfterFailure(const SPoint& current,
                             const std::vector<std::pair<int, int>>& selected);
    /// The nearest visible column from `column` stepping by `step`; -1.
    int visibleColumnFrom(int column, int step) const;
    /// Reads the table's top-left before `change` and puts it back after,
    /// since the table keeps its centre when its size changes.
    template <class Change> void keepingCorner(Change change);
    /// Clamps the current cell after rows or columns went away.
    void clampCurrent();
    void paintHeaderStrips(wxDC& dc);

    peru::P<CGraphicTable> m_table;
    SPoint m_current;
    double m_pixelsPerMmX = 96 / 25.4;
    double m_pixelsPerMmY = 96 / 25.4;
    std::unique_ptr<wxBitmap> m_backgroundBitmap;
    int m_dragState = 0;
    bool m_showContentIds = false;
    int m_resizeColumn = 0;
    int m_resizeX = 0;
    SRect m_selectionRect;
    peru::P<CGraphicContainer> m_backgroundDocument;
    peru::P<CGraphicElement> m_editedElement;
    peru::P<CGraphicDocumentMask> m_mask;
    peru::P<COperationHistory> m_history;
    SRect m_backgroundViewRect;
    bool m_mouseDown = false;
    int m_mode = 0;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
