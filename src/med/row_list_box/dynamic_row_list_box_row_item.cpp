// med/row_list_box/dynamic_row_list_box_row_item.cpp: the timeline item base.
#include "med/row_list_box/dynamic_row_list_box_row_item.h"

#include <charconv>

#include <tinyxml.h>
#include <wx/dc.h>

#include "graphics/rect.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "peru/exception.h"

namespace med {

namespace {

// "%g" whatever the C library's locale: six significant digits, "." always.
void setGeneralAttribute(TiXmlElement& element, const char* name, double value) {
    // Six significant digits with sign, point and exponent fit easily, so the error code is not
    // examined. to_chars writes no terminator, hence the byte held back for it. 12.3456789 becomes
    // 12.3457, and 1234567 becomes 1.23457e+06.
    char text[32];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, 6);
    *end.ptr = '\0';
    element.SetAttribute(name, text);
}

const char* flagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace

CDynamicRowListBoxRowItem::CDynamicRowListBoxRowItem(IDynamicRowListBoxRow* row, double from,
                                                     double to)
    : m_from(from), m_to(to), m_row(row) {}

CDynamicRowListBoxRowItem::~CDynamicRowListBoxRowItem() = default;

graphics::SRect
CDynamicRowListBoxRowItem::getItemRect(const SDynamicRowListBoxContext& context) const {
    // An item outside any row has no height to take, so its rectangle is built with height 0.
    const double height = m_row ? m_row->getHeight() : 0;
    // The rectangle begins at 0, not at m_from: the context passed in must already be moved to the
    // item's start, as the row does before painting and hit testing.
    return context.transform.transformRect(graphics::SRect(0, 0, getDuration(), height));
}

wxRect CDynamicRowListBoxRowItem::getItemWxRect(const SDynamicRowListBoxContext& context) const {
    const graphics::SRect rect = getItemRect(context);
    return wxRect(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                  static_cast<int>(rect.height));
}

bool CDynamicRowListBoxRowItem::hitTest(int x, int y,
                                        const SDynamicRowListBoxContext& context) const {
    if (!m_selectable || !m_visible || context.visibleFrom > m_to || context.visibleTo < m_from)
        return false;
    const wxRect rect = getItemWxRect(context);
    // Borders do not count: a rectangle at 10 with width 20 is hit from 11 to 29. Two items
    // meeting at 30 therefore never both claim that pixel.
    return rect.x < x && x < rect.x + rect.width && rect.y < y && y < rect.y + rect.height;
}

int CDynamicRowListBoxRowItem::hitArea(int x, int y, int handleSize,
                                       const SDynamicRowListBoxContext& context) const {
    const graphics::SRect rect = getItemRect(context);
    const double duration = getDuration();
    // Items of one to one and a half seconds keep grips as if 20 pixels wide.
    const double width = duration >= 1 && duration < 1.5 ? 20 : rect.width;
    // Both grips must fit side by side, so a handle size of 8 needs a width of at least 16. This
    // also keeps the two edge tests below from overlapping.
    if (2 * handleSize > width)
        return 0;
    // The band is 10 pixels high whatever the handle size.
    const double top = rect.y + (rect.height - handleSize) / 2;
    if (y < top || y > top + 10)
        return 0;
    // With the left edge at 100, width 60 and handle size 8, x below 108 is the start and x above
    // 152 the end. Points beyond the edges match too, so hitTest has to confine x first.
    if ((m_resizeEdges & kStartEdge) && x - rect.x < handleSize)
        return -1;
    if ((m_resizeEdges & kEndEdge) && rect.x + width - x < handleSize)
        return 1;
    return 0;
}

double CDynamicRowListBoxRowItem::getDuration() const { return m_to - m_from; }

// Only stores the value. The row is not told and does not reorder itself, so call its sortByStart
// after changing starts.
void CDynamicRowListBoxRowItem::setFrom(double from) { m_from = from; }

void CDynamicRowListBoxRowItem::setTo(double to) { m_to = to; }

void CDynamicRowListBoxRowItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    if (!m_visible)
        return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxGREEN_BRUSH);
    dc.DrawRectangle(getItemWxRect(context));
}

void CDynamicRowListBoxRowItem::paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) {
    if (!m_visible || (context.activeItem != this && !context.isSelected(this)))
        return;
    const wxRect rect = getItemWxRect(context);
    // The last pixel inside the rectangle: x 10 with width 20 gives 29, which puts the frame on
    // the outline drawn by paint.
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    dc.SetPen(*wxRED_PEN);
    // Separate lines leave the painted item visible, where a rectangle would fill it with the
    // current brush. DrawLine omits its end point, so each line starts at the corner the previous
    // one left out.
    dc.DrawLine(rect.x, rect.y, right, rect.y);
    dc.DrawLine(right, rect.y, right, bottom);
    dc.DrawLine(right, bottom, rect.x, bottom);
    dc.DrawLine(rect.x, bottom, rect.x, rect.y);
}

// The base matches nothing, itself included, so callers that ask first never reach the throwing
// assign.
bool CDynamicRowListBoxRowItem::isSameKind(const CDynamicRowListBoxRowItem&) const { return false; }

void CDynamicRowListBoxRowItem::assign(const CDynamicRowListBoxRowItem&) {
    throw peru::CError(peru::String("Base class for the row items are not assignable!"),
                       peru::String("CDynamicRowListBoxRowItem not assignable"));
}

void CDynamicRowListBoxRowItem::onRemoved() {}

// The info text, the resize edges and the dirty flag are not written.
void CDynamicRowListBoxRowItem::writeXml(TiXmlElement& element) const {
    setGeneralAttribute(element, "from", m_from);
    setGeneralAttribute(element, "to", m_to);
    element.SetAttribute("layer", m_layer);
    element.SetAttribute("selectable", flagText(m_selectable));
    element.SetAttribute("visible", flagText(m_visible));
    element.SetAttribute("resizable", flagText(m_resizable));
    element.SetAttribute("draggable", flagText(m_draggable));
}

void CDynamicRowListBoxRowItem::markDirty() {
    wxCriticalSectionLocker lock(m_cacheLock);
    m_dirty = true;
}

bool CDynamicRowListBoxRowItem::isDirty() const {
    // The lock is mutable so that this const read can take it; markDirty may run on another
    // thread.
    wxCriticalSectionLocker lock(m_cacheLock);
    return m_dirty;
}

}  // namespace med
