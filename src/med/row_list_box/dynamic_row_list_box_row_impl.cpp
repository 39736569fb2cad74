// med/row_list_box/dynamic_row_list_box_row_impl.cpp: the standard row and the spacer.
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"

#include <algorithm>
#include <climits>

#include <wx/dc.h>

#include "med/core/durations.h"

namespace med {

// Keeps the items of one timeline row in a vector whose index order is also the painting order,
// and answers layout, painting and mouse queries from it. Painting picks a starting index by
// binary search, walks forward until an item starts past the visible range, then draws the
// selection frames in a second pass. That early stop relies on ascending starts, so code that adds
// items or changes their times has to sort before the next paint. Painting and hit testing both
// shift the context by an item's start, so items work in their own coordinates. The second row
// type answers the same calls as a row without items.
CDynamicRowListBoxRowImpl::CDynamicRowListBoxRowImpl() = default;

CDynamicRowListBoxRowImpl::~CDynamicRowListBoxRowImpl() = default;

int CDynamicRowListBoxRowImpl::getItemCount() const { return static_cast<int>(m_items.size()); }

// The index is not checked and must lie in 0 to getItemCount() - 1.
peru::P<CDynamicRowListBoxRowItem> CDynamicRowListBoxRowImpl::getItem(int index) const {
    return m_items[index];
}

void CDynamicRowListBoxRowImpl::removeItemAt(int index) {
    // This reference keeps the item alive through onRemoved and the erase. The index is used again
    // after the callback, so onRemoved must not add or remove entries of this row.
    const peru::P<CDynamicRowListBoxRowItem> item = m_items[index];
    item->onRemoved();
    m_items.erase(m_items.begin() + index);
}

CDynamicRowListBox* CDynamicRowListBoxRowImpl::getOwner() const { return m_owner; }

// A plain pointer without ownership; whoever sets it keeps it valid or resets it.
void CDynamicRowListBoxRowImpl::setOwner(CDynamicRowListBox* owner) { m_owner = owner; }

int CDynamicRowListBoxRowImpl::getHeight() const { return m_height; }

double CDynamicRowListBoxRowImpl::getEndTime() const {
    double end = 0;
    // The flag lets the first visible item set the result even when its end is below 0. Without
    // visible items the result is 0.
    bool any = false;
    for (const auto& item : m_items) {
        if (!item->isVisible())
            continue;
        end = any ? std::max(end, item->getTo()) : item->getTo();
        any = true;
    }
    return end;
}

void CDynamicRowListBoxRowImpl::getLineRange(double start, double end, double& lineStart,
                                             double& lineEnd) const {
    // Starts as an inverted range so that the first item that fits replaces both ends. In a window
    // of 0 to 60, items 10-20 and 30-40 give 10 to 40, while an item 50-70 crosses the edge
    // without being longer than the window and is ignored.
    lineStart = end;
    lineEnd = start;
    const double width = end - start;
    for (const auto& item : m_items) {
        const double from = item->getFrom();
        const double to = item->getTo();
        // An item longer than a whole line takes the line up to its end.
        if (item->getDuration() > width &&
            ((from <= end && to >= end) || (start <= to && to <= end))) {
            // In a window of 0 to 60, an item -50 to 20 gives 0 to 20, and an item 30 to 100 gives
            // 0 to 60.
            lineStart = start;
            lineEnd = std::min(to, end);
        }
        if (start <= from && to <= end) {
            lineStart = std::min(lineStart, from);
            lineEnd = std::max(lineEnd, to);
        }
    }
    // Still inverted or empty means that no item set a usable range, so the whole window is
    // returned.
    if (lineEnd <= lineStart) {
        lineStart = start;
        lineEnd = end;
    }
}

void CDynamicRowListBoxRowImpl::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    // Equal bounds switch off the range checks in the loop. The starting index still comes from
    // visibleFrom, so a range of 0 to 0 paints the whole row.
    const bool noCulling = isNearlyEqual(context.visibleFrom, context.visibleTo);
    const double visibleFrom = context.visibleFrom;
    const double visibleTo = context.visibleTo;
    dc.SetClippingRegion(context.area);

    CDynamicRowListBoxRowItem* active = nullptr;
    SDynamicRowListBoxContext activeContext;
    std::vector<std::pair<CDynamicRowListBoxRowItem*, SDynamicRowListBoxContext>> selected;
    for (size_t i = static_cast<size_t>(firstIndexForTime(visibleFrom)); i < m_items.size(); ++i) {
        CDynamicRowListBoxRowItem* item = m_items[i].get();
        const double from = item->getFrom();
        const double to = item->getTo();
        if (!noCulling) {
            // Later items start no earlier, so none of them can be visible either. This holds only
            // while the row is sorted.
            if (from > visibleTo)
                break;
            // Shown when the start lies inside the range, the end lies inside it, or the item
            // spans it. For a range of 10 to 20, an item 5-10 is skipped but an item 20-25 is
            // painted.
            const bool shown = (visibleFrom <= from && from <= visibleTo) ||
                               (visibleFrom < to && to <= visibleTo) ||
                               (from <= visibleFrom && to >= visibleTo);
            if (!shown)
                continue;
        }
        const SDynamicRowListBoxContext itemContext = context.movedBy(from, 0);
        item->paint(dc, itemContext);
        if (item == context.activeItem) {
            active = item;
            activeContext = itemContext;
        }
        if (context.isSelected(item))
            selected.emplace_back(item, itemContext);
    }
    // Frames go over every item of the row.
    if (active)
        active->paintSelection(dc, activeContext);
    for (auto& [item, itemContext] : selected)
        item->paintSelection(dc, itemContext);
    // Undoes the clipping set above, so that later drawing on the same dc is not confined to this
    // row's area.
    dc.DestroyClippingRegion();
}

peru::P<CDynamicRowListBoxRowItem>
CDynamicRowListBoxRowImpl::itemAt(const SDynamicRowListBoxContext& context, int x, int y,
                                  int& offsetX, int& offsetY, int& index) const {
    CDynamicRowListBoxRowItem* best = nullptr;
    // The lowest int, so an item on any layer, negative ones included, can become the first match.
    int bestLayer = INT_MIN;
    int bestIndex = 0;
    graphics::SMatrix bestTransform;
    for (size_t i = 0; i < m_items.size(); ++i) {
        CDynamicRowListBoxRowItem* item = m_items[i].get();
        const SDynamicRowListBoxContext itemContext = context.movedBy(item->getFrom(), 0);
        // Among equal layers the later item wins.
        if (item->hitTest(x, y, itemContext) && item->getLayer() >= bestLayer) {
            best = item;
            bestLayer = item->getLayer();
            bestIndex = static_cast<int>(i);
            bestTransform = itemContext.transform;
        }
    }
    // On a miss the three output arguments stay untouched; callers must test the result before
    // reading them.
    if (!best)
        return nullptr;
    const graphics::SPoint origin = bestTransform.transformPoint(graphics::SPoint(0, 0));
    // Distance from the mouse to the item's origin: an origin at 100 with x at 130 gives -30, and
    // adding that to a mouse position gives back the item's left edge.
    offsetX = static_cast<int>(origin.x) - x;
    offsetY = static_cast<int>(origin.y) - y;
    index = bestIndex;
    return best;
}

void CDynamicRowListBoxRowImpl::markAllDirty() {
    for (const auto& item : m_items)
        item->markDirty();
}

void CDynamicRowListBoxRowImpl::addItem(CDynamicRowListBoxRowItem* item) {
    m_items.emplace_back(item);
}

void CDynamicRowListBoxRowImpl::removeItem(CDynamicRowListBoxRowItem* item) {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        m_items.erase(found);
}

void CDynamicRowListBoxRowImpl::replaceItem(CDynamicRowListBoxRowItem* oldItem,
                                            CDynamicRowListBoxRowItem* newItem) {
    // The new item takes over the old index whatever its start is, so call sortByStart when the
    // two starts differ.
    const auto found = std::find(m_items.begin(), m_items.end(), oldItem);
    if (found != m_items.end())
        *found = newItem;
}

// Releases the row's references without calling onRemoved, unlike removeItemAt.
void CDynamicRowListBoxRowImpl::clearList() { m_items.clear(); }

int CDynamicRowListBoxRowImpl::indexOfItem(const CDynamicRowListBoxRowItem* item) const {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? 0 : static_cast<int>(found - m_items.begin());
}

void CDynamicRowListBoxRowImpl::sortByStart() {
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto& a, const auto& b) { return a->getFrom() < b->getFrom(); });
}

// Rotates only the stretch up to the item, so the others keep their relative order: moving c in a,
// b, c, d gives c, a, b, d. Start times are not considered.
void CDynamicRowListBoxRowImpl::moveItemToFront(CDynamicRowListBoxRowItem* item) {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        std::rotate(m_items.begin(), found, found + 1);
}

// The mirror case: moving b in a, b, c, d gives a, c, d, b.
void CDynamicRowListBoxRowImpl::moveItemToBack(CDynamicRowListBoxRowItem* item) {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        std::rotate(found, found + 1, m_items.end());
}

int CDynamicRowListBoxRowImpl::firstIndexForTime(double time) const {
    // Time 0 begins at the first item, even when some items start below 0.
    if (time == 0)
        return 0;
    size_t low = 0;
    size_t high = m_items.size();
    // Throughout, low is 0 or an item starting at or before time, and high is the size or an item
    // starting after it. With starts 0, 10, 20, 30, 40 and time 25, low moves to 2, high to 3, and
    // 2 is returned; time 15 stops at 0 and 2 and returns 0, one place early. A gap above 2 puts
    // middle strictly between them, so the loop ends.
    while (high - low > 2) {
        const size_t middle = low + (high - low) / 2;
        if (time < m_items[middle]->getFrom())
            high = middle;
        else
            low = middle;
    }
    return static_cast<int>(low);
}

CDynamicRowListBoxRowSpacer::CDynamicRowListBoxRowSpacer(int height) : m_height(height) {}

CDynamicRowListBoxRowSpacer::~CDynamicRowListBoxRowSpacer() = default;

int CDynamicRowListBoxRowSpacer::getItemCount() const { return 0; }

peru::P<CDynamicRowListBoxRowItem> CDynamicRowListBoxRowSpacer::getItem(int) const {
    return nullptr;
}

void CDynamicRowListBoxRowSpacer::removeItemAt(int) {}

CDynamicRowListBox* CDynamicRowListBoxRowSpacer::getOwner() const { return nullptr; }

void CDynamicRowListBoxRowSpacer::setOwner(CDynamicRowListBox*) {}

int CDynamicRowListBoxRowSpacer::getHeight() const { return m_height; }

double CDynamicRowListBoxRowSpacer::getEndTime() const { return 0; }

void CDynamicRowListBoxRowSpacer::getLineRange(double start, double end, double& lineStart,
                                               double& lineEnd) const {
    // The same answer as a standard row without items gives.
    lineStart = start;
    lineEnd = end;
}

void CDynamicRowListBoxRowSpacer::paint(wxDC&, const SDynamicRowListBoxContext&) {}

peru::P<CDynamicRowListBoxRowItem>
CDynamicRowListBoxRowSpacer::itemAt(const SDynamicRowListBoxContext&, int, int, int&, int&,
                                    int&) const {
    return nullptr;
}

void CDynamicRowListBoxRowSpacer::markAllDirty() {}

}  // namespace med
