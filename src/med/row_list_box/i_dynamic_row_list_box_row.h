// med/row_list_box/i_dynamic_row_list_box_row.h: one horizontal band of the row list box,
// holding timeline items placed by time.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"

class wxDC;

namespace med {

class CDynamicRowListBox;
class CDynamicRowListBoxRowItem;
struct SDynamicRowListBoxContext;

/// A row of the list box: its items, its height, painting and hit testing.
/// Reference counted; the list box holds it strongly and is its (not owned)
/// owner. Main thread, except `markAllDirty`.
class IDynamicRowListBoxRow : public virtual peru::IBase {
public:
    virtual int getItemCount() const = 0;
    /// `index` below `getItemCount`.
    virtual peru::P<CDynamicRowListBoxRowItem> getItem(int index) const = 0;
    /// Tells the item (`onRemoved`), then drops it.
    virtual void removeItemAt(int index) = 0;
    virtual CDynamicRowListBox* getOwner() const = 0;
    virtual void setOwner(CDynamicRowListBox* owner) = 0;
    /// Pixels.
    virtual int getHeight() const = 0;
    /// The latest end of the visible items; 0 without any.
    virtual double getEndTime() const = 0;
    /// How much of the window [start, end] seconds one wrapped line may take
    /// without cutting an item.
    virtual void getLineRange(double start, double end, double& lineStart,
                              double& lineEnd) const = 0;
    virtual void paint(wxDC& dc, const SDynamicRowListBoxContext& context) = 0;
    /// The item under the window point, or null (the out values then stay):
    /// its origin minus the point, and its index.
    virtual peru::P<CDynamicRowListBoxRowItem> itemAt(const SDynamicRowListBoxContext& context,
                                                      int x, int y, int& offsetX, int& offsetY,
                                                      int& index) const = 0;
    virtual void markAllDirty() = 0;
};

}  // namespace med
