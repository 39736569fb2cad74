// med/row_list_box/dynamic_row_list_box_context.h: the view the row list box hands its rows
// and items for one painting or hit test: transform, area, mouse, visible
// time range and the selection.
#pragma once

#include <algorithm>
#include <vector>

#include <wx/gdicmn.h>

#include "graphics/matrix.h"

namespace med {

class CDynamicRowListBoxRowItem;

/// A plain value, built by the list box for each painting and hit test and
/// copied freely; the item pointers are not owned. The transform maps local
/// coordinates (x in seconds, y in pixels) to window pixels. A fresh context
/// is all zero: zero transform, empty area, no items, no selection.
struct SDynamicRowListBoxContext {
    graphics::SMatrix transform;
    wxRect area;
    wxPoint mouse;
    /// Seconds; nearly equal bounds (`isNearlyEqual`) mean nothing is culled.
    double visibleFrom = 0;
    double visibleTo = 0;
    CDynamicRowListBoxRowItem* resizingItem = nullptr;
    CDynamicRowListBoxRowItem* activeItem = nullptr;
    std::vector<CDynamicRowListBoxRowItem*> selection;

    bool isSelected(const CDynamicRowListBoxRowItem* item) const {
        return std::find(selection.begin(), selection.end(), item) != selection.end();
    }
    /// A copy whose transform first moves by (dx seconds, dy pixels), then
    /// maps as this one.
    SDynamicRowListBoxContext movedBy(double dx, double dy) const {
        SDynamicRowListBoxContext moved = *this;
        moved.transform =
            graphics::SMatrix::multiply(transform, graphics::SMatrix::makeTranslation(dx, dy));
        return moved;
    }
};

}  // namespace med
