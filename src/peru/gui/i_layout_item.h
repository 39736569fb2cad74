// peru/gui/i_layout_item.h: an element of the window tree as the layout sees
// it: name, place, size request and parent group.
#pragma once

#include "peru/gui/layout_size.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru/size.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class ILayoutGroup;

/// One item of a layout tree; groups (`CLayoutGroup`) and windows are items.
/// "The layout object" below is the group's pluggable `ILayout`, when set.
/// GUI thread only.
class PERU_GUI_EXPORT ILayoutItem : public virtual IBase {
public:
    virtual void setName(const String& name) = 0;
    /// The null string until a name is set.
    virtual String getName() const = 0;
    /// In the parent's coordinates.
    virtual void setPosition(const CPoint& position) = 0;
    virtual CPoint getPosition() const = 0;
    virtual void setSize(const CSize& size) = 0;
    virtual CSize getSize() const = 0;
    virtual void setRect(const CRect& rect) = 0;
    virtual CRect getRect() const = 0;
    /// Forgets the computed size requests of this subtree: clears both set
    /// flags of the stored request, keeping width and height.
    virtual void invalidateSizeRequest() = 0;
    /// True when anything changed, so that the caller should ask again.
    virtual bool updateLayout(bool force) = 0;
    virtual void invalidateLayout() = 0;
    /// Moves the item to `position` with the size of its stored request and
    /// arranges the children.
    virtual void placeAt(const CPoint& position) = 0;
    virtual void setSizeRequest(const SLayoutSize& request) = 0;
    virtual SLayoutSize getSizeRequest() const = 0;
    /// The request of `kind` (0 minimum, 1 preferred, 2 maximum).
    virtual SLayoutSize computeSizeRequest(int32_t kind) = 0;
    virtual bool hasLayoutPreference() = 0;
    /// Lets the layout object correct a proposed size.
    virtual void adjustSize(CSize& size) = 0;
    /// Lays the children out again within the current rectangle.
    virtual void relayout() = 0;
    /// Brings the item (a window) or its windows to the top.
    virtual void raise() = 0;
    /// An object that the parent's layout object may interpret; only stored.
    virtual void setLayoutData(IBase* data) = 0;
    virtual P<IBase> getLayoutData() = 0;
    virtual PC<IBase> getLayoutData() const = 0;
    /// Null when the item belongs to no group.
    virtual P<ILayoutGroup> getParent() = 0;
    virtual PC<ILayoutGroup> getParent() const = 0;
    virtual void removeFromParent() = 0;
    /// Stores the parent without a reference (the parent keeps the item).
    virtual void setParent(ILayoutGroup* parent) = 0;
    /// Clears the parent only when it is `parent`.
    virtual void clearParentIf(ILayoutGroup* parent) = 0;
};

}  // namespace peru::gui
