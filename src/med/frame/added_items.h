// med/frame/added_items.h: the items an add of files made on the timeline, found by
// what the timeline held before it.
#pragma once

#include <set>
#include <vector>

#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "peru/p.h"

namespace med {

class CDynamicRowListBox;

/// Every item of every row of `timeline`.
std::set<CDynamicRowListBoxRowItem*> timelineItems(const CDynamicRowListBox& timeline);

/// Every item of `timeline` but the transitions, which follow from the slides.
std::set<CDynamicRowListBoxRowItem*> timelineContent(const CDynamicRowListBox& timeline);

/// The items of `timeline` that `before` does not hold, row by row in their order.
std::vector<peru::P<CDynamicRowListBoxRowItem>>
itemsAddedSince(const CDynamicRowListBox& timeline,
                const std::set<CDynamicRowListBoxRowItem*>& before);

}  // namespace med
