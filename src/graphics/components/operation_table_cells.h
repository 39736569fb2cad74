// graphics/components/operation_table_cells.h: the undoable changes of table
// cells: clearing their text, styling their text and replacing their text.
// Each keeps a copy of every cell it touched and undoes by copying it back.
// The structural table operation is in operation_table_ctrl.h.
#pragma once

#include <memory>
#include <vector>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/components/operation.h"
#include "graphics/graphic_table.h"

namespace graphics::components {

/// The objects (cells) an operation works on, in the order added;
/// duplicates are kept. Every object is checked to be a cell before any is
/// changed: one that is not raises `peru::CCastError` with nothing changed.
/// A cell that its table replaced since (a structural undo rebuilds the
/// table) is found again at the column and row it had when added. Reference
/// counted; main thread only.
class GRAPHICS_COMPONENTS_EXPORT COperationGraphicTableObject : public COperation {
public:
    explicit COperationGraphicTableObject(const wxString& name);
    ~COperationGraphicTableObject() override;

    void addObject(CGraphicTable::CTableObject* object);
    /// No range check.
    peru::P<CGraphicTable::CTableObject> getObjectAt(int index) const { return m_objects[index]; }
    int getObjectCount() const { return static_cast<int>(m_objects.size()); }

    /// Backs every cell up, then `changeCell` on each. Always true.
    bool doOperation() override;
    /// Every cell takes its backup back.
    void undoOperation() override;

protected:
    virtual void changeCell(CGraphicTable::CCell& cell) = 0;

private:
    /// The objects as cells, each the one its table holds at its place now.
    std::vector<CGraphicTable::CCell*> currentCells();

    std::vector<peru::P<CGraphicTable::CTableObject>> m_objects;
    /// Where each cell was when added: its table (not owned; it outlives the
    /// operation's use), column and row; no table for other objects.
    struct SPlace {
        CGraphicTable* table;
        int column;
        int row;
    };
    std::vector<SPlace> m_places;
    std::vector<peru::P<CGraphicTable::CTableObject>> m_backups;
};

/// Deletes the cells' texts.
class GRAPHICS_COMPONENTS_EXPORT COperationGraphicTableCellClear
    : public COperationGraphicTableObject {
public:
    using COperationGraphicTableObject::COperationGraphicTableObject;

protected:
    void changeCell(CGraphicTable::CCell& cell) override;
};

/// Applies a style over the whole text of every cell that has a text, with
/// the toolkit's set-style flags; cells without text stay so.
class GRAPHICS_COMPONENTS_EXPORT COperationGraphicTableCellSetStyle
    : public COperationGraphicTableObject {
public:
    COperationGraphicTableCellSetStyle(const wxString& name, const wxRichTextAttr& style,
                                       int setStyleFlags);

protected:
    void changeCell(CGraphicTable::CCell& cell) override;

private:
    wxRichTextAttr m_style;
    int m_setStyleFlags;
};

/// Gives every cell a copy of one text.
class GRAPHICS_COMPONENTS_EXPORT COperationGraphicTableCellSetRichTextBuffer
    : public COperationGraphicTableObject {
public:
    explicit COperationGraphicTableCellSetRichTextBuffer(const wxString& name);
    ~COperationGraphicTableCellSetRichTextBuffer() override;
    /// Keeps a copy made by the skin manager's buffer factory.
    void setBuffer(const wxRichTextBuffer& buffer);

protected:
    void changeCell(CGraphicTable::CCell& cell) override;

private:
    std::unique_ptr<wxRichTextBuffer> m_buffer;
};

}  // namespace graphics::components
