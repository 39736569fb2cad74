// peru/gui/layout_group.cpp: the group's operations without and with a
// layout object.
#include "peru/gui/layout_group.h"

#include <vector>

#include "peru/cast.h"

namespace peru::gui {

namespace {

// Implements a node of the layout tree in two modes. With a layout object, measuring and arranging
// go to that object, with sizes and origins passed through the conversion functions; without one,
// the group forwards the passes to its children, which keep their own positions. A full pass
// invalidates, sets a size request, updates until nothing changes and then places, since `placeAt`
// takes the size from the stored request. The list holds the children and they point back to their
// parent, so inserting, removing and releasing have to keep both sides in step.
SLayoutSize settledSize(const CSize& size) {
    return SLayoutSize{size.width, size.height, true, true};
}

}  // namespace

CLayoutGroup::CLayoutGroup(ILayoutGroup* parent, ILayout* layout, IBase* layoutData)
    : m_name(SNull()), m_parent(parent), m_layoutData(layoutData), m_items(newObject<CItems>(10)) {
    if (layout)
        setLayout(layout);
}

// A child can outlive the group when others hold it, so its parent pointer is cleared here unless
// `dispose` has already done so.
CLayoutGroup::~CLayoutGroup() {
    if (!m_disposed)
        releaseItems(static_cast<ILayoutGroup*>(this));  // no casts while dying
}

void CLayoutGroup::setName(const String& name) { m_name = name; }

String CLayoutGroup::getName() const { return m_name; }

void CLayoutGroup::setPosition(const CPoint& position) { m_position = position; }

CPoint CLayoutGroup::getPosition() const { return m_position; }

void CLayoutGroup::setSize(const CSize& size) { m_size = size; }

CSize CLayoutGroup::getSize() const { return m_size; }

void CLayoutGroup::setRect(const CRect& rect) {
    m_position = CPoint{rect.x, rect.y};
    m_size = CSize{rect.width, rect.height};
}

CRect CLayoutGroup::getRect() const {
    return CRect{m_position.x, m_position.y, m_size.width, m_size.height};
}

void CLayoutGroup::invalidateSizeRequest() {
    if (m_layout) {
        m_layout->invalidateSizeRequest();
    } else {
        for (int32_t i = 0; i < m_items->getCount(); ++i)
            m_items->get(i)->invalidateSizeRequest();
    }
    m_sizeRequest.widthSet = false;
    m_sizeRequest.heightSet = false;
}

bool CLayoutGroup::updateLayout(bool force) {
    if (m_layout)
        return m_layout->updateLayout(force);
    bool changed = false;
    for (int32_t i = 0; i < m_items->getCount(); ++i) {
        // Every child is asked, also after one answered true.
        if (m_items->get(i)->updateLayout(force))
            changed = true;
    }
    return changed;
}

void CLayoutGroup::invalidateLayout() {
    if (m_layout) {
        m_layout->invalidateLayout();
        return;
    }
    for (int32_t i = 0; i < m_items->getCount(); ++i)
        m_items->get(i)->invalidateLayout();
}

void CLayoutGroup::placeAt(const CPoint& position) {
    m_position = position;
    // The request's set flags are not looked at, so the request has to be settled before this
    // call; 80 x 20 placed at (5, 5) gives the rectangle (5, 5, 80, 20).
    m_size = CSize{m_sizeRequest.width, m_sizeRequest.height};
    if (m_layout) {
        CPoint origin;
        toLayoutOrigin(position, origin);
        m_layout->arrange(origin);
        return;
    }
    for (int32_t i = 0; i < m_items->getCount(); ++i) {
        ILayoutItem* child = m_items->get(i);
        child->placeAt(child->getPosition());
    }
}

void CLayoutGroup::setSizeRequest(const SLayoutSize& request) {
    if (m_layout) {
        // The layout hears of the request, in converted form, while `getSizeRequest` still answers
        // the old one; the group then stores the unconverted request.
        SLayoutSize converted;
        toLayoutSizeRequest(request, converted);
        m_layout->sizeRequestChanged(converted);
    }
    m_sizeRequest = request;
}

SLayoutSize CLayoutGroup::getSizeRequest() const { return m_sizeRequest; }

SLayoutSize CLayoutGroup::computeSizeRequest(int32_t kind) {
    SLayoutSize request{0, 0, true, true};
    if (m_layout)
        request = m_layout->computeSizeRequest(kind);
    SLayoutSize result;
    fromLayoutSizeRequest(request, result);
    return result;
}

bool CLayoutGroup::hasLayoutPreference() { return m_layout && m_layout->hasLayoutPreference(); }

void CLayoutGroup::adjustSize(CSize& size) {
    SLayoutSize inLayout;
    toLayoutSizeRequest(settledSize(size), inLayout);
    if (m_layout)
        m_layout->adjustSize(inLayout);
    SLayoutSize back;
    fromLayoutSizeRequest(inLayout, back);
    size = CSize{back.width, back.height};
}

void CLayoutGroup::relayout() {
    if (m_layout) {
        CPoint origin;
        toLayoutOrigin(m_position, origin);
        SLayoutSize size;
        toLayoutSizeRequest(settledSize(m_size), size);
        m_layout->arrange(CRect{origin.x, origin.y, size.width, size.height});
        return;
    }
    // The request is set after the invalidation, which would clear its flags, and from the current
    // size, so that `placeAt` gives the group the same size back.
    invalidateSizeRequest();
    setSizeRequest(settledSize(m_size));
    // Repeats until a whole pass changes nothing, so the children have to reach a state where they
    // answer false.
    while (updateLayout(false)) {
    }
    placeAt(m_position);
}

void CLayoutGroup::raise() {
    for (int32_t i = 0; i < m_items->getCount(); ++i)
        m_items->get(i)->raise();
}

void CLayoutGroup::setLayoutData(IBase* data) { m_layoutData = data; }

P<IBase> CLayoutGroup::getLayoutData() { return m_layoutData; }

PC<IBase> CLayoutGroup::getLayoutData() const { return m_layoutData.get(); }

P<ILayoutGroup> CLayoutGroup::getParent() { return m_parent; }

PC<ILayoutGroup> CLayoutGroup::getParent() const { return m_parent; }

void CLayoutGroup::removeFromParent() {
    if (!m_parent)
        return;
    // Keeps the parent alive and reachable during the call, as `removeItem` clears `m_parent` on
    // the way.
    P<ILayoutGroup> parent(m_parent);
    parent->removeItem(cast<ILayoutItem>(this));
}

void CLayoutGroup::setParent(ILayoutGroup* parent) { m_parent = parent; }

void CLayoutGroup::clearParentIf(ILayoutGroup* parent) {
    // An item that has moved to another group keeps its new parent when the old group lets go of
    // it late; `dissolveGroup` depends on this.
    if (m_parent == parent)
        m_parent = nullptr;
}

void CLayoutGroup::setLayout(ILayout* layout) {
    ILayoutClient* client = cast<ILayoutClient>(this);
    // The old layout loses its client before the new one gets it, so setting the same layout twice
    // leaves it attached.
    if (m_layout)
        m_layout->setClient(nullptr);
    m_layout = layout;
    if (m_layout)
        m_layout->setClient(client);
}

P<ILayout> CLayoutGroup::getLayout() { return m_layout; }

PC<ILayout> CLayoutGroup::getLayout() const { return m_layout.get(); }

P<ILayoutGroup> CLayoutGroup::createGroup(ILayout* layout, IBase* layoutData, ILayoutItem* before) {
    P<CLayoutGroup> group = newObject<CLayoutGroup>(cast<ILayoutGroup>(this), layout, layoutData);
    insertItem(group.get(), before);
    return group;
}

bool CLayoutGroup::dissolveGroup(ILayoutGroup* group, ILayoutGroup* target) {
    ILayoutGroup* self = cast<ILayoutGroup>(this);
    // Keeps the group alive after `removeItem` drops it from the list, as its items are still read
    // below.
    P<ILayoutGroup> held(group);
    if (!group || m_items->indexOf(P<ILayoutItem>(group)) < 0)
        return false;
    // A target inside the dissolved group would take its own ancestor's
    // items, or itself.
    for (P<ILayoutGroup> above(target); above; above = above->getParent()) {
        if (above.get() == group)
            return false;
    }
    removeItem(group);
    if (!target)
        target = self;
    // The items are copied out first so that moving them does not depend on the group's list
    // staying unchanged.
    std::vector<P<ILayoutItem>> moved;
    for (int32_t i = 0; i < group->getItemCount(); ++i)
        moved.push_back(group->getItem(i));
    for (const P<ILayoutItem>& item : moved)
        target->insertItem(item, nullptr);
    // The dissolved group lets its items go too, so that no item stays
    // listed by two groups.
    group->removeAllItems();
    return true;
}

void CLayoutGroup::insertItem(ILayoutItem* item, ILayoutItem* before) {
    ILayoutGroup* self = cast<ILayoutGroup>(this);
    int32_t index = before ? m_items->indexOf(P<ILayoutItem>(before)) : -1;
    m_items->insert(index, P<ILayoutItem>(item));
    // The parent is set once the list has taken the item. A former group's list is left alone, so
    // the caller has to take the item out of it.
    item->setParent(self);
}

bool CLayoutGroup::removeItem(ILayoutItem* item) {
    ILayoutGroup* self = cast<ILayoutGroup>(this);
    // The list may hold the last reference, so the item is held until the end.
    P<ILayoutItem> held(item);
    item->clearParentIf(self);
    return m_items->remove(held);
}

void CLayoutGroup::removeAllItems() { releaseItems(cast<ILayoutGroup>(this)); }

int32_t CLayoutGroup::getItemCount() const { return m_items->getCount(); }

P<ILayoutItem> CLayoutGroup::getItem(int32_t index) { return m_items->get(index); }

PC<ILayoutItem> CLayoutGroup::getItem(int32_t index) const { return m_items->get(index).get(); }

P<ILayoutItem> CLayoutGroup::findItem(const String& name, bool recursive) {
    return findItemIn(name, recursive);
}

PC<ILayoutItem> CLayoutGroup::findItem(const String& name, bool recursive) const {
    return findItemIn(name, recursive);
}

void CLayoutGroup::toLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const { out = in; }

void CLayoutGroup::fromLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const {
    out = in;
}

void CLayoutGroup::toLayoutOrigin(const CPoint& position, CPoint& origin) const {
    origin = position;
}

void CLayoutGroup::dispose() {
    if (m_disposed)
        return;
    removeAllItems();
    // Set last; a second call then returns at once and the destructor skips the release.
    m_disposed = true;
}

ILayoutItem* CLayoutGroup::findItemIn(const String& name, bool recursive) const {
    // Direct children are compared before any group is entered, so a direct child wins over one of
    // the same name nested in an earlier group.
    for (int32_t i = 0; i < m_items->getCount(); ++i) {
        ILayoutItem* child = m_items->get(i);
        if (child->getName() == name)
            return child;
    }
    if (!recursive)
        return nullptr;
    for (int32_t i = 0; i < m_items->getCount(); ++i) {
        auto* group = query<ILayoutGroup>(m_items->get(i).get());
        if (!group)
            continue;
        if (P<ILayoutItem> found = group->findItem(name, true))
            return found.get();  // the tree keeps it alive
    }
    return nullptr;
}

void CLayoutGroup::releaseItems(ILayoutGroup* self) {
    // Counts down to 0 and does nothing for an empty list. The pointers are cleared before the
    // list lets go, since an item may die with its reference.
    for (int32_t i = m_items->getCount(); i-- > 0;)
        m_items->get(i)->clearParentIf(self);
    m_items->clear();
}

}  // namespace peru::gui
