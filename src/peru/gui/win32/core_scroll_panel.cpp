// peru/gui/win32/core_scroll_panel.cpp: the page in two passes, steps,
// ranges and bars, scroll and wheel messages, and the size requests that
// leave room for the bars.
#include "peru/gui/win32/core_scroll_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "peru/cast.h"
#include "peru/gui/win32/scroll_panel_window.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// A step fraction times a page extent, truncated toward zero; NaN gives 0
/// and values beyond the int range its ends.
int32_t truncatedInt(double value) {
    if (std::isnan(value))
        return 0;
    value = std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                       double(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(value);
}

/// A line step is at least one pixel.
int32_t lineStep(double fraction, int32_t pageExtent) {
    int32_t step = truncatedInt(fraction * pageExtent);
    return step == 0 ? 1 : step;
}

int32_t clampScroll(int64_t position, int32_t maximum) {
    return int32_t(std::max<int64_t>(std::min<int64_t>(position, maximum), 0));
}

int systemMetric(int index) { return GetSystemMetrics(index); }

CSize requestSize(const SLayoutSize& request) { return CSize{request.width, request.height}; }

}  // namespace

CCoreScrollPanel::CCoreScrollPanel(IScrollPanel* owner, IWin32WindowSystem* windowSystem, HWND hwnd,
                                   bool ownsWindow)
    : CCoreWindow(owner, windowSystem, hwnd, ownsWindow), m_owner(owner) {
    m_wheelScrolling = m_owner->isWheelScrollingEnabled();
    setScrollbarPolicy(m_owner->getScrollbarPolicy());
    updateScrollbars();
}

P<CCoreScrollPanel> CCoreScrollPanel::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    auto* panel = cast<IScrollPanel>(static_cast<IBase*>(owner));
    HWND hwnd = createScrollPanelWindow(owner, kScrollPanelClass, CS_DBLCLKS);
    return newObject<CCoreScrollPanel>(panel, windowSystem, hwnd, true);
}

void CCoreScrollPanel::setScrollbarPolicy(int32_t policy) {
    m_scrollbarPolicy = policy;
    DWORD style = DWORD(GetWindowLongW(getHWND(), GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
    if (policy & 1)
        style |= WS_HSCROLL;
    if (policy & 2)
        style |= WS_VSCROLL;
    SetWindowLongW(getHWND(), GWL_STYLE, LONG(style));
    updateScrollbars();
}

void CCoreScrollPanel::setScrollPosition(const CPoint& position) {
    SetScrollPos(getHWND(), SB_HORZ, position.x, TRUE);
    SetScrollPos(getHWND(), SB_VERT, position.y, TRUE);
}

void CCoreScrollPanel::setHorizontalStepFraction(double) {
    m_lineStepX = lineStep(m_owner->getHorizontalStepFraction(), getPageSize().width);
}

void CCoreScrollPanel::setVerticalStepFraction(double) {
    m_lineStepY = lineStep(m_owner->getVerticalStepFraction(), getPageSize().height);
}

CSize CCoreScrollPanel::contentSize() {
    P<ILayoutItem> content = m_owner->getContentPanel();
    return content ? content->getSize() : CSize{0, 0};
}

CSize CCoreScrollPanel::topSize() {
    P<ILayoutItem> top = m_owner->getTopPanel();
    return top ? top->getSize() : CSize{0, 0};
}

CSize CCoreScrollPanel::getPageSize() { return pageFor(getSize(), contentSize(), topSize()); }

CSize CCoreScrollPanel::computePageSize(const CSize& size) {
    P<ILayoutItem> content = m_owner->getContentPanel();
    P<ILayoutItem> top = m_owner->getTopPanel();
    CSize contentMinimum = content ? requestSize(content->computeSizeRequest(0)) : CSize{0, 0};
    CSize topMinimum = top ? requestSize(top->computeSizeRequest(0)) : CSize{0, 0};
    return pageFor(size, contentMinimum, topMinimum);
}

CSize CCoreScrollPanel::pageFor(const CSize& outer, const CSize& content, const CSize& top) const {
    int32_t width = outer.width;
    int32_t height = outer.height - top.height;
    bool horizontal = false;
    bool vertical = false;
    // The second pass catches a bar needed only because the other one took
    // its room.
    for (int pass = 0; pass < 2; ++pass) {
        if ((width < content.width || width < top.width) && !horizontal &&
            (m_scrollbarPolicy == 1 || m_scrollbarPolicy == 3)) {
            height -= systemMetric(SM_CYHSCROLL);
            horizontal = true;
        }
        if (height < content.height && !vertical &&
            (m_scrollbarPolicy == 2 || m_scrollbarPolicy == 3)) {
            width -= systemMetric(SM_CXVSCROLL);
            vertical = true;
        }
    }
    return CSize{width, height};
}

void CCoreScrollPanel::updateScrollbars() {
    CSize page = getPageSize();
    CSize content = contentSize();
    m_lineStepX = lineStep(m_owner->getHorizontalStepFraction(), page.width);
    m_lineStepY = lineStep(m_owner->getVerticalStepFraction(), page.height);
    m_pageStepX = page.width * 8 / 10;
    m_pageStepY = page.height * 8 / 10;
    m_maxScrollX = content.width >= page.width ? content.width - page.width : 0;
    m_maxScrollY = content.height >= page.height ? content.height - page.height : 0;
    bool horizontal = page.width < content.width;
    bool vertical = page.height < content.height;
    HWND hwnd = getHWND();
    if (horizontal && vertical) {
        ShowScrollBar(hwnd, SB_BOTH, TRUE);
    } else if (horizontal) {
        ShowScrollBar(hwnd, SB_HORZ, TRUE);
        ShowScrollBar(hwnd, SB_VERT, FALSE);
    } else if (vertical) {
        ShowScrollBar(hwnd, SB_HORZ, FALSE);
        ShowScrollBar(hwnd, SB_VERT, TRUE);
    } else {
        ShowScrollBar(hwnd, SB_BOTH, FALSE);
    }
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (horizontal) {
        info.nMax = content.width;
        info.nPage = UINT(page.width);
        SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
    }
    if (vertical) {
        info.nMax = content.height;
        info.nPage = UINT(page.height);
        SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    }
    CPoint position = m_owner->getScrollPosition();
    if (position.x > m_maxScrollX || position.y > m_maxScrollY) {
        position.x = std::min(position.x, m_maxScrollX);
        position.y = std::min(position.y, m_maxScrollY);
        m_owner->setScrollPosition(position);
    }
}

bool CCoreScrollPanel::onScroll(LRESULT& result, UINT message, uint32_t code, HWND scrollBar) {
    if (scrollBar && scrollBar != getHWND())
        return CCoreWindow::onScroll(result, message, code, scrollBar);
    bool horizontal = message == WM_HSCROLL;
    CPoint position = m_owner->getScrollPosition();
    int64_t value = horizontal ? position.x : position.y;
    int32_t line = horizontal ? m_lineStepX : m_lineStepY;
    int32_t page = horizontal ? m_pageStepX : m_pageStepY;
    switch (int(code)) {
    case SB_LINEUP:
        value -= line;
        break;
    case SB_LINEDOWN:
        value += line;
        break;
    case SB_PAGEUP:
        value -= page;
        break;
    case SB_PAGEDOWN:
        value += page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SCROLLINFO info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(getHWND(), horizontal ? SB_HORZ : SB_VERT, &info);
        value = info.nTrackPos;
        break;
    }
    default:
        break;
    }
    // A track position of a range gone stale may lie beyond the maximum.
    (horizontal ? position.x : position.y) =
        clampScroll(value, horizontal ? m_maxScrollX : m_maxScrollY);
    m_owner->setScrollPosition(position);
    return false;
}

bool CCoreScrollPanel::onMouseWheel(LRESULT& result, uint32_t keyState, int32_t delta,
                                    const CPoint& point) {
    bool handled = CCoreWindow::onMouseWheel(result, keyState, delta, point);
    if (!m_wheelScrolling)
        return handled;
    CPoint position = m_owner->getScrollPosition();
    // A positive delta (the wheel turned away from the user) scrolls up.
    int64_t moved = int64_t(position.y) - truncatedInt(delta / 120.0 * m_lineStepY);
    position.y = clampScroll(moved, m_maxScrollY);
    m_owner->setScrollPosition(position);
    result = 0;
    return true;
}

SLayoutSize CCoreScrollPanel::computeSizeRequest(int32_t kind) {
    P<ILayoutItem> content = m_owner->getContentPanel();
    P<ILayoutItem> top = m_owner->getTopPanel();
    SLayoutSize none{0, 0, true, true};
    int32_t policy = kind == 1 ? 0 : m_scrollbarPolicy;
    if (kind == 0 && policy == 3) {
        SLayoutSize t = top ? top->computeSizeRequest(0) : none;
        return SLayoutSize{2 * systemMetric(SM_CXHSCROLL) + systemMetric(SM_CXVSCROLL),
                           t.height + systemMetric(SM_CYHSCROLL) + 2 * systemMetric(SM_CYVSCROLL),
                           true, t.heightSet};
    }
    SLayoutSize c = content ? content->computeSizeRequest(kind) : none;
    SLayoutSize t = top ? top->computeSizeRequest(kind) : none;
    if (kind == 2) {
        SLayoutSize request;
        bool topWidth = (t.width != -1 && t.width < c.width) || c.width == -1;
        request.width = topWidth ? t.width : c.width;
        request.widthSet = topWidth ? t.widthSet : c.widthSet;
        request.height = c.height;
        request.heightSet = c.heightSet;
        if (t.height != -1 && c.height == -1) {
            // The sum of the two, -1 standing for unbounded.
            request.height = t.height - 1;
            if (!t.widthSet)
                request.widthSet = false;
        }
        CSize converted = clientToWindowSize(CSize{request.width, request.height});
        request.width = converted.width;
        request.height = converted.height;
        return request;
    }
    SLayoutSize request{std::max(c.width, t.width), c.height + t.height, c.widthSet && t.widthSet,
                        c.heightSet};
    if (policy == 2) {
        request.width += systemMetric(SM_CXVSCROLL);
        // The content may shrink to nothing.
        request.height = t.height + 2 * systemMetric(SM_CYVSCROLL);
        request.heightSet = t.heightSet;
    } else if (policy == 1) {
        request.width = 2 * systemMetric(SM_CXHSCROLL);
        request.widthSet = true;
        request.height += systemMetric(SM_CYHSCROLL);
    }
    return request;
}

CSize CCoreScrollPanel::clientToFrameSize(const CSize& size) {
    CSize frame = size;
    if (m_scrollbarPolicy == 2) {
        frame.width += systemMetric(SM_CXVSCROLL);
        frame.height = std::max(frame.height, topSize().height + 2 * systemMetric(SM_CYVSCROLL));
    } else if (m_scrollbarPolicy == 1) {
        frame.height += systemMetric(SM_CYHSCROLL);
        frame.width = std::max(frame.width, 2 * systemMetric(SM_CXHSCROLL));
    }
    return clientToWindowSize(frame);
}

P<ICoreScrollPanel> CCoreScrollPanelFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreScrollPanel::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
