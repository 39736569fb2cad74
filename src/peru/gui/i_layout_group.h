// peru/gui/i_layout_group.h: a layout item holding an ordered list of child
// items and, optionally, a layout object.
#pragma once

#include <cstdint>

#include "peru/gui/i_layout.h"
#include "peru/gui/i_layout_item.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The group operations; implemented by `CLayoutGroup` (and so by every
/// window). GUI thread only. Removing what is not a member answers false.
class PERU_GUI_EXPORT ILayoutGroup : public virtual ILayoutItem {
public:
    /// Takes the old layout object off (`setClient(null)`) and gives the new
    /// one (may be null) this group.
    virtual void setLayout(ILayout* layout) = 0;
    virtual P<ILayout> getLayout() = 0;
    virtual PC<ILayout> getLayout() const = 0;
    /// A new sub-group inserted before `before` (at the end when that is
    /// null or no member).
    virtual P<ILayoutGroup> createGroup(ILayout* layout, IBase* layoutData,
                                        ILayoutItem* before) = 0;
    /// Takes the member `group` out and moves its items, in order, to the
    /// end of `target` (this group when null). False, and nothing changed,
    /// when `group` is no member or `target` lies in it.
    virtual bool dissolveGroup(ILayoutGroup* group, ILayoutGroup* target) = 0;
    /// Inserts before `before` (at the end when that is null or no member),
    /// keeping a reference, and makes this group the item's parent.
    virtual void insertItem(ILayoutItem* item, ILayoutItem* before) = 0;
    virtual bool removeItem(ILayoutItem* item) = 0;
    /// Clears the children's parents from the last to the first, then lets
    /// them go.
    virtual void removeAllItems() = 0;
    virtual int32_t getItemCount() const = 0;
    /// No range check: the caller keeps 0 <= index < count.
    virtual P<ILayoutItem> getItem(int32_t index) = 0;
    virtual PC<ILayoutItem> getItem(int32_t index) const = 0;
    /// The first direct child named exactly `name`; with `recursive`, when
    /// none is, the first answer of the child groups in order. Null when
    /// nothing is found.
    virtual P<ILayoutItem> findItem(const String& name, bool recursive) = 0;
    virtual PC<ILayoutItem> findItem(const String& name, bool recursive) const = 0;
};

}  // namespace peru::gui
