// peru/gui/virtual_window_parent.cpp: subscriptions, hit testing and the
// routing of each kind of input to windowless children.
#include "peru/gui/virtual_window_parent.h"

#include <algorithm>

#include "peru/callback_list.h"
#include "peru/cast.h"
#include "peru/gui/file_drop_event.h"
#include "peru/gui/mouse_button_event.h"
#include "peru/gui/mouse_cross_event.h"
#include "peru/gui/mouse_drag_event.h"
#include "peru/gui/mouse_move_event.h"
#include "peru/gui/window_listeners.h"
#include "peru/timer_manager.h"

namespace peru::gui {

namespace {

// Subscription bits in the order their counts are kept.
enum EInputBit { kMoveBit, kButtonBit, kEnterLeaveBit, kDragBit, kFileDropBit, kFocusBit };

// The comparisons are strict, so rectangles that merely touch do not count: x 0 with width 10 and
// x 10 share nothing. The size tests are needed because an empty rectangle inside another would
// pass the four overlap tests.
bool sharesAPixel(const CRect& a, const CRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height && a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0;
}

}  // namespace

CVirtualWindowParent::CVirtualWindowParent(IBase* host) : m_host(cast<IWindow>(host)) {}

// Leaves the host's lists according to the counts, without telling the children. Moves serve two
// kinds of input through one registration, so either count leads to a single removal. The hover
// timer must go too, since its callback holds a bare pointer to this object.
CVirtualWindowParent::~CVirtualWindowParent() {
    CWindowListeners& lists = m_host->getListeners();
    if (m_counts[kMoveBit] > 0 || m_counts[kEnterLeaveBit] > 0)
        lists.mouseMove().remove(this);
    if (m_counts[kButtonBit] > 0)
        lists.mouseButton().remove(this);
    if (m_counts[kEnterLeaveBit] > 0)
        lists.mouseCross().remove(this);
    if (m_counts[kDragBit] > 0)
        lists.mouseDrag().remove(this);
    if (m_counts[kFocusBit] > 0)
        lists.focus().remove(this);
    if (m_counts[kFileDropBit] > 0) {
        lists.fileDrop().remove(this);
        m_host->setAcceptsFileDrop(m_savedAcceptsFileDrop);
    }
    m_children.clear();
    releaseHoverTimer();
}

// The handler is the identity of a child: there is one record per handler, and the methods that
// take a handler look it up here.
CVirtualWindowParent::SChild* CVirtualWindowParent::find(IVirtualChild* handler) const {
    for (const auto& child : m_children) {
        if (child->handler == handler)
            return child.get();
    }
    return nullptr;
}

// Compares addresses without reading through `child`, and gives -1 when no record matches.
int32_t CVirtualWindowParent::indexOf(const SChild* child) const {
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child)
            return int32_t(i);
    }
    return -1;
}

CRect CVirtualWindowParent::childRect(const SChild* child) { return child->window->getRect(); }

// Turns a host position into one measured from the child's corner: (120, 50) with the child at
// (100, 40) gives (20, 10).
CPoint CVirtualWindowParent::relative(const SChild* child, const CPoint& point) {
    CPoint origin = child->window->getPosition();
    return CPoint{point.x - origin.x, point.y - origin.y};
}

// Searches from the end of `m_children`, which is the topmost child. The handler's `hitTest` gets
// the point in host coordinates, and hidden children are passed over.
CVirtualWindowParent::SChild* CVirtualWindowParent::findTarget(const CPoint& point) const {
    // Children below the first hit are not asked, even when the hit one
    // does not want the input.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        SChild* child = it->get();
        if (child->window->isVisible() && child->handler->hitTest(point))
            return child;
    }
    return nullptr;
}

// Registers a handler, or updates it if it is known. With the same window just the flags change
// and the place in the order is kept; with another window the record is taken out and placed anew.
void CVirtualWindowParent::addChild(IWindow* window, IVirtualChild* handler, int32_t flags) {
    SChild* existing = find(handler);
    if (existing && existing->window == window) {
        setChildFlags(handler, flags);
        return;
    }
    std::unique_ptr<SChild> record;
    int32_t oldFlags = 0;
    if (existing) {
        auto at = m_children.begin() + indexOf(existing);
        // The same record object is reused, so the hover, focus and drag pointers that may refer
        // to it stay valid.
        record = std::move(*at);
        m_children.erase(at);
        oldFlags = record->flags;
        record->window = window;
    } else {
        record.reset(new SChild{window, handler, 0});
    }
    // Directly below the lowest registered child that lies above `window`
    // in the host's stacking order; on top when none does.
    size_t index = m_children.size();
    // The order runs from bottom to top. Walking down from the top to `window`, each registered
    // window found overwrites `index`, so the lowest one wins. With the stack A, W, B, C and
    // children A, B, C, adding W sees C (2), then B (1), and inserts at 1, between A and B. If
    // `window` is not in the stack, the walk covers it all.
    std::vector<P<IWindow>> stack = m_host->getStackingOrder();
    for (auto it = stack.rbegin(); it != stack.rend() && it->get() != window; ++it) {
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (m_children[i]->window == it->get())
                index = i;
        }
    }
    // Kept because the move into the vector empties `record`.
    SChild* placed = record.get();
    m_children.insert(m_children.begin() + index, std::move(record));
    placed->flags = flags;
    applyFlags(oldFlags, flags);
}

// Gives back the child's subscriptions, then its record. The handler is not told: it gets no
// leave, focus loss or drag end. An unknown handler is ignored.
void CVirtualWindowParent::removeChild(IVirtualChild* handler) {
    SChild* child = find(handler);
    if (!child)
        return;
    applyFlags(child->flags, 0);
    child->flags = 0;
    // Dropped from every role before the record goes, so that no later
    // event reaches a removed child.
    if (m_hoverChild == child)
        m_hoverChild = nullptr;
    if (m_focusChild == child)
        m_focusChild = nullptr;
    if (m_dragChild == child)
        m_dragChild = nullptr;
    int32_t index = indexOf(child);
    if (index >= 0)
        m_children.erase(m_children.begin() + index);
}

void CVirtualWindowParent::setChildFlags(IVirtualChild* handler, int32_t flags) {
    SChild* child = find(handler);
    if (!child)
        return;
    int32_t oldFlags = child->flags;
    child->flags = flags;
    applyFlags(oldFlags, flags);
}

// `m_counts[n]` is the number of children whose flags have bit n. The host is joined when a count
// goes from 0 to 1 and left when it returns to 0, so with two children wanting buttons, removing
// one changes nothing at the host. Additions go first: a lone child that swaps moves for
// enter/leave keeps the mouse-move registration throughout.
void CVirtualWindowParent::applyFlags(int32_t oldFlags, int32_t newFlags) {
    for (int bit = 0; bit < kInputKinds; ++bit) {
        int32_t mask = 1 << bit;
        if ((newFlags & mask) && !(oldFlags & mask) && ++m_counts[bit] == 1)
            subscribe(bit);
    }
    for (int bit = 0; bit < kInputKinds; ++bit) {
        int32_t mask = 1 << bit;
        if ((oldFlags & mask) && !(newFlags & mask) && --m_counts[bit] == 0)
            unsubscribe(bit);
    }
}

// Called with the count of `bit` already at 1. If moves and enter/leave arrive together, moves
// come first and register; enter/leave then finds that count at 1 and does not register a second
// time.
void CVirtualWindowParent::subscribe(int bit) {
    CWindowListeners& lists = m_host->getListeners();
    switch (bit) {
    case kMoveBit:
        if (m_counts[kEnterLeaveBit] == 0)  // else enter/leave already holds it
            lists.mouseMove().add(this);
        break;
    case kButtonBit:
        lists.mouseButton().add(this);
        break;
    // Moves are needed as well, because the host reports just its own border crossings;
    // `handleMove` works out the crossings between children.
    case kEnterLeaveBit:
        lists.mouseCross().add(this);
        if (m_counts[kMoveBit] == 0)
            lists.mouseMove().add(this);
        break;
    case kDragBit:
        lists.mouseDrag().add(this);
        break;
    case kFileDropBit:
        lists.fileDrop().add(this);
        // Read before it is switched on, and for the first interested child alone, so the host's
        // own setting is what gets restored later.
        m_savedAcceptsFileDrop = m_host->acceptsFileDrop();
        m_host->setAcceptsFileDrop(true);
        break;
    case kFocusBit:
        lists.focus().add(this);
        break;
    }
}

// Mirrors `subscribe`, with the count of `bit` already at 0. When both mouse kinds end together,
// the first keeps the shared move registration because the enter/leave count is still 1, and the
// second removes it.
void CVirtualWindowParent::unsubscribe(int bit) {
    CWindowListeners& lists = m_host->getListeners();
    switch (bit) {
    case kMoveBit:
        if (m_counts[kEnterLeaveBit] == 0)
            lists.mouseMove().remove(this);
        break;
    case kButtonBit:
        lists.mouseButton().remove(this);
        break;
    case kEnterLeaveBit:
        lists.mouseCross().remove(this);
        // The timer is started just for children that want enter/leave, so nobody is left to need
        // it.
        releaseHoverTimer();
        if (m_counts[kMoveBit] == 0)
            lists.mouseMove().remove(this);
        break;
    case kDragBit:
        lists.mouseDrag().remove(this);
        break;
    case kFileDropBit:
        lists.fileDrop().remove(this);
        m_host->setAcceptsFileDrop(m_savedAcceptsFileDrop);
        break;
    case kFocusBit:
        lists.focus().remove(this);
        break;
    }
}

// Moves the focus between children, the old one being told before the new one. The host is asked
// for the real focus when no child had it; otherwise it is taken to have it already. Repeating the
// call for the focused child does nothing.
void CVirtualWindowParent::setFocusChild(IVirtualChild* handler) {
    SChild* child = find(handler);
    if (!child || child == m_focusChild)
        return;
    if (!m_focusChild)
        m_host->setFocus();
    SChild* previous = m_focusChild;
    if (previous && wants(previous, kVirtualFocus))
        previous->handler->onFocusChanged(false);
    if (!isRegistered(child))  // the previous child's answer removed it
        return;
    // Set before the child is told, so a removal from within its answer finds and clears the
    // pointer.
    m_focusChild = child;
    if (wants(child, kVirtualFocus))
        child->handler->onFocusChanged(true);
}

void CVirtualWindowParent::setHostToolTip(const String& text) {
    if (m_host->getToolTip() != text)
        m_host->setToolTip(text);
}

// Converts a child's rectangle to host coordinates; null means the whole child. {5, 5, 10, 10} in
// a child at (100, 40) becomes {105, 45, 10, 10}. It is not cut to the child's bounds.
CRect CVirtualWindowParent::hostArea(const SChild* child, const CRect* rect) {
    CRect area = childRect(child);
    if (rect)
        area = CRect{rect->x + area.x, rect->y + area.y, rect->width, rect->height};
    return area;
}

// The child has no surface of its own, so the host redraws the area. The unnamed flag is ignored
// and the host is given false.
void CVirtualWindowParent::redrawChild(IVirtualChild* handler, const CRect* rect, bool) {
    if (SChild* child = find(handler)) {
        CRect area = hostArea(child, rect);
        m_host->redraw(&area, false);
    }
}

void CVirtualWindowParent::invalidateChild(IVirtualChild* handler, const CRect* rect, bool) {
    if (SChild* child = find(handler)) {
        CRect area = hostArea(child, rect);
        m_host->invalidate(&area, false);
    }
}

void CVirtualWindowParent::updateChild(IVirtualChild* handler) {
    if (find(handler))
        m_host->update();
}

// Moves the record to the end, which puts the child on top for painting and hit testing. The
// host's stacking order is not changed here. `child` stays valid because the record itself does
// not move in memory.
void CVirtualWindowParent::raiseChild(IVirtualChild* handler) {
    SChild* child = find(handler);
    if (!child)
        return;
    auto at = m_children.begin() + indexOf(child);
    std::unique_ptr<SChild> record = std::move(*at);
    m_children.erase(at);
    m_children.push_back(std::move(record));
    CRect area = childRect(child);
    m_host->invalidate(&area, false);
}

// Takes both rectangles in host coordinates, unlike `invalidateChild`. The old one uncovers what
// lay beneath, the new one shows the child.
void CVirtualWindowParent::invalidateMovedChild(IVirtualChild* handler, const CRect& oldRect,
                                                const CRect& newRect) {
    if (!find(handler))
        return;
    m_host->invalidate(&oldRect, false);
    m_host->invalidate(&newRect, false);
}

// Paints from bottom to top, skipping hidden children and those outside the clip found on entry. A
// child added while painting is not part of this pass.
void CVirtualWindowParent::paintChildren(IDraw* draw) {
    P<IDrawState> saved = draw->saveState();
    CRect clip = draw->getClip();
    // A copy of the records of the moment: a child may leave while drawing.
    std::vector<SChild*> children;
    for (const auto& child : m_children)
        children.push_back(child.get());
    for (SChild* child : children) {
        // Registration is checked first, since a record removed by an earlier child's drawing must
        // not be read.
        if (!isRegistered(child) || !child->window->isVisible())
            continue;
        CRect area = childRect(child);
        if (!sharesAPixel(area, clip))
            continue;
        // Clipped before translating, because `area` is in host coordinates; afterwards the child
        // draws from its own (0, 0).
        draw->pushClip(area);
        draw->translate(CPoint{area.x, area.y});
        child->handler->draw(draw);
        // Undoes clip and translation, which would otherwise add up from child to child. It uses
        // nothing of the child, which may have removed itself.
        draw->restoreState(saved.get());
    }
}

// Goes by the window's own `hasFocus`, not by `m_focusChild`, from the topmost child down. True
// means that a child received the key, whatever it did with it.
bool CVirtualWindowParent::dispatchKey(IKeyEvent* event) {
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if ((*it)->window->hasFocus()) {
            (*it)->handler->onKey(event);
            // Returning at once also matters for the iterator, which is stale if the handler
            // changed the children.
            return true;
        }
    }
    return false;
}

// Tells no child and takes nothing off the host's lists. With the counts at 0, the destructor
// takes nothing off them either.
void CVirtualWindowParent::resetState() {
    m_focusChild = nullptr;
    m_hoverChild = nullptr;
    m_dragChild = nullptr;
    std::fill(std::begin(m_counts), std::end(m_counts), 0);
    m_savedAcceptsFileDrop = false;
}

// `left` true reports leaving, false entering; a child without the enter/leave flag hears nothing.
void CVirtualWindowParent::sendCross(SChild* child, bool left) {
    if (!wants(child, kVirtualEnterLeave))
        return;
    P<CMouseCrossEvent> event = newObject<CMouseCrossEvent>(child->window, left);
    child->handler->onMouseCross(event.get());
}

// Shared by real moves and the hover timer. Tells the old child that the mouse left, then the new
// one that it entered, then passes on the move. Any of these answers may remove a child, so the
// target is checked again before each further use.
void CVirtualWindowParent::handleMove(const CPoint& point) {
    SChild* target = findTarget(point);
    if (!target) {
        SChild* hover = m_hoverChild;
        m_hoverChild = nullptr;
        releaseHoverTimer();
        if (hover)
            sendCross(hover, true);
        return;
    }
    if (target != m_hoverChild) {
        SChild* hover = m_hoverChild;
        // Set before the old child hears of the leave: if its answer removes the target,
        // `removeChild` clears this pointer, whereas setting it later would store a dead one.
        m_hoverChild = target;
        if (hover)
            sendCross(hover, true);
        if (!isRegistered(target))
            return;
        sendCross(target, false);
    }
    if (isRegistered(target) && wants(target, kVirtualMouseMove)) {
        P<CMouseMoveEvent> event =
            newObject<CMouseMoveEvent>(target->window, relative(target, point));
        target->handler->onMouseMove(event.get());
    }
    if (isRegistered(target) && wants(target, kVirtualEnterLeave))
        startHoverTimer();
}

void CVirtualWindowParent::startHoverTimer() {
    // A timer in hand, running or fired, is kept. Further moves do not restart it, nor does
    // crossing straight to another child; it takes a release first.
    if (m_hoverTimer)
        return;
    m_hoverTimer = getTimerManager()->createTimer();
    m_hoverTimer->setInterval(kHoverIntervalMs);
    SCallbackNode** head = m_hoverTimer->getCallbackList();
    // No reference to this parent: it releases the timer before it goes.
    *head = new SCallbackNode{nullptr, false, &CVirtualWindowParent::hoverTimerFired, this, *head};
    m_hoverTimer->startOnce();
}

void CVirtualWindowParent::releaseHoverTimer() {
    if (!m_hoverTimer)
        return;
    // Stopped explicitly, since dropping this reference ends the timer just when it is the last
    // one.
    m_hoverTimer->stop();
    m_hoverTimer = nullptr;
}

void CVirtualWindowParent::hoverTimerFired(void* argument, IBase*) {
    // The mouse rests: a move at its last host position lets the child under
    // it react; the fired timer stays held, so one hover fires once.
    auto* parent = static_cast<CVirtualWindowParent*>(argument);
    // False once the mouse has left the host, when the stored position no longer says where it is.
    if (!parent->m_mouseSeen)
        return;
    CRect client = parent->m_host->getClientRect();
    CPoint at = parent->m_lastMousePosition;
    // Upper bounds are exclusive: in a client area 200 wide, x = 199 counts and 200 does not.
    if (at.x >= 0 && at.y >= 0 && at.x < client.width && at.y < client.height)
        parent->handleMove(at);
}

void CVirtualWindowParent::onMouseMove(IMouseMoveEvent* event) {
    m_lastMousePosition = event->getPosition();
    m_mouseSeen = true;
    handleMove(m_lastMousePosition);
}

// The mouse left the host itself, so the child it was over is told too. The hover state is cleared
// before that call, so its answer already sees no hovered child.
void CVirtualWindowParent::onMouseCross(IMouseCrossEvent* event) {
    if (!event->hasLeft())
        return;  // the next move finds the child
    releaseHoverTimer();
    m_mouseSeen = false;
    SChild* hover = m_hoverChild;
    m_hoverChild = nullptr;
    if (hover)
        sendCross(hover, true);
}

// Each button event is hit-tested by itself, with no capture: a release goes to the child under
// the mouse at that moment, even if another one got the press.
void CVirtualWindowParent::onMouseButton(IMouseButtonEvent* event) {
    CPoint point = event->getPosition();
    SChild* target = findTarget(point);
    if (!target || !wants(target, kVirtualMouseButton))
        return;
    P<CMouseButtonEvent> forwarded = newObject<CMouseButtonEvent>(
        target->window, event->getAction(), event->getButton(), relative(target, point));
    target->handler->onMouseButton(forwarded.get());
}

void CVirtualWindowParent::onFileDrop(IFileDropEvent* event) {
    CPoint point = event->getPosition();
    SChild* target = findTarget(point);
    if (!target || !wants(target, kVirtualFileDrop))
        return;
    // The file list is handed on as it came; just the window and the position are the child's.
    P<IConstArray> files = event->getFiles();
    P<CFileDropEvent> forwarded =
        newObject<CFileDropEvent>(target->window, relative(target, point), files.get());
    target->handler->onFileDrop(forwarded.get());
}

// Passes on the host's loss of focus. Gaining it picks no child; that takes `setFocusChild`. The
// pointer is cleared before the call, so a child that asks for the focus back in its answer is not
// taken for the one that has it.
void CVirtualWindowParent::onFocusChanged(IWindow*, bool gained) {
    if (gained || !m_focusChild)
        return;
    SChild* focus = m_focusChild;
    m_focusChild = nullptr;
    if (wants(focus, kVirtualFocus))
        focus->handler->onFocusChanged(false);
}

// Picks the child under the current position, not the start position, and ties the whole drag to
// it. If that child does not want drags, `m_dragChild` stays null and the later moves and the end
// are dropped.
void CVirtualWindowParent::onDragStarted(IMouseDragEvent* event) {
    SChild* target = findTarget(event->getPosition());
    if (!target || !wants(target, kVirtualDrag))
        return;
    m_dragChild = target;
    P<CMouseDragEvent> forwarded =
        newObject<CMouseDragEvent>(target->window, relative(target, event->getStartPosition()),
                                   relative(target, event->getPosition()), event->getButton());
    target->handler->onDragStarted(forwarded.get());
}

// No hit test here: the drag child also gets moves outside its rectangle, where coordinates can be
// negative. With the child at (100, 40), the host point (90, 45) arrives as (-10, 5).
void CVirtualWindowParent::onDragMoved(IMouseDragEvent* event) {
    if (!m_dragChild)
        return;
    P<CMouseDragEvent> forwarded = newObject<CMouseDragEvent>(
        m_dragChild->window, relative(m_dragChild, event->getStartPosition()),
        relative(m_dragChild, event->getPosition()), event->getButton());
    m_dragChild->handler->onDragMoved(forwarded.get());
}

void CVirtualWindowParent::onDragEnded(IMouseDragEvent* event, bool cancelled) {
    SChild* drag = m_dragChild;
    if (!drag)
        return;
    // Cleared before the child is told, so the drag is already over for whatever its answer calls.
    m_dragChild = nullptr;
    P<CMouseDragEvent> forwarded =
        newObject<CMouseDragEvent>(drag->window, relative(drag, event->getStartPosition()),
                                   relative(drag, event->getPosition()), event->getButton());
    drag->handler->onDragEnded(forwarded.get(), cancelled);
}

}  // namespace peru::gui
