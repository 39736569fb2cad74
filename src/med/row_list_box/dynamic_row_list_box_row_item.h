// med/row_list_box/dynamic_row_list_box_row_item.h: the base of every timeline item, a
// span of time on one row of the row list box, with its hit test, resize
// handle areas, selection frame and XML attributes.
#pragma once

#include <wx/string.h>
#include <wx/thread.h>

#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "peru/object.h"
#include "med_export.h"

class TiXmlElement;
class wxDC;

namespace graphics {
struct SRect;
}

namespace med {

class IDynamicRowListBoxRow;

/// A timed item: from and to in seconds, a stacking layer and the flags the
/// list box obeys. Made with `new` and held by `P<>` (its row, selections, the
/// clipboard); the row pointer is not owned. Main thread, except `markDirty`,
/// which takes `m_cacheLock`. Throws only from `assign` (`peru::CError`).
class MED_EXPORT CDynamicRowListBoxRowItem : public peru::CObject {
public:
    /// Edge bits of `setResizeEdges`.
    enum EResizeEdge : int { kStartEdge = 1, kEndEdge = 2 };

    CDynamicRowListBoxRowItem(IDynamicRowListBoxRow* row, double from, double to);
    ~CDynamicRowListBoxRowItem() override;

    /// True strictly inside the item rectangle, for a selectable, visible
    /// item within the context's visible range.
    virtual bool hitTest(int x, int y, const SDynamicRowListBoxContext& context) const;
    /// -1 over the start handle, +1 over the end handle, 0 elsewhere. Does
    /// not look at `isResizable`; callers do.
    virtual int hitArea(int x, int y, int handleSize,
                        const SDynamicRowListBoxContext& context) const;
    virtual double getDuration() const;
    virtual void setFrom(double from);
    virtual void setTo(double to);
    /// A black-framed green rectangle when visible.
    virtual void paint(wxDC& dc, const SDynamicRowListBoxContext& context);
    /// A red frame when visible and active or selected in the context.
    virtual void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context);
    /// Whether `other` is of this item's own class, which `assign` requires.
    virtual bool isSameKind(const CDynamicRowListBoxRowItem& other) const;
    /// Copies the settings of an item of the same kind; the base raises
    /// `peru::CError`.
    virtual void assign(const CDynamicRowListBoxRowItem& other);
    /// Called by the row just before it drops the item.
    virtual void onRemoved();
    /// Sets "from", "to" ("%g"), "layer" and the four flags on `element`.
    virtual void writeXml(TiXmlElement& element) const;

    double getFrom() const { return m_from; }
    double getTo() const { return m_to; }
    int getLayer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isResizable() const { return m_resizable; }
    void setResizable(bool resizable) { m_resizable = resizable; }
    bool isDraggable() const { return m_draggable; }
    void setDraggable(bool draggable) { m_draggable = draggable; }
    /// Bit set of `EResizeEdge`.
    int getResizeEdges() const { return m_resizeEdges; }
    void setResizeEdges(int edges) { m_resizeEdges = edges; }
    const wxString& getInfoText() const { return m_infoText; }
    void setInfoText(const wxString& text) { m_infoText = text; }
    /// The row holding the item; null for an item outside any row.
    IDynamicRowListBoxRow* getRow() const { return m_row; }
    /// Marks the cached drawing stale; any thread.
    void markDirty();
    bool isDirty() const;

    /// The item rectangle in window pixels: the context's transform of
    /// (0, 0, duration, row height).
    graphics::SRect getItemRect(const SDynamicRowListBoxContext& context) const;
    /// The same, each value truncated toward zero.
    wxRect getItemWxRect(const SDynamicRowListBoxContext& context) const;

private:
    double m_from;
    double m_to;
    int m_layer = 0;
    bool m_selectable = true;
    bool m_visible = true;
    bool m_resizable = false;
    bool m_draggable = true;
    int m_resizeEdges = kStartEdge | kEndEdge;
    mutable wxCriticalSection m_cacheLock;  // guards m_dirty
    bool m_dirty = false;                   // guarded by m_cacheLock
    wxString m_infoText;
    IDynamicRowListBoxRow* m_row;
};

}  // namespace med
