// peru/gui/win32/core_canvas_window.cpp: the canvas's creation, painter,
// paint and erase cycle, font messages and keys for windowless children.
#include "peru/gui/win32/core_canvas_window.h"

#include "peru/cast.h"
#include "peru/gui/key_event.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/dc_draw.h"
#include "peru/gui/win32/dib_draw.h"
#include "peru/gui/win32/window_system.h"
#include "peru/win32/keyboard_manager.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

// Creates a child window of its own class and turns its paint, erase, font and key messages into
// calls on a client painter and on windowless children. A paint settles the background, selects
// the font, picks a pooled buffer or the window's DC as target, and leaves the order of painter
// and children to `paintContent`. Erasing is a separate step that double buffering skips and a
// painter can take over. The painter and its extended side are replaced together in `setPainter`,
// and a paint takes its own references to both, since painter code can call back into the canvas.
constexpr wchar_t kCanvasClass[] = L"peru.gui.win32.CCoreCanvasWindow.Class";

}  // namespace

CCoreCanvasWindow::CCoreCanvasWindow(ICanvasWindow* owner, IWin32WindowSystem* windowSystem,
                                     HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true), m_owner(owner),
      m_font(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))),
      m_doubleBuffered(owner->isDoubleBuffered()) {
    setPainter(owner->getPainter());
    // `onPaint`, `paintContent` and `onKey` use this object without a null check, so it has to
    // exist before such a message arrives.
    m_virtualParent = newObject<CVirtualWindowParent>(static_cast<IWindow*>(owner));
}

CCoreCanvasWindow::~CCoreCanvasWindow() {
    m_virtualParent = nullptr;
    m_painterEx.reset();
    m_painter.reset();
}

P<CCoreCanvasWindow> CCoreCanvasWindow::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    ICanvasWindow* canvas = cast<ICanvasWindow>(owner);
    // A system colour stands in for a class brush as its index plus one, so that index 0 does not
    // read as "no brush". CS_DBLCLKS is needed for double-click messages, and the two redraw
    // styles invalidate the whole canvas when its width or height changes.
    registerControlClass(kCanvasClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                         reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1)));
    HWND hwnd =
        createControlWindow(owner, 0, kCanvasClass, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    return newObject<CCoreCanvasWindow>(canvas, windowSystem, hwnd);
}

void CCoreCanvasWindow::setPainter(const P<ICanvasWindowPainter>& painter) {
    // A painter passed as a counted pointer becomes an owning entry; a caller who wants it held
    // without a reference uses the other overload.
    setPainter(PFrail<ICanvasWindowPainter>(painter.get(), true));
}

void CCoreCanvasWindow::setPainter(const PFrail<ICanvasWindowPainter>& painter) {
    // The assignments take the new reference before dropping the old one.
    m_painter = painter;
    // Copying the flag matters: an owning extended side would keep alive a painter that was meant
    // to be held without a reference.
    m_painterEx = PFrail<ICanvasWindowPainterEx>(query<ICanvasWindowPainterEx>(painter.get()),
                                                 painter.owns());
}

P<IBase> CCoreCanvasWindow::getCoreObject(const std::type_info& type) {
    if (type == typeid(IVirtualWindowParent))
        return P<IBase>(static_cast<IVirtualWindowParent*>(m_virtualParent.get()));
    return P<IBase>();
}

bool CCoreCanvasWindow::handleMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        onPaint();
        result = 0;
        return true;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam is the sender's redraw flag. RDW_UPDATENOW paints before the
        // message returns, so the new font must already be stored.
        if (LOWORD(uintptr_t(lParam)))
            RedrawWindow(getHWND(), nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE);
        result = 0;
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(m_font);
        return true;
    default:
        return CCoreWindow::handleMessage(result, message, wParam, lParam);
    }
}

void CCoreCanvasWindow::onPaint() {
    HWND hwnd = getHWND();
    uint32_t background = 0;
    bool coloured = getBackgroundColour(background);
    RECT update;
    // Without a colour or painter the class brush erases, through WM_ERASEBKGND.
    if (!GetUpdateRect(hwnd, &update, (!coloured && !m_painter) ? TRUE : FALSE))
        return;
    CPaintScope scope(hwnd);
    if (!scope.dc())
        return;
    CRect client = getClientRect();
    CRect area{0, 0, client.width, client.height};
    // With neither painter nor children there is at most a flat colour to fill, so no font is
    // selected and no buffer is fetched.
    if (!m_painter && !m_virtualParent->hasChildren()) {
        if (coloured) {
            P<CDCDraw> draw = newObject<CDCDraw>(scope.dc(), false, &createImageDraw);
            draw->setColour(background);
            draw->fillRect(area);
            draw->flush();
        }
        return;
    }
    // The font is asked for by message rather than read from `m_font`, so whatever answers
    // WM_GETFONT for this window decides what is painted with.
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    HGDIOBJ previousFont = font ? SelectObject(scope.dc(), font) : nullptr;
    {
        // On the normal path the inner block ends the draw object's use of the DC before the
        // previous font is selected back.
        P<CDCDraw> dcDraw = newObject<CDCDraw>(scope.dc(), false, &createImageDraw);
        if (!coloured)
            background = GetSysColor(COLOR_BTNFACE) & 0x00FFFFFF;
        CWindowSystem* system =
            m_doubleBuffered ? query<CWindowSystem>(getWindowSystem()) : nullptr;
        // Buffering is optional at each step: without the flag, the window system or a buffer,
        // `draw` falls back to the DC. `draw` is a plain pointer, kept valid by `buffer` or
        // `dcDraw`.
        P<CDoubleBuffer> buffer = system ? system->getDoubleBuffer(hwnd, dcDraw.get()) : nullptr;
        IDraw* draw = buffer ? static_cast<IDraw*>(buffer.get()) : dcDraw.get();
        try {
            // This case is reached with children but no painter, so nobody else would fill the
            // area behind the children.
            if (!m_painter) {
                draw->setColour(background);
                draw->fillRect(draw->getClip());
            }
            // Black stays in force unless `getTextColour` supplies another value.
            uint32_t foreground = 0;
            getTextColour(foreground);
            draw->setColour(foreground);
            paintContent(draw);
        } catch (...) {
            // The buffer goes back to the pool and the DC is restored; the
            // error then ends this paint as the window procedure reports it.
            if (buffer)
                system->releaseDoubleBuffer(buffer);
            if (previousFont)
                SelectObject(scope.dc(), previousFont);
            throw;
        }
        if (buffer) {
            // The order counts: the buffer is drawn into `dcDraw` before it returns to the pool
            // for reuse, and the flush comes while the paint's font is still selected.
            buffer->commitTo(dcDraw.get());
            system->releaseDoubleBuffer(buffer);
        }
        dcDraw->flush();
    }
    if (previousFont)
        SelectObject(scope.dc(), previousFont);
}

void CCoreCanvasWindow::paintContent(IDraw* draw) {
    // Held for the paint, as a painter may replace itself.
    PFrail<ICanvasWindowPainter> painter(m_painter.get(), true);
    // The extended side needs its own reference too, because replacing the painter resets both
    // fields.
    PFrail<ICanvasWindowPainterEx> painterEx(m_painterEx.get(), true);
    // The last argument tells the extended painter where it stands: 1 before the children and 2
    // after them, or a single call with 0 when there are none.
    if (m_virtualParent->hasChildren()) {
        // Saving and restoring keeps colours, clips or other state set by the painter from leaking
        // into the children's drawing.
        P<IDrawState> state = draw->saveState();
        if (painter)
            painter->paint(m_owner, draw);
        if (painterEx)
            painterEx->paint(m_owner, draw, 1);
        draw->restoreState(state.get());
        m_virtualParent->paintChildren(draw);
        if (painterEx)
            painterEx->paint(m_owner, draw, 2);
        return;
    }
    if (painter)
        painter->paint(m_owner, draw);
    if (painterEx)
        painterEx->paint(m_owner, draw, 0);
}

bool CCoreCanvasWindow::onEraseBackground(LRESULT& result, HDC dc) {
    // A nonzero result tells Windows that the background is done, which avoids a flash of the
    // class brush before the buffer is copied.
    if (m_doubleBuffered) {
        result = 1;
        return true;
    }
    if (m_painter) {
        CPaintScope scope(getHWND());
        if (scope.dc()) {
            PFrail<ICanvasWindowPainter> painter(m_painter.get(), true);
            P<CDCDraw> draw = newObject<CDCDraw>(scope.dc(), false, &createImageDraw);
            painter->paintBackground(m_owner, draw.get());
            draw->flush();
            return true;
        }
        dc = nullptr;
    }
    return CCoreWindow::onEraseBackground(result, dc);
}

bool CCoreCanvasWindow::onKey(LRESULT& result, uint32_t virtualKey, bool down,
                              uint32_t repeatCount) {
    // A key message with another repeat count, say 3, bypasses the children and goes straight to
    // the base class, as does a key that maps to 0.
    if (m_virtualParent->hasChildren() && repeatCount == 1) {
        int32_t key = peru::win32::getKeyboardManager()->getKeyFromVirtualKey(int32_t(virtualKey));
        if (key != 0) {
            P<CKeyEvent> event = newObject<CKeyEvent>(static_cast<IWindow*>(m_owner), !down, key);
            // A child that takes the key ends its handling here; otherwise the base class still
            // sees it.
            if (m_virtualParent->dispatchKey(event.get())) {
                result = 0;
                return true;
            }
        }
    }
    return CCoreWindow::onKey(result, virtualKey, down, repeatCount);
}

P<ICoreCanvasWindow> CCoreCanvasWindowFactory::create(IWindow* peer, IValueList*) {
    return CCoreCanvasWindow::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
