// graphics/components/view.cpp: the canvas's construction, settings,
// coordinate model, zoom, scrolling and event routing. Painting is in
// view_paint.cpp, rulers in view_rulers.cpp, transitions in
// view_transitions.cpp, commands in view_commands.cpp.
#include "graphics/components/view.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>

#include "graphics/components/notify_event.h"
#include "graphics/paint_context.h"

namespace graphics::components {

// Keeps the view state of a document canvas and turns zooming, scrolling, resizing and mouse input
// into a document-to-window matrix and scrollbar settings. The state is m_viewArea, the part of
// the document to show, together with m_zoom, margins and alignment; updateTransform derives the
// matrix from it. updateScrollbars reads the visible document part back through the inverse of
// that matrix, so it must run after updateTransform. Most setters only store a value and request a
// repaint. Mouse buttons go through routeMouse, which finds the graphic under the pointer and
// calls a hook.
wxBEGIN_EVENT_TABLE(CView, wxWindow)
    EVT_PAINT(CView::onPaint)
    EVT_TIMER(wxID_ANY, CView::onTimer)
    EVT_MOTION(CView::onMouseMove)
    EVT_LEFT_DOWN(CView::onMouseDown)
    EVT_RIGHT_DOWN(CView::onMouseDown)
    EVT_LEFT_UP(CView::onMouseUp)
    EVT_RIGHT_UP(CView::onMouseUp)
    EVT_LEFT_DCLICK(CView::onMouseDoubleClick)
    EVT_MIDDLE_DCLICK(CView::onMiddleDoubleClick)
    EVT_LEAVE_WINDOW(CView::onMouseLeave)
    EVT_ERASE_BACKGROUND(CView::onEraseBackground)
    EVT_SCROLL(CView::onScroll)
    EVT_SIZE(CView::onSize)
    EVT_MOUSEWHEEL(CView::onMouseWheel)
    EVT_MENU(kIdZoomIn, CView::onZoomCommand)
    EVT_MENU(kIdZoomAll, CView::onZoomCommand)
    EVT_MENU(kIdZoomOut, CView::onZoomCommand)
wxEND_EVENT_TABLE()

CView::CView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
             long style)
    : wxWindow(parent, id, position, size, style | wxTAB_TRAVERSAL | wxWANTS_CHARS,
               wxPanelNameStr),
      m_ownBorder((style & wxNO_BORDER) == 0) {
    init();
}

// Leaves the canvas without window, timers or bars; Create must follow before it can be used.
CView::CView() = default;

bool CView::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) {
    // Creating the window can already deliver size events. Mode 0 makes layoutScrollbars and
    // updateScrollbars return at once, before init has made the bars.
    m_scrollMode = 0;
    if (!wxWindow::Create(parent, id, position, size, wxWANTS_CHARS, wxPanelNameStr))
        return false;
    init();
    return true;
}

void CView::init() {
    m_menuIconModifier = peru::newObject<CNoModifingMenuBarIconModifier>();
    m_infoColour = *wxBLACK;
    m_fixedPageRect = SRect();
    m_styleMask = 0;
    m_paintedExtent = SRect();
    m_alignment = m_scrollMode = m_infoPosition = 0;
    m_rulersShown = m_captionShown = false;
    m_textOverlay = true;
    // The three timers share the handler onTimer, which tells them apart by these ids.
    m_blinkTimer = std::make_unique<CTimer>(this, kIdBlinkTimer);
    m_animationTimer = std::make_unique<CTimer>(this, kIdAnimationTimer);
    m_transitionTimer = std::make_unique<CTimer>(this, kIdTransitionTimer);
    m_zoom = 1.0;
    m_blinkPhase = true;
    m_pageMargins = SPageMargins();
    m_background = SFill(wxColour(218, 235, 253), wxColour(173, 206, 237), 0);
    m_viewHub = createCustomEventHub();
    m_scrollHub = createCustomEventHub();
    // The bars are child windows, so wxWidgets destroys them with the canvas and the destructor
    // does not delete them.
    m_verticalBar = new wxScrollBar(this, kIdVerticalBar, wxDefaultPosition, wxDefaultSize,
                                    wxSB_VERTICAL);
    m_horizontalBar = new wxScrollBar(this, kIdHorizontalBar, wxDefaultPosition, wxDefaultSize,
                                      wxSB_HORIZONTAL);
    for (wxScrollBar* bar : {m_verticalBar, m_horizontalBar}) {
        bar->Hide();
        bar->Disable();
    }
    layoutScrollbars();
    // Tells wxWidgets that the paint handler draws the whole background, so it is not erased
    // first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_CUSTOM);
    m_invertedVertical = false;
    m_wheelZoom = true;
}

CView::~CView() {
    stopTransition();
    m_backgroundCache.reset();
    m_blinkTimer.reset();
    m_animationTimer.reset();
    m_transitionTimer.reset();
    m_captionCache.reset();
}

void CView::setDocument(CGraphicContainer* document) {
    m_document = document;
    m_paintedExtent = SRect();
    // An empty area drops the old document's scroll position; ensureVisible, for one, then falls
    // back on the content box.
    m_viewArea = SRect();
    Refresh(false);
}

void CView::setDocumentMask(CGraphicDocumentMask* mask) {
    m_documentMask = mask;
    Refresh(false);
}

void CView::clearLayers() {
    m_layers.clear();
    Refresh(false);
}

void CView::clearView() {
    m_document = nullptr;
    m_documentMask = nullptr;
    m_layers.clear();
    Refresh(false);
}

void CView::setTextOverlay(bool on) {
    m_textOverlay = on;
    Refresh(false);
}

void CView::setBackground(const SFill& fill) {
    m_background = fill;
    m_backgroundCache.reset();
    Refresh(false);
}

void CView::setCaption(const wxString& caption) {
    // An unchanged caption keeps the cached rendering and saves a repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_captionCache.reset();
    Refresh(false);
}

void CView::showCaption(bool on) {
    m_captionShown = on;
    Refresh(false);
}

void CView::showRulers(bool on) {
    m_rulersShown = on;
    Refresh(false);
}

void CView::setInfoText(const wxString& text) {
    m_infoText = text;
    Refresh(false);
}

void CView::setInfoPosition(int position) {
    m_infoPosition = position;
    Refresh(false);
}

int CView::getRulerSize() const { return m_rulerParam ? m_rulerParam->thickness : 20; }

void CView::setAlignment(int alignment) {
    m_alignment = alignment;
    updateTransform();
    Refresh(true);
}

// Coordinates.

int CView::shownBarWidth() const {
    // A hidden bar counts as 0, so the page takes up its space.
    return m_verticalBar && m_verticalBar->IsShown() ? m_verticalBar->GetSize().x : 0;
}

int CView::shownBarHeight() const {
    return m_horizontalBar && m_horizontalBar->IsShown() ? m_horizontalBar->GetSize().y : 0;
}

SRect CView::getVisibleRect() const {
    const wxSize client = GetClientSize();
    return computeVisibleRect(SRect(0, 0, client.x, client.y), hasBorder(), m_rulersShown,
                              getRulerSize());
}

SRect CView::getPageRect(bool withMargins) const {
    return computePageRect(getVisibleRect(), m_fixedPageRect, shownBarWidth(), shownBarHeight(),
                           m_pageMargins, withMargins);
}

SRect CView::getViewArea(bool zoomed) const {
    std::optional<SRect> content;
    if (m_document)
        content = m_document->getContentBox();
    return computeViewArea(m_viewArea, content, m_zoom, zoomed);
}

SRect CView::getVisibleDocumentRect() const {
    const SRect page = getPageRect(true);
    // The matrix leads from document to window, so its inverse carries two opposite corners of the
    // page back into document units.
    const SMatrix inverse = m_transform.getCurrent().inverse();
    const SPoint a = inverse.transformPoint(page.getOrigin());
    const SPoint b = inverse.transformPoint(SPoint(page.x + page.width, page.y + page.height));
    SRect r;
    r.setCorners(a.x, a.y, b.x, b.y);
    return r;
}

int CView::infoLineHeight() const {
    // Only position 1 reserves a line for the info text. A text 13 pixels high then yields 15.
    if (m_infoText.empty() || m_infoPosition != 1)
        return 0;
    // wxClientDC wants a non-const window; the cast serves only to measure the text in the
    // window's font.
    wxClientDC dc(const_cast<CView*>(this));
    dc.SetFont(GetFont());
    return dc.GetTextExtent(m_infoText).y + 2;
}

void CView::updateTransform() {
    if (!m_document)
        return;
    STransformInput input;
    input.page = getPageRect(true);
    input.area = getViewArea(true);
    // An empty document has nothing to scale; keep the last matrix.
    if (input.area.width <= 0 || input.area.height <= 0)
        return;
    input.innerMargins = m_innerMargins;
    // With the text overlay on, caption and info line take no room from the page, and their
    // heights keep the defaults of the input.
    if (!m_textOverlay) {
        input.captionHeight = m_captionShown && !m_caption.empty() ? kCaptionHeight : 0;
        input.infoLineHeight = infoLineHeight();
    }
    input.alignment = m_alignment;
    setTransform(computeViewTransform(input));
}

void CView::setTransform(const SMatrix& matrix) {
    // The stack is emptied first so that the new matrix replaces the old one instead of being
    // combined with it.
    m_transform.reset();
    m_transform.pushTransform(matrix);
}

// Uses the matrix as it stands, whereas documentToWindow refreshes it first. After a change of
// zoom or area, updateTransform has to run before this gives current results.
SPoint CView::windowToDocument(const SPoint& point) const {
    return m_transform.getCurrent().inverse().transformPoint(point);
}

SPoint CView::documentToWindow(const SPoint& point) {
    updateTransform();
    return m_transform.getCurrent().transformPoint(point);
}

// Zoom.

void CView::setZoom(double zoom, const wxPoint& anchor) {
    m_zoom = clampZoom(zoom);
    Refresh(false);
    // An anchor at 0 in either direction means none; resetZoom passes (0, 0) for that reason.
    if (anchor.x > 0 && anchor.y > 0 && m_document) {
        const SPoint at(anchor.x, anchor.y);
        // Must be taken before updateTransform, while the matrix still belongs to the old zoom.
        const SPoint before = windowToDocument(at);
        updateTransform();
        const SPoint after = windowToDocument(at);
        SRect area = getViewArea(false);
        // Shifts the area so that the document point under the anchor stays there. If x was 100
        // before and the new matrix puts 130 at the anchor, the area moves by -30 and 100 returns
        // to it.
        area.offset(before.x - after.x, before.y - after.y);
        setViewArea(area);
    }
    updateTransform();
    updateScrollbars();
}

void CView::zoomIn(const wxPoint& anchor) { setZoom(m_zoom * 2, anchor); }

void CView::zoomOut(const wxPoint& anchor) { setZoom(m_zoom * 0.5, anchor); }

void CView::resetZoom() {
    setZoom(1.0, wxPoint(0, 0));
    // Cleared after setZoom, so the view returns to its initial area as well as to scale 1.
    // Transform and bars are then computed again for the emptied area.
    m_viewArea = SRect();
    Refresh(false);
    updateTransform();
    updateScrollbars();
}

void CView::onMouseWheel(wxMouseEvent& event) {
    if (event.GetEventType() != wxEVT_MOUSEWHEEL) {
        event.Skip();
        return;
    }
    // The event's own modifier state is the state when the wheel turned.
    const bool control = event.ControlDown() || wxGetKeyState(WXK_CONTROL);
    // Without Skip the event ends here, so a wheel turn without Ctrl does nothing in this canvas.
    if (!m_wheelZoom || !control)
        return;
    if (event.GetWheelRotation() <= 0)
        zoomIn(event.GetPosition());
    else
        zoomOut(event.GetPosition());
}

void CView::onMiddleDoubleClick(wxMouseEvent&) { resetZoom(); }

// Scrolling.

void CView::setScrollbars(int mode) {
    // Mode 0 has no bars, 1 the horizontal one, 2 the vertical one and 3 both.
    if (mode == m_scrollMode)
        return;
    m_scrollMode = mode;
    // Bars that the new mode lacks are hidden here because updateScrollbars returns early for mode
    // 0 and would leave them on screen.
    if (m_verticalBar && m_verticalBar->IsShown() && mode != 2 && mode != 3)
        m_verticalBar->Hide();
    if (m_horizontalBar && m_horizontalBar->IsShown() && mode != 1 && mode != 3)
        m_horizontalBar->Hide();
    layoutScrollbars();
    updateScrollbars();
}

void CView::layoutScrollbars() {
    if (m_scrollMode == 0 || !m_verticalBar || !m_horizontalBar)
        return;
    const SRect v = getVisibleRect();
    const int barWidth = m_verticalBar->GetBestSize().x;
    const int barHeight = m_horizontalBar->GetBestSize().y;
    // With both bars, each is shortened by the other's thickness so that they do not overlap in
    // the corner. In a 400 x 300 area at the origin with bars 16 thick, the vertical one sits at x
    // 384 with length 284, the horizontal one at y 284 with length 384.
    const bool both = m_scrollMode == 3;
    // A window smaller than its bars (before its first layout) gives them no
    // length rather than a negative one.
    if (m_scrollMode == 2 || both)
        m_verticalBar->SetSize(int(v.x + v.width - barWidth), int(v.y), barWidth,
                               std::max(0, int(v.height) - (both ? barHeight : 0)));
    if (m_scrollMode == 1 || both)
        m_horizontalBar->SetSize(int(v.x), int(v.y + v.height - barHeight),
                                 std::max(0, int(v.width) - (both ? barWidth : 0)), barHeight);
}

void CView::updateScrollbars() {
    if (m_scrollMode == 0 || !m_verticalBar || !m_horizontalBar)
        return;
    const bool useVertical = m_scrollMode == 2 || m_scrollMode == 3;
    const bool useHorizontal = m_scrollMode == 1 || m_scrollMode == 3;
    m_verticalBar->Show(useVertical);
    m_horizontalBar->Show(useHorizontal);
    if (!m_document) {
        m_verticalBar->Disable();
        m_horizontalBar->Disable();
        // Without a document there is nothing to scroll, and a leftover origin would be fed into
        // the next onScroll.
        m_scrollOrigin = SPoint();
        return;
    }
    const SScrollState state =
        computeScrollState(getVisibleDocumentRect(), m_paintedExtent, m_invertedVertical);
    // Kept because onScroll needs the origin that belongs to the bars' current ranges to convert a
    // thumb position back into document units.
    m_scrollOrigin = state.origin;
    // A shown, enabled bar always gets its position and range, also when the
    // origin lies at 0, so that its thumb never goes stale.
    auto apply = [](wxScrollBar* bar, bool used, const SScrollBarState& s) {
        bar->Enable(s.enabled);
        if (used && s.enabled)
            bar->SetScrollbar(s.position, s.thumb, s.range, s.thumb);
    };
    apply(m_verticalBar, useVertical, state.vertical);
    apply(m_horizontalBar, useHorizontal, state.horizontal);
}

void CView::onScroll(wxScrollEvent& event) {
    const bool vertical = event.GetId() == kIdVerticalBar;
    if (vertical || event.GetId() == kIdHorizontalBar) {
        wxScrollBar* bar = vertical ? m_verticalBar : m_horizontalBar;
        const SRect area = scrollViewArea(getViewArea(false), getVisibleDocumentRect(),
                                          m_scrollOrigin, vertical, bar->GetThumbPosition(),
                                          bar->GetThumbSize(), bar->GetRange(),
                                          m_invertedVertical);
        // Events that do not really move the area cause no repaint. The comparison is tolerant
        // because the area is calculated in floating point.
        if (!area.isNearlyEqual(m_viewArea)) {
            m_viewArea = area;
            Refresh(false);
            updateTransform();
        }
    }
    // Listeners are told of every scroll event that arrives here, even if the area stayed the
    // same.
    if (m_scrollHub) {
        CNotifyEvent notification;
        m_scrollHub->dispatch(notification);
    }
}

void CView::setViewArea(const SRect& area) {
    m_viewArea = area;
    Refresh(false);
    updateTransform();
    updateScrollbars();
}

void CView::ensureVisible(const SRect& rect) {
    const SRect area = m_viewArea.width > 0.001 || !m_document ? m_viewArea
                                                               : m_document->getContentBox();
    // areaToShow returns no value when the view needs no change; then neither repaint nor update
    // takes place.
    if (const auto shown = areaToShow(rect, getVisibleDocumentRect(), area))
        setViewArea(*shown);
}

bool CView::canScroll(int direction) const {
    // Directions 0 and 2 use the horizontal bar, 1 and 3 the vertical one; any other value finds
    // no bar and answers false.
    wxScrollBar* bar = direction == 0 || direction == 2 ? m_horizontalBar
                       : direction == 1 || direction == 3 ? m_verticalBar
                                                          : nullptr;
    if (!bar || !bar->IsShown() || !bar->IsEnabled())
        return false;
    // Directions 0 and 1 lead towards the start, 2 and 3 towards the end. Both ends have a slack
    // of 10 units: with range 100 and thumb 30, scrolling back needs a position of at least 11,
    // scrolling on one below 60.
    if (direction < 2)
        return bar->GetThumbPosition() > 10;
    return bar->GetThumbPosition() + bar->GetThumbSize() < bar->GetRange() - 10;
}

void CView::onSize(wxSizeEvent&) {
    // The new page size must be in the matrix before updateScrollbars derives the visible part
    // from it.
    updateTransform();
    layoutScrollbars();
    updateScrollbars();
    Refresh(true);
    if (m_viewHub) {
        CNotifyEvent notification;
        m_viewHub->dispatch(notification);
    }
}

void CView::onTimer(wxTimerEvent& event) {
    switch (event.GetId()) {
    case kIdTransitionTimer:
        onTransitionTimer();
        break;
    case kIdAnimationTimer:
        Refresh(false);
        break;
    case kIdBlinkTimer:
        m_blinkPhase = !m_blinkPhase;
        Refresh(false);
        break;
    default:
        event.Skip();
    }
}

void CView::onEraseBackground(wxEraseEvent& event) { event.Skip(); }

// Mouse routing.

void CView::withClientContext(const std::function<void(wxDC&, SPaintContext&)>& code) {
    wxClientDC dc(this);
    PrepareDC(dc);
    SPaintContext context(&dc, this);
    fillPaintContext(context);
    code(dc, context);
}

void CView::routeMouse(wxMouseEvent& event, void (CView::*hook)(wxMouseEvent&, CGraphicBase*)) {
    // Without a document there is nothing to hit, and the hooks are not called.
    if (!m_document)
        return;
    withClientContext([&](wxDC& dc, SPaintContext& context) {
        const wxPoint at(dc.DeviceToLogicalX(event.GetX()), dc.DeviceToLogicalY(event.GetY()));
        // The counted reference keeps the graphic alive while the hook runs, even if the hook
        // removes it from the document. Hooks receive null when nothing was hit.
        peru::P<CGraphicBase> hit = hitTest(at.x, at.y, context, 17);
        (this->*hook)(event, hit.get());
    });
}

void CView::onMouseDown(wxMouseEvent& event) { routeMouse(event, &CView::onLayerMouseDown); }

void CView::onMouseUp(wxMouseEvent& event) { routeMouse(event, &CView::onLayerMouseUp); }

void CView::onMouseDoubleClick(wxMouseEvent& event) {
    routeMouse(event, &CView::onLayerDoubleClick);
}

}  // namespace graphics::components
