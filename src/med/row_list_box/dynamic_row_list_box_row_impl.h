// med/row_list_box/dynamic_row_list_box_row_impl.h: the standard row of the row list box:
// a list of items kept in ascending start order by its owner, painted with
// culling and hit-tested by layer. The empty spacer row lives beside it.
#pragma once

#include <vector>

#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

/// A row holding its items by strong references; 50 pixels high at first.
/// Painting and `firstIndexForTime` assume ascending starts, which
/// `sortByStart` restores. Made with `new`, held by `P<>`; main thread.
class MED_EXPORT CDynamicRowListBoxRowImpl : public peru::CObject,
                                             public virtual IDynamicRowListBoxRow {
public:
    CDynamicRowListBoxRowImpl();
    ~CDynamicRowListBoxRowImpl() override;

    int getItemCount() const override;
    peru::P<CDynamicRowListBoxRowItem> getItem(int index) const override;
    void removeItemAt(int index) override;
    CDynamicRowListBox* getOwner() const override;
    void setOwner(CDynamicRowListBox* owner) override;
    int getHeight() const override;
    double getEndTime() const override;
    void getLineRange(double start, double end, double& lineStart, double& lineEnd) const override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    peru::P<CDynamicRowListBoxRowItem> itemAt(const SDynamicRowListBoxContext& context, int x,
                                              int y, int& offsetX, int& offsetY,
                                              int& index) const override;
    void markAllDirty() override;

    /// Appends without sorting.
    virtual void addItem(CDynamicRowListBoxRowItem* item);
    /// Drops the first entry of `item` without telling it; nothing when the
    /// row does not hold it.
    virtual void removeItem(CDynamicRowListBoxRowItem* item);
    /// Puts `newItem` (may be null) in the place of `oldItem`, when held.
    virtual void replaceItem(CDynamicRowListBoxRowItem* oldItem,
                             CDynamicRowListBoxRowItem* newItem);
    virtual void clearList();

    void setHeight(int height) { m_height = height; }
    /// The item without a new reference (for walks that run often); valid
    /// while the row holds it. `index` below `getItemCount`.
    CDynamicRowListBoxRowItem* peekItem(int index) const { return m_items[size_t(index)].get(); }
    /// The item's index; 0 also when the row does not hold it.
    int indexOfItem(const CDynamicRowListBoxRowItem* item) const;
    /// Stable: items with equal starts keep their order.
    void sortByStart();
    /// Painting order: to index 0, or to the last index. An item the row
    /// does not hold changes nothing.
    void moveItemToFront(CDynamicRowListBoxRowItem* item);
    void moveItemToBack(CDynamicRowListBoxRowItem* item);
    /// An index whose item starts at or before `time` (or 0), at most two
    /// places early: where painting begins its walk.
    int firstIndexForTime(double time) const;

private:
    std::vector<peru::P<CDynamicRowListBoxRowItem>> m_items;
    int m_height = 50;
    CDynamicRowListBox* m_owner = nullptr;
};

/// An empty row that only takes up height. Made with `new`, held by `P<>`.
class MED_EXPORT CDynamicRowListBoxRowSpacer : public peru::CObject,
                                               public virtual IDynamicRowListBoxRow {
public:
    explicit CDynamicRowListBoxRowSpacer(int height);
    ~CDynamicRowListBoxRowSpacer() override;

    int getItemCount() const override;
    peru::P<CDynamicRowListBoxRowItem> getItem(int index) const override;
    void removeItemAt(int index) override;
    CDynamicRowListBox* getOwner() const override;
    void setOwner(CDynamicRowListBox* owner) override;
    int getHeight() const override;
    double getEndTime() const override;
    /// The whole window.
    void getLineRange(double start, double end, double& lineStart, double& lineEnd) const override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    peru::P<CDynamicRowListBoxRowItem> itemAt(const SDynamicRowListBoxContext& context, int x,
                                              int y, int& offsetX, int& offsetY,
                                              int& index) const override;
    void markAllDirty() override;

private:
    int m_height;
};

}  // namespace med
