// peru/gui/layout_group.h: the concrete layout group; the generic window
// derives from it, so every window is a group of its children.
#pragma once

#include <cstdint>

#include "peru/cleaning_simple_array.h"
#include "peru/gui/i_layout.h"
#include "peru/gui/i_layout_client.h"
#include "peru/gui/i_layout_group.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A group with a name, a place, a stored size request and an ordered list
/// of children, each held with a reference (a child's parent pointer holds
/// none). Without a layout object every operation passes down to the
/// children; with one, the group makes exactly the calls of the `ILayout`
/// contract. Made with `newObject`; GUI thread only. Raises `CCastError`
/// only when a subclass refuses to be seen as a group, item or client.
class PERU_GUI_EXPORT CLayoutGroup : public CObject,
                                     public virtual ILayoutGroup,
                                     public virtual ILayoutClient {
public:
    /// `parent` is stored without a reference and without joining its list;
    /// `layout` is set as with `setLayout`.
    explicit CLayoutGroup(ILayoutGroup* parent = nullptr, ILayout* layout = nullptr,
                          IBase* layoutData = nullptr);
    ~CLayoutGroup() override;

    // ILayoutItem
    void setName(const String& name) override;
    String getName() const override;
    void setPosition(const CPoint& position) override;
    CPoint getPosition() const override;
    void setSize(const CSize& size) override;
    CSize getSize() const override;
    void setRect(const CRect& rect) override;
    CRect getRect() const override;
    void invalidateSizeRequest() override;
    bool updateLayout(bool force) override;
    void invalidateLayout() override;
    void placeAt(const CPoint& position) override;
    void setSizeRequest(const SLayoutSize& request) override;
    SLayoutSize getSizeRequest() const override;
    SLayoutSize computeSizeRequest(int32_t kind) override;
    bool hasLayoutPreference() override;
    void adjustSize(CSize& size) override;
    void relayout() override;
    void raise() override;
    void setLayoutData(IBase* data) override;
    P<IBase> getLayoutData() override;
    PC<IBase> getLayoutData() const override;
    P<ILayoutGroup> getParent() override;
    PC<ILayoutGroup> getParent() const override;
    void removeFromParent() override;
    void setParent(ILayoutGroup* parent) override;
    void clearParentIf(ILayoutGroup* parent) override;

    // ILayoutGroup
    void setLayout(ILayout* layout) override;
    P<ILayout> getLayout() override;
    PC<ILayout> getLayout() const override;
    P<ILayoutGroup> createGroup(ILayout* layout, IBase* layoutData, ILayoutItem* before) override;
    bool dissolveGroup(ILayoutGroup* group, ILayoutGroup* target) override;
    void insertItem(ILayoutItem* item, ILayoutItem* before) override;
    bool removeItem(ILayoutItem* item) override;
    void removeAllItems() override;
    int32_t getItemCount() const override;
    P<ILayoutItem> getItem(int32_t index) override;
    PC<ILayoutItem> getItem(int32_t index) const override;
    P<ILayoutItem> findItem(const String& name, bool recursive) override;
    PC<ILayoutItem> findItem(const String& name, bool recursive) const override;

protected:
    /// The request in the coordinates the children are laid out in; the
    /// group's are the same (a window answers its client size).
    virtual void toLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const;
    virtual void fromLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const;
    /// Where the children are laid out for an item at `position`; the same
    /// point for a group (a window answers its client origin).
    virtual void toLayoutOrigin(const CPoint& position, CPoint& origin) const;
    /// Lets the children go once; later calls do nothing.
    virtual void dispose();

private:
    using CItems = TCleaningSimpleArray<P<ILayoutItem>>;

    /// The member named `name` (first pass) or found below (second pass).
    ILayoutItem* findItemIn(const String& name, bool recursive) const;
    /// Clears the children's parent `self`, last first, then lets them go.
    void releaseItems(ILayoutGroup* self);

    String m_name;
    CPoint m_position;
    CSize m_size;
    SLayoutSize m_sizeRequest{0, 0, true, true};
    ILayoutGroup* m_parent = nullptr;  // no reference: the parent keeps this item
    P<ILayout> m_layout;
    P<IBase> m_layoutData;
    P<CItems> m_items;
    bool m_disposed = false;
};

}  // namespace peru::gui
