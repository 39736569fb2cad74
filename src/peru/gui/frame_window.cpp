// peru/gui/frame_window.cpp: the frame window's core frame window, its
// maximised state and its sizing to content.
#include "peru/gui/frame_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "peru/cast.h"
#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/i_core_frame_window_factory.h"
#include "peru/gui/window_system_registry.h"
#include "peru/no_such_object_error.h"
#include "peru/object_error.h"

namespace peru::gui {

namespace {

// Measuring passes of fitToAspectRatio, and the ratio taken for content
// without height.
constexpr int kAspectPasses = 9;
constexpr double kFlatContentRatio = 100000.0;

}  // namespace

int32_t nearestInt(double value) {
    if (std::isnan(value))
        return 0;
    double rounded = std::trunc(value + 0.5);
    rounded = std::clamp(rounded, double(std::numeric_limits<int32_t>::min()),
                         double(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(rounded);
}

CFrameWindow::CFrameWindow(int32_t style, const String& title, IAction* closeAction,
                           IValueList* initialValues, IWindowSystem* windowSystem)
    : CWindow(initialValues, windowSystem) {
    initFrameWindow(style, title, closeAction);
}

CFrameWindow::~CFrameWindow() { dispose(); }

void CFrameWindow::initFrameWindow(int32_t style, const String& title, IAction* closeAction) {
    m_opacity = 1.0;
    m_style = style;
    m_adoptedWindow = nullptr;
    setVisible(false);  // whatever the initial values say
    m_resizable = true;
    m_topmost = false;
    m_maximized = false;
    setText(title);
    if (closeAction)
        setCloseAction(closeAction);
    realize();
}

void CFrameWindow::realize() {
    if (hasCoreWindow())
        return;
    P<IWindowSystem> global;
    if (!getWindowSystem())
        global = getWindowSystemRegistry()->find(String("default"));
    chooseWindowSystems(global.get());
    createCoreWindow();
    coreWindowCreated();
}

void CFrameWindow::createCoreWindow() {
    P<IWindowSystem> system = getEffectiveWindowSystem();
    if (!system)
        throw CNoSuchObjectError(String("No window system to create a frame window with"));
    P<IBase> found = system->getCoreWindowFactory(String(kCoreFrameWindowFactory));
    auto* factory = cast<ICoreFrameWindowFactory>(found.get());
    IFrameWindow* self = this;
    P<ICoreFrameWindow> core;
    if (!m_adoptedWindow) {
        IValueList* resources = findProperties();
        core = factory->createCoreFrameWindow(self, resources, resources == nullptr);
    } else {
        core = factory->createCoreFrameWindowForHandle(self, m_adoptedWindow);
    }
    setCoreWindow(cast<ICoreWindow>(static_cast<IBase*>(core.get())));
    m_coreFrameWindow = core;
}

void CFrameWindow::destroyCoreWindow() {
    if (!hasCoreWindow())
        return;
    refreshFromCore();
    CWindow::destroyCoreWindow();
    m_coreFrameWindow = nullptr;
}

void CFrameWindow::refreshFromCore() {
    if (!m_coreFrameWindow || !getCoreWindow())
        return;
    CLayoutGroup::setRect(getCoreWindow()->getRect());
    m_restoreRect = m_coreFrameWindow->getRestoreRect();
    m_maximized = m_coreFrameWindow->isMaximized();
}

void CFrameWindow::setResizable(bool resizable) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->setResizable(resizable);
    m_resizable = resizable;
}

void CFrameWindow::setWindowShape(IBase* shape) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->setWindowShape(shape);
    m_shape = shape;
}

void CFrameWindow::setOpacity(double opacity) {
    if (opacity == m_opacity)
        return;
    if (m_coreFrameWindow)
        m_coreFrameWindow->setOpacity(opacity);
    m_opacity = opacity;
}

void CFrameWindow::setTopmost(bool topmost) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->setTopmost(topmost);
    m_topmost = topmost;
}

void CFrameWindow::setMaximized(bool maximized) {
    refreshFromCore();
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    if (m_coreFrameWindow) {
        m_coreFrameWindow->setMaximized(maximized);
        return;
    }
    if (maximized)
        m_restoreRect = getRect();
    else
        CWindow::setRect(m_restoreRect);
    notifyRectChanged();
}

bool CFrameWindow::isMaximized() {
    refreshFromCore();
    return m_maximized;
}

CRect CFrameWindow::getRestoreRect() {
    return m_coreFrameWindow ? m_coreFrameWindow->getRestoreRect() : m_restoreRect;
}

void CFrameWindow::setOwner(IWindow* owner) {
    unrealize();
    m_owner = owner;
    realize();
}

void CFrameWindow::setAdoptedWindow(win32::HWND handle) {
    unrealize();
    m_adoptedWindow = handle;
    realize();
}

void CFrameWindow::setCloseAction(IAction* action) {
    m_closeAction = action;
    if (m_coreFrameWindow)
        m_coreFrameWindow->setCloseAction(action);
}

void CFrameWindow::addFrameWindowListener(IFrameWindowListener* listener) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->addFrameWindowListener(listener);
    m_frameListeners.add(listener, false);
}

void CFrameWindow::addOwnedFrameWindowListener(IFrameWindowListener* listener) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->addOwnedFrameWindowListener(listener);
    m_frameListeners.add(listener, true);
}

bool CFrameWindow::removeFrameWindowListener(IFrameWindowListener* listener) {
    if (m_coreFrameWindow)
        m_coreFrameWindow->removeFrameWindowListener(listener);
    return m_frameListeners.remove(listener);
}

bool CFrameWindow::leaveMaximizedWithoutCore() {
    if (m_coreFrameWindow || !m_maximized)
        return false;
    CLayoutGroup::setRect(m_restoreRect);
    m_maximized = false;
    return true;
}

void CFrameWindow::setPosition(const CPoint& position) {
    bool left = leaveMaximizedWithoutCore();
    CWindow::setPosition(position);
    if (left)
        notifyRectChanged();
}

void CFrameWindow::setSize(const CSize& size) {
    bool left = leaveMaximizedWithoutCore();
    CWindow::setSize(size);
    if (left)
        notifyRectChanged();
}

void CFrameWindow::setRect(const CRect& rect) {
    bool left = leaveMaximizedWithoutCore();
    CWindow::setRect(rect);
    if (left)
        notifyRectChanged();
}

void CFrameWindow::placeAt(const CPoint& position) {
    CRect current = getRect();
    SLayoutSize request = getSizeRequest();
    bool moves = position != CPoint{current.x, current.y} || request.width != current.width ||
                 request.height != current.height;
    bool left = moves && leaveMaximizedWithoutCore();
    CWindow::placeAt(position);
    if (left)
        notifyRectChanged();
}

void CFrameWindow::fitToContent(int32_t kind, const SLayoutSize* fixed) {
    checkKind(kind, "fitToContent");
    CSize size = getSize();
    SLayoutSize request{size.width, size.height, false, false};
    invalidateSizeRequest();
    if (fixed) {
        // A zero dimension stays open whatever its set flag says.
        if (fixed->width != 0) {
            request.width = fixed->width;
            request.widthSet = fixed->widthSet;
        }
        if (fixed->height != 0) {
            request.height = fixed->height;
            request.heightSet = fixed->heightSet;
        }
    }
    setSizeRequest(request);
    updateLayout(true);
    do {
        SLayoutSize computed = computeSizeRequest(kind);
        if (!request.widthSet) {
            request.width = computed.width;
            request.widthSet = computed.widthSet;
        }
        if (!request.heightSet) {
            request.height = computed.height;
            request.heightSet = computed.heightSet;
        }
        setSizeRequest(request);
    } while (updateLayout(false));
    placeAt(getPosition());
}

void CFrameWindow::fitToAspectRatio(int32_t kind, double aspect) {
    checkKind(kind, "fitToAspectRatio");
    if (!std::isfinite(aspect) || aspect <= 0.0)
        throw CInvalidArgError(String("aspect"), String("fitToAspectRatio"));
    SLayoutSize request{0, 0, false, false};
    int32_t minWidth = 0;
    int32_t minHeight = 0;
    invalidateSizeRequest();
    setSizeRequest(request);
    bool closeEnough = false;
    for (int pass = 0; pass < kAspectPasses && !closeEnough; ++pass) {
        updateLayout(true);
        do {
            SLayoutSize computed = computeSizeRequest(kind);
            request.width = std::max(computed.width, minWidth);
            request.height = std::max(computed.height, minHeight);
            setSizeRequest(request);
        } while (updateLayout(true));
        double ratio = request.height == 0 ? kFlatContentRatio
                                           : double(request.width) / double(request.height);
        double relative = ratio / aspect;
        if (relative >= 0.95 && relative <= 1.05) {
            closeEnough = true;
            continue;
        }
        double middle = (ratio + aspect) * 0.5;
        int32_t newWidth = 0;
        int32_t newHeight = 0;
        if (ratio < middle) {  // too narrow
            newWidth = nearestInt(request.height * middle);
            newHeight = nearestInt(request.height * middle / aspect);
            minWidth = newWidth;
            minHeight = 0;
        } else {  // too wide
            newHeight = nearestInt(request.width / middle);
            newWidth = nearestInt(request.width * aspect / middle);
            minHeight = newHeight;
            minWidth = 0;
        }
        request = SLayoutSize{newWidth, newHeight, false, false};
        setSizeRequest(request);
    }
    request.widthSet = true;
    request.heightSet = true;
    setSizeRequest(request);
    updateLayout(false);
    placeAt(getPosition());
}

void CFrameWindow::centerOn(IWindow* window) {
    if (!window) {
        if (m_coreFrameWindow)
            m_coreFrameWindow->centerOnScreen();
        return;
    }
    CRect area = window->getRect();
    P<IWindow> walked(window);
    // Child positions are relative to their parent; a frame's are screen
    // coordinates, so the walk ends there.
    while (!query<IFrameWindow>(static_cast<IBase*>(walked.get()))) {
        P<IWindow> parent = walked->getParentWindow();
        if (!parent)
            break;
        walked = parent;
        CPoint position = walked->getPosition();
        area.x += position.x;
        area.y += position.y;
    }
    CSize size = getSize();
    setPosition(
        CPoint{(area.width - size.width) / 2 + area.x, (area.height - size.height) / 2 + area.y});
}

void CFrameWindow::centerOnOwner() { centerOn(m_owner.get()); }

}  // namespace peru::gui
