// med/timeline_items/track_list_box_common_item.cpp: the timeline items' common base.
#include "med/timeline_items/track_list_box_common_item.h"

#include <tinyxml.h>
#include <wx/brush.h>
#include <wx/dc.h>

#include "med/widgets/skin_manager.h"

namespace med {

// Passes timing, hit tests and XML on to the row item base, and adds the auto-resize flag and the
// drawing of resize grips. Leaf items override the virtual methods and call these versions first
// or last to keep the base behaviour.
CTrackListBoxCommonItem::CTrackListBoxCommonItem(IDynamicRowListBoxRow* row, double from, double to)
    : CDynamicRowListBoxRowItem(row, from, to) {}

CTrackListBoxCommonItem::~CTrackListBoxCommonItem() = default;

int CTrackListBoxCommonItem::hitArea(int x, int y, int handleSize,
                                     const SDynamicRowListBoxContext& context) const {
    return CDynamicRowListBoxRowItem::hitArea(x, y, handleSize, context);
}

void CTrackListBoxCommonItem::setFrom(double from) { CDynamicRowListBoxRowItem::setFrom(from); }

void CTrackListBoxCommonItem::setTo(double to) { CDynamicRowListBoxRowItem::setTo(to); }

void CTrackListBoxCommonItem::writeXml(TiXmlElement& element) const {
    CDynamicRowListBoxRowItem::writeXml(element);
    element.SetAttribute("autoresizable", m_autoresizable ? "true" : "false");
}

void CTrackListBoxCommonItem::dropCachedBitmap() {}

void CTrackListBoxCommonItem::paintResizeHandles(wxDC& dc, const wxRect& itemRect, int handleSize,
                                                 const SDynamicRowListBoxContext& context) const {
    // Both grips must fit side by side: at handle size 10, a rectangle 19 pixels wide gets none,
    // and at 20 they just meet.
    if (context.activeItem != this || itemRect.width < 2 * handleSize)
        return;
    // This call is virtual, so a leaf that changes its resizable edges in hitArea does so before
    // getResizeEdges is read below.
    const int area = hitArea(context.mouse.x, context.mouse.y, handleSize, context);
    // During a resize the mouse may leave the grip; the second test keeps the highlight on.
    const bool highlighted = area != 0 || context.resizingItem == this;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(
        getSkinTableColour(highlighted ? kActiveResizeHandleColour : kResizeHandleColour)));
    // Centres the grip vertically: height 50 and size 10 put it 20 pixels below the top.
    const int y = itemRect.y + (itemRect.height - handleSize) / 2;
    if (getResizeEdges() & kStartEdge)
        dc.DrawRectangle(itemRect.x, y, handleSize, handleSize);
    if (getResizeEdges() & kEndEdge)
        dc.DrawRectangle(itemRect.x + itemRect.width - handleSize, y, handleSize, handleSize);
}

}  // namespace med
