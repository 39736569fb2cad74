// graphics/components/editor_mouse.cpp: how the editor turns clicks,
// motion and keys into selection changes and drags, and scrolls by itself
// while a drag rests near an edge.
#include "graphics/components/editor.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/tooltip.h>

#include "graphics/components/drag_move_controller.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_select_controller.h"
#include "graphics/components/guide_line_drag_controller.h"
#include "graphics/units.h"
#include "peru/wxutil/key_states.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

// Drags.

void CEditor::startDrag(const peru::P<CDragController>& controller, int, int) {
    // A drag that is still running is cancelled, not finished, before the new one takes its place,
    // so the editor holds one controller at a time. onMouseMove relies on this when it swaps one
    // guide-line drag for another.
    if (m_activeDrag)
        endDrag(true);
    // Ticks every 100 ms until endDrag stops it; onAutoScrollTimer counts on this rhythm for its
    // acceleration.
    m_autoScrollTimer->Start(100, wxTIMER_CONTINUOUS);
    SetFocus();
    // wxWidgets pairs each CaptureMouse with one ReleaseMouse. The test keeps the editor from
    // capturing twice, since endDrag releases once.
    if (!HasCapture())
        CaptureMouse();
    m_activeDrag = controller;
    // The limit has to reach the controller before begin(), so that the drag already starts out
    // with it.
    if (m_dragLimitSet)
        controller->setLimitRect(m_dragLimit);
    controller->begin();
    controller->updateHandles();
    setCaption(controller->getStatusText());
    Refresh(false);
    if (m_listener)
        m_listener->dragStarted();
    setHideWhileDraggingLayersVisible(false);
}

// Ends the running drag in one of two ways. With `cancel` the controller undoes its work through
// cancel(); otherwise restore() runs first and finish() then hands over the operation to execute,
// or null if there is nothing to do. Without a running drag the cleanup still runs.
void CEditor::endDrag(bool cancel) {
    m_autoScrollTimer->Stop();
    // Speeds build up from tick to tick, so the next drag must begin again from zero.
    m_scrollSpeeds.fill(0);
    setCaption(wxString());
    // After a lost capture the window no longer holds the mouse, and releasing it then would trip
    // a wxWidgets assertion.
    if (HasCapture())
        ReleaseMouse();
    // Taken out first: executing the step may repaint, and a repaint must
    // not see a drag that is ending.
    peru::P<CDragController> drag = std::move(m_activeDrag);
    // Set by hand, so that the member is empty whatever the move leaves behind. The local keeps
    // the controller for the calls below.
    m_activeDrag = nullptr;
    dropDragImages();
    if (drag) {
        if (cancel) {
            drag->cancel();
        } else {
            drag->restore();
            if (peru::P<COperation> step = drag->finish())
                executeOperation(step);
        }
    }
    // Comes after the operation, so that the handles are placed around the bounds it leaves.
    layoutHandles();
    Refresh(false);
    setHideWhileDraggingLayersVisible(true);
}

void CEditor::dropDragImages() {
    m_dragBackgroundGraphics.reset();
    m_dragBackground.reset();
    m_dragBackgroundExtent = SRect();
    m_dragImage.reset();
    m_draggedElements = nullptr;
    m_dragImagesValid = false;
}

void CEditor::setHideWhileDraggingLayersVisible(bool visible) {
    for (SViewLayer& layer : layers())
        if (layer.hideWhileDragging)
            layer.visible = visible;
}

wxPoint CEditor::getPointerPosition() const { return ScreenToClient(wxGetMousePosition()); }

// Returns what the controller's onMove reports; callers lay out handles and repaint only on true.
bool CEditor::moveDragTo(const wxPoint& pointer) {
    if (!m_activeDrag || pointer == m_activeDrag->getLastPointerPosition())
        return false;
    return m_activeDrag->onMove(pointer.x, pointer.y, getTransform());
}

void CEditor::onDragKey() {
    if (!m_activeDrag)
        return;
    if (moveDragTo(getPointerPosition())) {
        layoutHandles();
        Refresh(false);
    }
    // Tested again, so that a drag which ended during the calls above is not dereferenced.
    if (m_activeDrag)
        setCaption(m_activeDrag->getStatusText());
}

// wxWidgets requires a window that captures the mouse to handle this event. The drag can no longer
// count on seeing the button go up, so it is cancelled.
void CEditor::onCaptureLost(wxMouseCaptureLostEvent&) {
    if (m_activeDrag)
        endDrag(true);
}

// Mouse.

void CEditor::onMouseDown(wxMouseEvent& event) {
    // While a drag runs, a click belongs to its controller and does not reach CView or the layers.
    // The controller may hand back an operation, ask for the drag to end, or both.
    if (m_activeDrag) {
        peru::P<CDragController> drag = m_activeDrag;
        peru::P<COperation> step;
        bool end = false;
        drag->onClick(step, event.GetX(), event.GetY(), end);
        // The end goes first, so that the step runs with no drag active. Cancelling loses nothing
        // here: the step to keep is the one onClick returned, not one from finish().
        if (end)
            endDrag(true);
        if (step)
            executeOperation(step);
        return;
    }
    CView::onMouseDown(event);
}

void CEditor::onLayerMouseDown(wxMouseEvent& event, CGraphicBase* hit) {
    wxPoint at;
    {
        // Converts the event's device position into the logical position used for the popup, the
        // drag start and the selection test. The inner scope destroys the DC before anything below
        // can repaint.
        wxClientDC dc(this);
        PrepareDC(dc);
        at = wxPoint(dc.DeviceToLogicalX(event.GetX()), dc.DeviceToLogicalY(event.GetY()));
    }
    SetFocus();
    peru::P<CGraphicContainer> document = getDocument();
    auto* element = dynamic_cast<CGraphicElement*>(hit);
    auto* control = dynamic_cast<CGraphicControl*>(hit);
    // A click can select only a plain element that is listed directly in the document: controls
    // are ruled out, and so are elements for which indexOf finds nothing.
    const bool selectable = element && !control && hasStyle(kStyleClickSelection) &&
                            (element->getStateFlags() & kStateSelectable) &&
                            document && document->indexOf(element) >= 0;

    if (event.RightDown() && !m_activeDrag && element &&
        (element->getStateFlags() & kStateEditable)) {
        wxMenu menu;
        // An unselected element is selected before the menu is built, so that the menu's commands
        // apply to what was clicked. The clear passes false because selectElement rebuilds the
        // handles right after.
        if (selectable && !element->isSelected() && !m_locked) {
            clearSelection(false);
            selectElement(element, true);
            Refresh(false);
        }
        if (hasStyle(kStyleContextMenu))
            buildContextMenu(&menu, event.GetX(), event.GetY());
        // A control contributes its own entry only while nothing is selected, and needs an id of 0
        // or more and a label to show. m_menuControl remembers which control the entry stands for.
        if (control && m_selection.empty() && control->hasMenuCommand() && control->getId() >= 0 &&
            !control->getLabel().empty()) {
            menu.Append(kIdControlMenuCommand, control->getLabel());
            m_menuControl = control;
        }
        // PopupMenu returns only after the menu has closed, and events are still handled
        // meanwhile. The flag stops a second menu from opening inside the first.
        if (menu.GetMenuItemCount() > 0 && !m_menuOpen) {
            m_menuOpen = true;
            PopupMenu(&menu, at);
            m_menuOpen = false;
            // The menu's commands ran inside the popup; the point is the menu's alone.
            m_insertionPoint = SPoint(-1, -1);
        }
        return;
    }
    if (hit) {
        if (control && control->isClickable()) {
            control->onClick(this);
            if (control->getId() >= 0)
                notifyControlCommand(control, control->getId());
            updateCursor(control);
        }
        // The lock is tested after the click was delivered: clickable controls still work in a
        // locked editor, but no drag starts and the selection stays as it is.
        if (m_locked)
            return;
        if (control && !m_activeDrag) {
            if (peru::P<CDragController> drag =
                    control->createDragController(makeDragInfos(), at.x, at.y, getTransform()))
                startDrag(drag, at.x, at.y);
        } else if (selectable && !element->isSelected() && !wxutil::isShiftKeyDown()) {
            // With A and B selected, a press on C leaves only C, while Ctrl gives A, B and C, plus
            // group partners of C in both cases. Shift leaves the selection alone. A press on A
            // changes nothing, so onHoverMove can then drag A and B together.
            if (!wxutil::isControlKeyDown())
                clearSelection(true);
            selectElement(element, true);
            notifySelectionChanged();
            Refresh(false);
        }
        return;
    }
    // A press on empty ground drops the selection only outside its rectangle. Pressing in a gap
    // between two selected elements keeps both, so they can still be dragged from there.
    if (!m_locked && !m_selection.empty() && hasStyle(kStyleClickSelection) &&
        !isInSelectionRect(at.x, at.y)) {
        clearSelection(true);
        notifySelectionChanged();
    }
}

void CEditor::onLayerDoubleClick(wxMouseEvent&, CGraphicBase* hit) {
    auto* element = dynamic_cast<CGraphicElement*>(hit);
    if (element && (element->getStateFlags() & kStateSelectable) &&
        (element->getStateFlags() & kStateEditable))
        editSelected();
}

void CEditor::onMouseMove(wxMouseEvent& event) {
    auto* guide = dynamic_cast<CGuideLineDragController*>(m_activeDrag.get());
    const int r = getRulerSize();
    const int x = event.GetX(), y = event.GetY();
    // Leaves out the corner where the rulers meet. With r = 20, (5, 100) lies in the left ruler
    // and (100, 5) in the top one, while (5, 5) and (20, 5) lie in neither.
    const bool inRulers =
        areRulersShown() && x >= 0 && y >= 0 && ((x < r && y > r) || (x > r && y < r));
    if (inRulers && !m_locked && getDocument()) {
        const bool top = x >= r;
        const int kind = top ? 1 : 0;
        // No button has to be down. A guide drag of the same kind goes on; any other drag is
        // replaced, and startDrag cancels it. Moving from the left ruler to the top one thus
        // changes kind 0 to kind 1.
        if (!guide || guide->getGuideLineKind() != kind)
            startDrag(peru::newObject<CGuideLineDragController>(nullptr, makeDragInfos(), x, y,
                                                                getTransform(), kind),
                      x, y);
        if (moveDragTo(event.GetPosition()))
            Refresh(false);
    } else if (m_activeDrag) {
        if (moveDragTo(event.GetPosition())) {
            layoutHandles();
            Refresh(false);
        }
        if (m_activeDrag)
            setCaption(m_activeDrag->getStatusText());
        if (guide)
            endDrag(false);
    }
    CView::onMouseMove(event);
}

void CEditor::onHoverMove(wxMouseEvent& event, CGraphicBase* hit) {
    // A press alone starts no drag; the first motion with the left button held does. A selection
    // is moved, provided its first element is selectable, and without a selection a selection drag
    // begins.
    if (!m_activeDrag && event.LeftIsDown() && !m_locked && getDocument()) {
        const int x = event.GetX(), y = event.GetY();
        if (!m_selection.empty()) {
            if (m_selection.front()->getStateFlags() & kStateSelectable)
                startDrag(peru::newObject<CDragMoveController>(m_resizeHandles[kRoleMove],
                                                               makeDragInfos(), x, y,
                                                               getTransform()),
                          x, y);
        } else {
            startDrag(peru::newObject<CDragSelectController>(m_resizeHandles[kRoleMove],
                                                             makeDragInfos(), x, y,
                                                             getTransform(), this),
                      x, y);
        }
    }
    updateToolTip(hit);
}

wxString CEditor::contentSizeText() const {
    peru::P<CGraphicContainer> document = getDocument();
    if (!document)
        return wxString();
    const SRect box = document->getContentBox();
    // The placeholders have names, so a translation may put the values in a different order.
    wxString text = wxutil::localizeWx("graphics.CEditor.Size",
                                       "Content: %XPOS% , %YPOS% %WIDTH% x %HEIGHT%");
    text.Replace("%XPOS%", formatLength(box.x, 0, 2, true));
    text.Replace("%YPOS%", formatLength(box.y, 0, 2, true));
    text.Replace("%WIDTH%", formatLength(box.width, 0, 2, true));
    text.Replace("%HEIGHT%", formatLength(box.height, 0, 2, true));
    return text;
}

void CEditor::updateToolTip(CGraphicBase* hovered) {
    wxString text;
    if (m_activeDrag)
        text = m_activeDrag->getToolTip();
    else if (hasStyle(kStyleHints) || dynamic_cast<CGraphicScreenControl*>(hovered))
        text = hovered ? hovered->getHintText() : contentSizeText();
    wxToolTip* tip = GetToolTip();
    // Ignores differences in case. Without this return, each mouse movement over the same spot
    // would set the tip anew.
    if (!tip || text.IsSameAs(tip->GetTip(), false))
        return;
    // Enable and SetDelay are static in wxWidgets: they act on the tooltips of the whole
    // application, not on this one alone.
    wxToolTip::Enable(false);
    tip->SetTip(text);
    wxToolTip::SetDelay(1000);
    if (!text.empty())
        wxToolTip::Enable(true);
}

void CEditor::onMouseUp(wxMouseEvent& event) {
    if (m_activeDrag)
        endDrag(false);
    CView::onMouseUp(event);
}

void CEditor::onMouseLeave(wxMouseEvent& event) {
    CView::onMouseLeave(event);
    if (m_activeDrag) {
        bool ends = false;
        m_activeDrag->endsOnLeave(ends);
        if (ends)
            endDrag(true);
    }
}

void CEditor::updateCursor(CGraphicBase* hit) {
    if (!m_activeDrag) {
        CView::updateCursor(hit);
        return;
    }
    // A negative index means the controller wants no cursor of its own.
    const int index = m_activeDrag->getCursor();
    SetCursor(index < 0 ? *wxSTANDARD_CURSOR : getSkinManager()->getCursor(index));
}

// Keys: only a running drag listens, so that a modifier changes its
// snapping at once; every other key reaches the editor as an accelerator.

void CEditor::onKeyDown(wxKeyEvent& event) {
    if (m_activeDrag)
        onDragKey();
    // The editor only watches keys: the window's menus and shortcuts (Alt+F, Ctrl+Q) get
    // them after it, which a handled key would stop.
    event.Skip();
}

// Auto-scroll.

void CEditor::onTimerTick(wxTimerEvent&) { onAutoScrollTimer(); }

void CEditor::onAutoScrollTimer() {
    if (!hasStyle(kStyleAutoScroll))
        return;
    const wxPoint pointer = getPointerPosition();
    for (int edge = 0; edge < 4; ++edge) {
        // Edges count 0 left, 1 top, 2 right, 3 bottom. Each keeps its own speed, which falls back
        // to zero once the pointer leaves its zone or nothing remains to scroll.
        if (!canScroll(edge) || !getScrollZoneRect(edge).containsXY(pointer.x, pointer.y)) {
            m_scrollSpeeds[edge] = 0;
            continue;
        }
        // Grows 0.5, 1.0, 1.5 and so on, reaching the limit of 5.0 at the tenth tick, about one
        // second after the pointer enters the zone.
        m_scrollSpeeds[edge] = std::min(m_scrollSpeeds[edge] + 0.5, 5.0);
        const bool vertical = edge == 1 || edge == 3;
        wxScrollBar* bar = getScrollBar(vertical);
        const double position = bar->GetThumbPosition();
        // The thumb holds whole numbers, so fractions are cut off at each tick. From 40 towards
        // the right, three ticks give 40, 41 and 42; towards the left they give 39, 38 and 36.
        bar->SetThumbPosition(
            int(edge < 2 ? position - m_scrollSpeeds[edge] : position + m_scrollSpeeds[edge]));
        // Moving the thumb from code sends no scroll event, so one is built here and passed to
        // onScroll directly.
        wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, bar->GetId(), bar->GetThumbPosition(),
                             vertical ? wxVERTICAL : wxHORIZONTAL);
        onScroll(scroll);
        updateTransform();
        onDragKey();
        // The cached background shows the old scroll position. Once it is gone, the next
        // paintDocument of a drag that uses the cache builds a new one.
        m_dragBackgroundGraphics.reset();
        m_dragBackground.reset();
        m_dragBackgroundExtent = SRect();
    }
}

SRect CEditor::getScrollZoneRect(int edge) const {
    if (edge < 0 || edge > 3)
        return SRect();
    const wxBitmap* arrow = getSkinManager()->getDirectionArrowBitmap(edge);
    // Without a usable bitmap the zone has no size.
    const int w = arrow && arrow->IsOk() ? arrow->GetWidth() : 0;
    const int h = arrow && arrow->IsOk() ? arrow->GetHeight() : 0;
    SRect page = getPageRect(false);
    // The zones keep clear of the caption strip.
    if (isCaptionShown() && !getCaption().empty())
        page.height -= kCaptionHeight;
    // With a 400 x 300 page at the origin and 16 x 16 arrows, the zones start at (0, 142), (192,
    // 0), (384, 142) and (192, 284). paintScrollArrows draws at these same places, so the arrow
    // shows where the pointer has to rest.
    const double cx = page.x + page.width / 2, cy = page.y + page.height / 2;
    switch (edge) {
    case 0: return SRect(page.x, cy - h / 2, w, h);
    case 1: return SRect(cx - w / 2, page.y, w, h);
    case 2: return SRect(page.x + page.width - w, cy - h / 2, w, h);
    default: return SRect(cx - w / 2, page.y + page.height - h, w, h);
    }
}

}  // namespace graphics::components
