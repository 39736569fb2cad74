// peru/gui/window.cpp: the generic window's state, its core window's life
// and its child windows.
#include "peru/gui/window.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/gui/observable_value_list.h"
#include "peru/object_error.h"
#include "peru/value_list.h"

namespace peru::gui {

namespace {

using CWindowVector = std::vector<P<IWindow>>;

CWindowVector::iterator findWindow(CWindowVector& windows, IWindow* window) {
    return std::find_if(windows.begin(), windows.end(),
                        [window](const P<IWindow>& w) { return w.get() == window; });
}

}  // namespace

CWindow::CWindow(IValueList* initialValues, IWindowSystem* windowSystem)
    : m_explicitWindowSystem(windowSystem) {
    if (!initialValues)
        return;
    if (!initialValues->getBool(String("visible"), true))
        setVisible(false);
    if (!initialValues->getBool(String("enabled"), true))
        m_enabled = false;
    m_properties = initialValues->clone();
}

CWindow::~CWindow() { CWindow::dispose(); }

void CWindow::dispose() {
    if (m_windowDisposed)
        return;
    m_windowDisposed = true;
    m_listeners.notifyObjectDestructing(static_cast<IBase*>(self()));
    removeAllChildWindows();
    detachFromParent();
    setMenu(nullptr);
    if (m_coreWindow) {
        m_listeners.detachCore();
        m_coreWindow = nullptr;
    }
    if (m_values)  // the list may outlive this window
        m_values->removeListener(this);
    CLayoutGroup::dispose();
}

void CWindow::checkKind(int32_t kind, const char* method) {
    // The kind indexes the three provider slots.
    if (kind < 0 || kind > 2)
        throw CInvalidArgError(String("kind"), String(method));
}

P<IValueList> CWindow::getProperties() {
    if (!m_properties)
        m_properties = newObject<CValueList>(false);
    return m_properties;
}

void CWindow::setText(const String& text) {
    if (m_coreWindow)
        m_coreWindow->setText(text);
    m_text = text;
}

String CWindow::getText() {
    if (m_coreWindow)
        m_text = m_coreWindow->getText();
    return m_text;
}

void CWindow::setUserObject(IBase* object) {
    if (m_coreWindow)
        m_coreWindow->setUserObject(object);
    m_userObject = object;
}

P<IBase> CWindow::getUserObject() { return m_userObject; }

void CWindow::setTextColour(uint32_t colour) {
    if (m_coreWindow)
        m_coreWindow->setTextColour(colour);
    m_textColour = colour;
    m_textColourUnset = false;
}

void CWindow::resetTextColour() {
    if (m_coreWindow)
        m_coreWindow->resetTextColour();
    m_textColourUnset = true;
}

bool CWindow::getTextColour(uint32_t& colour) const {
    if (m_textColourUnset)
        return false;
    colour = m_textColour;
    return true;
}

void CWindow::setBackgroundColour(uint32_t colour) {
    if (m_coreWindow)
        m_coreWindow->setBackgroundColour(colour);
    m_backgroundColour = colour;
    m_backgroundColourUnset = false;
}

void CWindow::resetBackgroundColour() {
    if (m_coreWindow)
        m_coreWindow->resetBackgroundColour();
    m_backgroundColourUnset = true;
}

bool CWindow::getBackgroundColour(uint32_t& colour) const {
    if (m_backgroundColourUnset)
        return false;
    colour = m_backgroundColour;
    return true;
}

void CWindow::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    if (m_coreWindow)
        m_coreWindow->setVisible(visible);
    m_visible = visible;
    m_listeners.notifyWindowVisibilityChanged(self());
}

bool CWindow::isVisible() const { return m_visible; }

bool CWindow::isShown() { return m_visible && m_coreWindow && m_coreWindow->isShown(); }

CRect CWindow::getScreenRect() {
    // Only top-level (frame) windows lack a parent window, and their
    // position is already in screen coordinates.
    CRect rect = getRect();
    for (P<IWindow> ancestor = getParentWindow(); ancestor;
         ancestor = ancestor->getParentWindow()) {
        CPoint origin = ancestor->getClientOrigin();
        CPoint position = ancestor->getPosition();
        rect.x += origin.x + position.x;
        rect.y += origin.y + position.y;
    }
    return rect;
}

void CWindow::setEnabled(bool enabled) {
    if (m_coreWindow)
        m_coreWindow->setEnabled(enabled);
    m_enabled = enabled;
}

bool CWindow::isEnabled() const { return m_enabled; }

void CWindow::setFocus() {
    if (m_coreWindow)
        m_coreWindow->setFocus();
}

bool CWindow::hasFocus() const { return m_focused; }

void CWindow::setFocused(bool focused) {
    m_focused = focused;
    // A key held while the focus moved must not complete a trigger later.
    if (m_parentWindow)
        m_parentWindow->resetKeyState(self());
}

void CWindow::setSizeHintProvider(int32_t kind, ISizeHintProvider* provider) {
    checkKind(kind, "setSizeHintProvider");
    m_sizeHintProviders[kind] = provider;
    if (m_coreWindow)
        m_coreWindow->setSizeHintProvider(kind, provider);
}

P<ISizeHintProvider> CWindow::getSizeHintProvider(int32_t kind) {
    checkKind(kind, "getSizeHintProvider");
    return m_sizeHintProviders[kind];
}

void CWindow::setFocusOrder(IFocusOrder* order) {
    if (m_coreWindow)
        m_coreWindow->setFocusOrder(order);
    m_focusOrder = order;
}

P<IWindow> CWindow::getFirstFocusWindow() {
    return m_focusOrder ? m_focusOrder->firstWindow(self()) : P<IWindow>();
}

P<IWindow> CWindow::getNextFocusWindow() {
    return m_focusOrder ? m_focusOrder->nextWindow(self()) : P<IWindow>();
}

P<IWindow> CWindow::getLastFocusWindow() {
    return m_focusOrder ? m_focusOrder->lastWindow(self()) : P<IWindow>();
}

P<IWindow> CWindow::getPreviousFocusWindow() {
    return m_focusOrder ? m_focusOrder->previousWindow(self()) : P<IWindow>();
}

CRect CWindow::getClientRect() {
    if (m_coreWindow)
        return m_coreWindow->getClientRect();
    CSize size = getSize();
    return CRect{0, 0, size.width, size.height};
}

CSize CWindow::clientToWindowSize(const CSize& size) const {
    return m_coreWindow ? m_coreWindow->clientToWindowSize(size) : size;
}

CSize CWindow::clientToFrameSize(const CSize& size) const {
    return m_coreWindow ? m_coreWindow->clientToFrameSize(size) : size;
}

CSize CWindow::windowToClientSize(const CSize& size) const {
    return m_coreWindow ? m_coreWindow->windowToClientSize(size) : size;
}

CPoint CWindow::getClientOrigin() {
    return m_coreWindow ? m_coreWindow->getClientOrigin() : CPoint{0, 0};
}

P<IBase> CWindow::getNativeWindow() {
    return m_coreWindow ? m_coreWindow->getNativeWindow() : P<IBase>();
}

void CWindow::chooseWindowSystems(IWindowSystem* inherited) {
    m_windowSystem = m_explicitWindowSystem ? m_explicitWindowSystem : P<IWindowSystem>(inherited);
    m_childWindowSystem =
        m_explicitChildWindowSystem ? m_explicitChildWindowSystem : m_windowSystem;
}

void CWindow::realize() {
    if (m_coreWindow || !m_parentWindow || !m_parentWindow->hasCoreWindow())
        return;
    chooseWindowSystems(m_parentWindow->getChildWindowSystem().get());
    createCoreWindow();
    coreWindowCreated();
}

void CWindow::unrealize() {
    if (!m_coreWindow)
        return;
    coreWindowDestroying();
    destroyCoreWindow();
}

void CWindow::setCoreWindow(ICoreWindow* core) {
    m_coreWindow = core;
    if (core)
        m_listeners.attachCore(core->getListeners());
}

void CWindow::coreWindowCreated() {
    // A copy: a child may leave while it is realised.
    CWindowVector children = m_childWindows;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->realize();
    m_listeners.notifyWindowLinked(self());
}

void CWindow::coreWindowDestroying() {
    m_listeners.notifyWindowUnlinked(self());
    CWindowVector children = m_childWindows;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->unrealize();
}

void CWindow::destroyCoreWindow() {
    if (!m_coreWindow)
        return;
    m_text = m_coreWindow->getText();  // the user may have edited it
    m_listeners.detachCore();
    m_coreWindow = nullptr;
}

void CWindow::refreshWindowSystem() {
    if (m_coreWindow && m_windowSystem != m_explicitWindowSystem) {
        unrealize();
        realize();
    }
}

void CWindow::setWindowSystem(IWindowSystem* system) {
    if (system == m_explicitWindowSystem.get())
        return;
    unrealize();
    m_explicitWindowSystem = system;
    realize();
}

void CWindow::setChildWindowSystem(IWindowSystem* system) {
    if (system == m_explicitChildWindowSystem.get())
        return;
    m_explicitChildWindowSystem = system;
    m_childWindowSystem = system ? P<IWindowSystem>(system) : m_windowSystem;
    if (!m_coreWindow)
        return;
    CWindowVector children = m_childWindows;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->refreshWindowSystem();
}

void CWindow::addChildWindow(IWindow* window, ILayoutGroup* group) {
    ILayoutGroup* target = group ? group : cast<ILayoutGroup>(static_cast<IBase*>(self()));
    m_childWindows.push_back(P<IWindow>(window));
    m_stackingOrder.push_back(P<IWindow>(window));
    target->insertItem(window, nullptr);
    window->setParentWindow(self());
}

bool CWindow::removeChildWindow(IWindow* window) {
    auto child = findWindow(m_childWindows, window);
    if (child == m_childWindows.end())
        return false;
    P<IWindow> keep = *child;  // alive until it has left every list
    P<ILayoutGroup> group = window->getParent();
    window->clearParentWindowIf(self());
    if (group)
        group->removeItem(window);
    m_childWindows.erase(findWindow(m_childWindows, window));
    auto stacked = findWindow(m_stackingOrder, window);
    if (stacked != m_stackingOrder.end())
        m_stackingOrder.erase(stacked);
    return true;
}

void CWindow::removeAllChildWindows() {
    while (!m_childWindows.empty())
        removeChildWindow(m_childWindows.front().get());
}

void CWindow::detachFromParent() {
    removeFromParent();
    if (m_parentWindow) {
        IWindow* parent = m_parentWindow;
        parent->removeChildWindow(self());
        m_parentWindow = nullptr;
    }
}

void CWindow::setParentWindow(IWindow* parent) {
    if (m_parentWindow && m_parentWindow != parent)
        detachFromParent();
    m_parentWindow = parent;
    realize();
}

void CWindow::clearParentWindowIf(IWindow* parent) {
    if (m_parentWindow != parent)
        return;
    unrealize();
    m_parentWindow = nullptr;
}

void CWindow::raiseChildWindow(IWindow* window) {
    auto stacked = findWindow(m_stackingOrder, window);
    if (stacked == m_stackingOrder.end())
        return;
    P<IWindow> keep = *stacked;
    m_stackingOrder.erase(stacked);
    m_stackingOrder.push_back(keep);
}

void CWindow::redraw(const CRect* rect, bool erase) {
    if (m_coreWindow)
        m_coreWindow->redraw(rect, erase);
}

void CWindow::invalidate(const CRect* rect, bool erase) {
    if (m_coreWindow)
        m_coreWindow->invalidate(rect, erase);
}

void CWindow::update() {
    if (m_coreWindow)
        m_coreWindow->update();
}

void CWindow::setAcceptsFileDrop(bool accepts) {
    if (m_coreWindow)
        m_coreWindow->setAcceptsFileDrop(accepts);
    m_acceptsFileDrop = accepts;
}

void CWindow::setToolTip(const String& text) {
    if (m_coreWindow)
        m_coreWindow->setToolTip(text);
    m_toolTip = text;
}

void CWindow::setSkin(IBase* skin) {
    getValues()->set(String("skin"), skin);
    if (m_coreWindow)
        m_coreWindow->setSkin(skin);
}

P<IObservableValueList> CWindow::getValues() {
    if (!m_values) {
        m_values = newObject<CObservableValueList>(false);
        m_values->addWeakListener(this);
    }
    return m_values;
}

void CWindow::valueChanged(IObservableValueList* list, const String& name) {
    if (list == m_values.get() && m_coreWindow)
        m_coreWindow->valueChanged(name);
}

void CWindow::valueAdded(IObservableValueList* list, const String& name) {
    if (list == m_values.get() && m_coreWindow)
        m_coreWindow->valueAdded(name);
}

void CWindow::valueRemoved(IObservableValueList* list, const String& name) {
    if (list == m_values.get() && m_coreWindow)
        m_coreWindow->valueRemoved(name);
}

void CWindow::valuesCleared(IObservableValueList* list) {
    if (list == m_values.get() && m_coreWindow)
        m_coreWindow->valuesCleared();
}

void CWindow::notifyRectChanged() { m_listeners.notifyWindowRectChanged(self()); }

void CWindow::setPosition(const CPoint& position) {
    if (m_coreWindow)
        m_coreWindow->setPosition(position);
    CLayoutGroup::setPosition(position);
    notifyRectChanged();
}

CPoint CWindow::getPosition() const {
    return m_coreWindow ? m_coreWindow->getPosition() : CLayoutGroup::getPosition();
}

void CWindow::setSize(const CSize& size) {
    if (m_coreWindow)
        m_coreWindow->setSize(size);
    CLayoutGroup::setSize(size);
    notifyRectChanged();
}

CSize CWindow::getSize() const {
    return m_coreWindow ? m_coreWindow->getSize() : CLayoutGroup::getSize();
}

void CWindow::setRect(const CRect& rect) {
    if (m_coreWindow)
        m_coreWindow->setRect(rect);
    CLayoutGroup::setRect(rect);
    notifyRectChanged();
}

CRect CWindow::getRect() const {
    return m_coreWindow ? m_coreWindow->getRect() : CLayoutGroup::getRect();
}

void CWindow::invalidateSizeRequest() {
    if (m_coreWindow)
        m_coreWindow->invalidateSizeRequest();
    CLayoutGroup::invalidateSizeRequest();
}

bool CWindow::updateLayout(bool force) {
    bool coreChanged = m_coreWindow && m_coreWindow->updateLayout(force);
    bool groupChanged = CLayoutGroup::updateLayout(force);
    return coreChanged || groupChanged;
}

void CWindow::invalidateLayout() {
    if (m_coreWindow)
        m_coreWindow->invalidateLayout();
    CLayoutGroup::invalidateLayout();
}

void CWindow::placeAt(const CPoint& position) {
    CRect before = getRect();
    if (m_coreWindow)
        m_coreWindow->placeAt(position);
    CLayoutGroup::placeAt(position);
    if (getRect() != before)
        notifyRectChanged();
}

void CWindow::setSizeRequest(const SLayoutSize& request) {
    if (m_coreWindow)
        m_coreWindow->setSizeRequest(request);
    CLayoutGroup::setSizeRequest(request);
}

SLayoutSize CWindow::computeSizeRequest(int32_t kind) {
    checkKind(kind, "computeSizeRequest");
    SLayoutSize result = CLayoutGroup::computeSizeRequest(kind);
    if (m_coreWindow) {
        SLayoutSize core = m_coreWindow->computeSizeRequest(kind);
        result.width = std::max(result.width, core.width);
        result.height = std::max(result.height, core.height);
        result.widthSet = result.widthSet && core.widthSet;
        result.heightSet = result.heightSet && core.heightSet;
    }
    if (m_sizeHintProviders[kind])
        m_sizeHintProviders[kind]->adjustSizeRequest(self(), result);
    return result;
}

bool CWindow::hasLayoutPreference() {
    if (m_coreWindow && m_coreWindow->hasLayoutPreference())
        return true;
    return CLayoutGroup::hasLayoutPreference();
}

void CWindow::adjustSize(CSize& size) {
    CLayoutGroup::adjustSize(size);
    if (m_coreWindow)
        m_coreWindow->adjustSize(size);
}

void CWindow::raise() {
    if (m_coreWindow)
        m_coreWindow->raise();
    if (m_parentWindow)
        m_parentWindow->raiseChildWindow(self());
}

void CWindow::toLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const {
    CSize size = windowToClientSize(CSize{in.width, in.height});
    out = SLayoutSize{size.width, size.height, in.widthSet, in.heightSet};
}

void CWindow::fromLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const {
    CSize size = clientToWindowSize(CSize{in.width, in.height});
    out = SLayoutSize{size.width, size.height, in.widthSet, in.heightSet};
}

void CWindow::toLayoutOrigin(const CPoint& position, CPoint& origin) const {
    origin = m_coreWindow ? m_coreWindow->toLayoutOrigin(position) : position;
}

}  // namespace peru::gui
