// med/timeline_test_items.h: small fixtures of the timeline tests: an item
// that counts what happens to it, and contexts that place a row's items at a
// zoom.
#pragma once

#include <vector>

#include "graphics/matrix.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"

namespace med::test {

/// An item that records its removal and paints, and tells whether its row
/// still held it when it was told of the removal.
class CCountingItem : public CTrackListBoxCommonItem {
public:
    CCountingItem(IDynamicRowListBoxRow* row, double from, double to)
        : CTrackListBoxCommonItem(row, from, to) {}
    void onRemoved() override {
        ++removedCalls;
        auto* row = dynamic_cast<CDynamicRowListBoxRowImpl*>(getRow());
        heldWhenRemoved = row && row->getItemCount() > row->indexOfItem(this) &&
                          row->getItem(row->indexOfItem(this)).get() == this;
    }
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override {
        ++paintCalls;
        CTrackListBoxCommonItem::paint(dc, context);
    }

    int removedCalls = 0;
    bool heldWhenRemoved = false;
    int paintCalls = 0;
};

/// Appends an item of [from, to] to the row and answers it.
inline CCountingItem* addItem(CDynamicRowListBoxRowImpl& row, double from, double to) {
    auto* item = new CCountingItem(&row, from, to);
    row.addItem(item);
    return item;
}

/// A context mapping seconds × `zoom` and rows from `top`, visible range
/// [from, to] (0, 0: no culling).
inline SDynamicRowListBoxContext rowContext(double zoom, double top = 0, double from = 0,
                                            double to = 0) {
    SDynamicRowListBoxContext context;
    context.transform = graphics::SMatrix::multiply(graphics::SMatrix::makeTranslation(0, top),
                                                    graphics::SMatrix::makeScale(zoom, 1));
    context.area = wxRect(0, 0, 100000, 1000);
    context.visibleFrom = from;
    context.visibleTo = to;
    return context;
}

}  // namespace med::test
