/*
 * Carries the dragged elements along with the pointer and yields one step for the whole distance.
 * begin() must run before the first onMove(), because it stores the bounds and centres from which
 * each new position is computed; nothing is accumulated from event to event. onMove() shifts the
 * start box by the pointer's way, snaps it, keeps it inside the limit and hands the offset to
 * moveElementsTo(), which updates both the elements and m_move. finish() then only looks at that
 * offset, and paint() at the matches the last move left.
 */
#include "graphics/components/drag_move_controller.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "graphics/paint_context.h"
#include "peru/wxutil/key_states.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
/// Device pixels between two events below which the pointer counts as slow.
constexpr double kSlowMove = 4.0;
/// A move shorter than this on both axes records nothing.
constexpr double kLeastMove = 0.01;
}  // namespace

CDragMoveController::CDragMoveController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                                         const SMatrix& view)
    : CDragController(graphic, infos, x, y, view) {
    m_move = peru::newObject<COperationMove>(
        infos ? infos->getDocument().get() : nullptr,
        wxutil::localizeWx("graphics.CDragMoveController.Move", "Move"));
    // Only CGraphicElement objects enter the step; another kind of graphic in the infos still
    // follows the pointer in moveElementsTo() but is not recorded.
    if (infos)
        for (int i = 0; i < infos->getElementCount(); ++i)
            if (auto* element = dynamic_cast<CGraphicElement*>(infos->getElementAt(i).get()))
                m_move->addElement(element);
}

CDragMoveController::~CDragMoveController() = default;

// Without infos the centres stay empty, so the loops of moveElementsTo() and restore() run zero
// times and don't reach the null pointer. Entry i belongs to element i of the infos, so the
// elements must keep their order during the drag.
void CDragMoveController::begin() {
    peru::P<CDragInfos> infos = getTarget();
    m_startCentres.clear();
    if (!infos)
        return;
    m_startBounds = infos->getBounds();
    for (int i = 0; i < infos->getElementCount(); ++i)
        m_startCentres.push_back(infos->getElementAt(i)->getCenter());
}

bool CDragMoveController::onMove(int x, int y, const SMatrix& view) {
    return applyMove(x, y, [&](CDragInfos& infos) {
        const SPoint p = toDocument(view, x, y);
        // Measured from the previous event, not from the start of the drag: 3 by 2 pixels is about
        // 3.6 and slow, 4 by 0 is not.
        const bool slow = std::hypot(x - m_previousPointer.x, y - m_previousPointer.y) < kSlowMove;
        m_previousPointer = SPoint(x, y);
        const SPoint start = getStartPoint();
        SRect r = m_startBounds;
        r.x += p.x - start.x;
        r.y += p.y - start.y;

        int32_t mask = 0;
        // Ctrl wins when Alt is down too. A fast event ignores both keys and falls through to the
        // guide lines; without such targets the mask stays 0 and the box moves freely.
        if (wxutil::isControlKeyDown() && slow)
            mask = kSnapMaskCentres | kSnapMaskGuideLines |
                   (wxutil::isShiftKeyDown() ? kSnapMaskElementCentres : 0);
        else if (wxutil::isAltKeyDown() && slow)
            mask = kSnapMaskEdges | kSnapMaskGuideLines;
        else if (infos.hasTargets(kSnapMaskGuideLines))
            mask = kSnapMaskGuideLines;
        if (mask) {
            double dx = 0, dy = 0;
            if (infos.snapRect(mask, r, snapThreshold(view), dx, dy, m_results)) {
                r.x += dx;
                r.y += dy;
            }
        } else {
            // No search ran, so matches of an earlier event must go or paint() would still draw
            // them.
            m_results.clear();
        }

        SPoint offset(r.x - m_startBounds.x, r.y - m_startBounds.y);
        // Comes after snapping, so the limit has the last word. The right and bottom edges are
        // checked last: a box 30 wide at x = 90 in a limit from 0 to 100 goes back to 70, while a
        // box wider than the limit sticks out on the left.
        if (isLimited()) {
            const SRect& limit = getLimit();
            const double w = m_startBounds.width, h = m_startBounds.height;
            SPoint o(std::max(r.x, limit.x), std::max(r.y, limit.y));
            if (o.x + w > limit.x + limit.width)
                o.x = limit.x + limit.width - w;
            if (o.y + h > limit.y + limit.height)
                o.y = limit.y + limit.height - h;
            const SPoint centre = m_startBounds.getCenter();
            offset = SPoint(o.x + w / 2 - centre.x, o.y + h / 2 - centre.y);
        }
        moveElementsTo(offset);
    });
}

// The offset is the total since the start, so it replaces the delta of the step instead of adding
// to it.
void CDragMoveController::moveElementsTo(const SPoint& offset) {
    m_move->setDelta(offset);
    peru::P<CDragInfos> infos = getTarget();
    for (size_t i = 0; i < m_startCentres.size(); ++i)
        infos->getElementAt(int(i))->setCenter(
            SPoint(m_startCentres[i].x + offset.x, m_startCentres[i].y + offset.y));
}

// One axis is enough: (0.005, 0.02) gives the step, (0.005, 0.005) gives null.
peru::P<COperation> CDragMoveController::finish() {
    const SPoint delta = m_move->getDelta();
    if (std::fabs(delta.x) > kLeastMove || std::fabs(delta.y) > kLeastMove)
        return m_move;
    return nullptr;
}

void CDragMoveController::cancel() { restore(); }

void CDragMoveController::restore() {
    peru::P<CDragInfos> infos = getTarget();
    for (size_t i = 0; i < m_startCentres.size(); ++i)
        infos->getElementAt(int(i))->setCenter(m_startCentres[i]);
}

int CDragMoveController::getCursor() { return wxCURSOR_HAND; }

void CDragMoveController::paint(SPaintContext& context) {
    for (const auto& result : m_results)
        result->paint(context);
    outlineSnappedElements(context, m_results);
    if (wxutil::isControlKeyDown())
        paintCentreTargets(context);
}

void CDragMoveController::paintCentreTargets(SPaintContext& context) {
    peru::P<CDragInfos> infos = getTarget();
    if (!context.dc || !infos || !infos->getDocument())
        return;
    wxDC& dc = *context.dc;
    const SRect page = context.matrix.transformRect(infos->getDocument()->getContentBox());
    auto drawLines = [&](int32_t xTypes, int32_t yTypes, const wxColour& colour) {
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
        for (int i = 0; i < infos->getTargetCount(); ++i) {
            peru::P<CDragInfo> target = infos->getTargetAt(i);
            const SPoint d = context.matrix.transformPoint(target->getPoint());
            // A target of an x type fixes an x coordinate, hence a vertical line over the full
            // page height; y types give horizontal ones.
            if (target->getType() & xTypes)
                dc.DrawLine(int(d.x), int(page.y), int(d.x), int(page.y + page.height));
            else if (target->getType() & yTypes)
                dc.DrawLine(int(page.x), int(d.y), int(page.x + page.width), int(d.y));
        }
    };
    drawLines(kSnapSecondaryCentreX | kSnapPageCentreX, kSnapSecondaryCentreY | kSnapPageCentreY,
              wxColour(255, 0, 0));
    if (wxutil::isShiftKeyDown())
        drawLines(kSnapElementCentreX, kSnapElementCentreY, wxColour(200, 200, 200));
}

wxString CDragMoveController::getStatusText() {
    peru::P<CDragInfos> infos = getTarget();
    wxString text;
    if (!infos)
        return text;
    const bool alt = wxutil::isAltKeyDown(), control = wxutil::isControlKeyDown();
    if (!alt && !control) {
        if (infos->hasTargets(kSnapMaskEdges))
            text << keyHint("graphics.CDragMoveController.ArrangetoObjects",
                            "%ALTKEY% Align to objects", "%ALTKEY%", "KEY_ALT")
                 << " ";
        if (infos->hasTargets(kSnapMaskCentres))
            text << keyHint("graphics.CDragMoveController.ArrangetoCenter",
                            "%CONTROLKEY% Align to centers", "%CONTROLKEY%", "KEY_CONTROL");
    }
    // Shift is only offered while Ctrl is held, because onMove() reads it only in its Ctrl branch.
    if (control && !wxutil::isShiftKeyDown() && infos->hasTargets(kSnapMaskElementCentres)) {
        if (!text.empty())
            text << " ";
        text << keyHint("graphics.CDragMoveController.ArrangeToElementCenters",
                        "%SHIFTKEY% Also align to object centers", "%SHIFTKEY%", "KEY_SHIFT");
    }
    return text;
}

}  // namespace graphics::components
