/*
 * Scales the dragged elements as a group while one handle of their common box is pulled. begin()
 * stores the start box and each element's centre, rotated size and top left; for each event
 * onMove() snaps the pointer, targetRect() turns it into a new box, and apply() fits the elements
 * into that box by the ratio to the start box. apply() also notes the centres and sizes the
 * elements ended up with, and finish() builds its steps from these. The lists run parallel to the
 * elements of the infos, so the order of the elements must not change during a drag.
 */
#include "graphics/components/drag_resize_controller.h"

#include <algorithm>
#include <cmath>

#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "peru/wxutil/key_states.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
/// A box must be larger than this on an axis it scales.
constexpr double kLeastBox = 5.0;

/// The factor of an axis, or nothing for an axis without start extent.
bool axisFactor(double extent, double startExtent, double& factor) {
    // On false the factor is left as it was; apply() relies on this and presets 1, so a group of
    // zero width keeps its element widths. The negated test also turns down NaN.
    if (!(startExtent > 0))
        return false;
    factor = extent / startExtent;
    return true;
}
}  // namespace

int cursorOfRole(int32_t role) {
    switch (role) {
    case kRoleTopLeft:
    case kRoleBottomRight:
        return wxCURSOR_SIZENWSE;
    case kRoleTopRight:
    case kRoleBottomLeft:
        return wxCURSOR_SIZENESW;
    case kRoleMove:
        return wxCURSOR_HAND;
    case kRoleLeft:
    case kRoleRight:
        return wxCURSOR_SIZEWE;
    case kRoleTop:
    case kRoleBottom:
        return wxCURSOR_SIZENS;
    default:
        return -1;
    }
}

CDragResizeController::CDragResizeController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                                             const SMatrix& view, int32_t role)
    : CDragController(graphic, infos, x, y, view), m_role(role) {}

CDragResizeController::~CDragResizeController() = default;

void CDragResizeController::begin() {
    peru::P<CDragInfos> infos = getTarget();
    m_startCentres.clear();
    m_startTopLefts.clear();
    m_startSizes.clear();
    if (!infos)
        return;
    m_startBounds = infos->getBounds();
    for (int i = 0; i < infos->getElementCount(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(i);
        m_startCentres.push_back(element->getCenter());
        m_startSizes.push_back(element->getRotatedSize());
        m_startTopLefts.push_back(element->getTopLeft());
    }
}

// A side handle moves one coordinate only, so a match on the other axis would show a snap line
// without any effect on the box. Corners take both axes.
int32_t CDragResizeController::snapMask() const {
    if (m_role == kRoleLeft || m_role == kRoleRight)
        return kSnapElementEdgeX | kSnapSecondaryEdgeX | kSnapPageEdgeX;
    if (m_role == kRoleTop || m_role == kRoleBottom)
        return kSnapElementEdgeY | kSnapSecondaryEdgeY | kSnapPageEdgeY;
    return kSnapMaskEdges;
}

bool CDragResizeController::onMove(int x, int y, const SMatrix& view) {
    return applyMove(x, y, [&](CDragInfos& infos) {
        SPoint p = toDocument(view, x, y);
        double dx = 0, dy = 0;
        int32_t mask = 0;
        // The two masks are alternatives: with Alt held, the guide line mask is not added to that
        // of the handle.
        if (isSnapping() && wxutil::isAltKeyDown())
            mask = snapMask();
        else if (infos.hasTargets(kSnapMaskGuideLines))
            mask = kSnapMaskGuideLines;
        if (mask) {
            // Here the pointer itself is snapped, not the box as in a move, since the handle's
            // edges follow the pointer.
            if (infos.snapPoint(mask, p, snapThreshold(view), dx, dy, m_results))
                p = SPoint(p.x + dx, p.y + dy);
        } else {
            m_results.clear();
        }
        SRect rect;
        SPoint direction;
        // When there is no box to apply, the elements keep the state of the last event that gave
        // one.
        if (targetRect(p, rect, direction))
            apply(rect, direction);
    });
}

// e is the top left and f the bottom right corner; the role decides which of their coordinates the
// pointer replaces. direction holds the sign of growth per axis, 0 for an axis the handle doesn't
// pull. Pulling a side handle past the opposite edge makes the extent negative, which the size
// check at the end turns down.
bool CDragResizeController::targetRect(const SPoint& p, SRect& rect, SPoint& direction) {
    const double w0 = m_startBounds.width, h0 = m_startBounds.height;
    SPoint e(m_startBounds.x, m_startBounds.y), f(e.x + w0, e.y + h0);
    direction = SPoint(0, 0);
    switch (m_role) {
    case kRoleTopLeft:
        e = p;
        direction = SPoint(-1, -1);
        break;
    case kRoleTopRight:
        f.x = p.x;
        e.y = p.y;
        direction = SPoint(1, -1);
        break;
    case kRoleBottomRight:
        f = p;
        direction = SPoint(1, 1);
        break;
    case kRoleBottomLeft:
        e.x = p.x;
        f.y = p.y;
        direction = SPoint(-1, 1);
        break;
    case kRoleLeft:
        e.x = p.x;
        direction = SPoint(-1, 0);
        break;
    case kRoleTop:
        e.y = p.y;
        direction = SPoint(0, -1);
        break;
    case kRoleRight:
        f.x = p.x;
        direction = SPoint(1, 0);
        break;
    case kRoleBottom:
        f.y = p.y;
        direction = SPoint(0, 1);
        break;
    default:
        return false;
    }
    // Relies on the four corner roles having the lowest numbers, 0 to 3.
    if (m_role <= kRoleBottomLeft) {
        // One factor for both axes (of the axes that have an extent), with
        // the corner opposite the handle fixed.
        double kx = 0, ky = 0;
        const bool hasX = axisFactor(f.x - e.x, w0, kx), hasY = axisFactor(f.y - e.y, h0, ky);
        if (!hasX && !hasY)
            return false;
        // The smaller factor keeps the box within what the pointer spans: from 100 x 50, a pointer
        // box of 150 x 60 gives 1.5 and 1.2, so 1.2 is taken and the box becomes 120 x 60.
        const double k = hasX && hasY ? std::min(kx, ky) : (hasX ? kx : ky);
        const SPoint start(m_startBounds.x, m_startBounds.y), end(start.x + w0, start.y + h0);
        // Back to the start corners, so that only the coordinates at the handle are computed anew.
        // For the top left handle of a 100 x 50 box at the origin, factor 1.2 puts e at (-20, -10)
        // and leaves f at (100, 50).
        e = start;
        f = end;
        switch (m_role) {
        case kRoleTopLeft:
            e = SPoint(f.x - k * w0, f.y - k * h0);
            break;
        case kRoleTopRight:
            f.x = e.x + k * w0;
            e.y = f.y - k * h0;
            break;
        case kRoleBottomRight:
            f = SPoint(e.x + k * w0, e.y + k * h0);
            break;
        default:
            e.x = f.x - k * w0;
            f.y = e.y + k * h0;
            break;
        }
    }
    // Cuts the edges off at the limit, where a move would shift the whole box.
    if (isLimited()) {
        const SRect& limit = getLimit();
        e = SPoint(std::max(e.x, limit.x), std::max(e.y, limit.y));
        f = SPoint(std::min(f.x, limit.x + limit.width), std::min(f.y, limit.y + limit.height));
    }
    rect = SRect(e.x, e.y, f.x - e.x, f.y - e.y);
    // Keeps the size found so far and centres it on the start box: a box from 0 to 100 pulled on
    // the right to 140 is 140 wide and now runs from -20 to 120.
    if (isSnapping() && wxutil::isControlKeyDown()) {
        const SPoint centre = m_startBounds.getCenter();
        rect.x = centre.x - rect.width / 2;
        rect.y = centre.y - rect.height / 2;
    }
    // An axis with start extent must give a box; one without keeps its own.
    if (w0 > 0 && !(rect.width > kLeastBox))
        return false;
    if (h0 > 0 && !(rect.height > kLeastBox))
        return false;
    return true;
}

// Works in two passes, because an element may refuse a size: the first finds out how much room the
// group really needs, the second sizes and places the elements in the corrected box. rect is a
// copy that grows on the way.
void CDragResizeController::apply(SRect rect, const SPoint& direction) {
    peru::P<CDragInfos> infos = getTarget();
    const double w0 = m_startBounds.width, h0 = m_startBounds.height;
    auto factorOf = [&](const SRect& r) {
        SPoint f(1, 1);
        axisFactor(r.width, w0, f.x);
        axisFactor(r.height, h0, f.y);
        return f;
    };
    SPoint f = factorOf(rect);
    SPoint centre = rect.getCenter();
    // Elements that cannot get that small widen the group in the drag
    // direction by their excess.
    for (size_t i = 0; i < m_startSizes.size(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(int(i));
        const SPoint asked(m_startSizes[i].x * f.x, m_startSizes[i].y * f.y);
        element->setRotatedSize(asked);
        const SPoint got = element->getRotatedSize();
        // Half the excess goes to the centre, so the edge opposite the handle stays put: asked 10
        // and got 16 widens the box by 6 and shifts its centre by 3 towards the handle. With
        // direction 0 it grows evenly to both sides. The small tolerance keeps rounding from
        // counting as excess.
        if (w0 > 0 && got.x > asked.x + 1e-9) {
            rect.width += got.x - asked.x;
            centre.x += (got.x - asked.x) / 2 * direction.x;
        }
        if (h0 > 0 && got.y > asked.y + 1e-9) {
            rect.height += got.y - asked.y;
            centre.y += (got.y - asked.y) / 2 * direction.y;
        }
    }
    const SRect final(centre.x - rect.width / 2, centre.y - rect.height / 2, rect.width,
                      rect.height);
    // The factors must be taken again, as the box may have grown in the first pass.
    f = factorOf(final);
    m_finalCentres.clear();
    m_finalSizes.clear();
    for (size_t i = 0; i < m_startSizes.size(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(int(i));
        // Size first, position last, so the top left holds whatever the size change did to it.
        // With factor 0.4, an element that began 30 right of the group's edge ends up 12 right of
        // it.
        element->setRotatedSize(SPoint(m_startSizes[i].x * f.x, m_startSizes[i].y * f.y));
        element->setTopLeft(SPoint(final.x + (m_startTopLefts[i].x - m_startBounds.x) * f.x,
                                   final.y + (m_startTopLefts[i].y - m_startBounds.y) * f.y));
        // Read back from the element, so that finish() records what it accepted and not what was
        // asked. The size is the unrotated one, which the resize step works with.
        m_finalCentres.push_back(element->getCenter());
        m_finalSizes.push_back(element->getSize());
    }
}

void CDragResizeController::cancel() { restore(); }

void CDragResizeController::restore() {
    peru::P<CDragInfos> infos = getTarget();
    for (size_t i = 0; i < m_startCentres.size(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(int(i));
        element->setCenter(m_startCentres[i]);
        element->setRotatedSize(m_startSizes[i]);
    }
}

// The deltas run from where the elements stand now to the stored final state. They span the drag
// only if restore() has put the elements back before; called on elements still in their final
// state, this would give zero deltas.
peru::P<COperation> CDragResizeController::finish() {
    peru::P<CDragInfos> infos = getTarget();
    if (m_finalCentres.empty() || !infos)
        return nullptr;
    auto stack = peru::newObject<COperationStackElement>(
        infos->getDocument().get(),
        wxutil::localizeWx("graphics.CDragResizeController.Resize", "Resize"));
    for (size_t i = 0; i < m_finalCentres.size(); ++i) {
        peru::P<CGraphicBase> base = infos->getElementAt(int(i));
        auto* element = dynamic_cast<CGraphicElement*>(base.get());
        if (!element)
            continue;
        // Each element gets its own pair of steps, as its deltas differ from those of its
        // neighbours.
        auto move = peru::newObject<COperationMove>(infos->getDocument().get(), wxString());
        move->addElement(element);
        const SPoint centre = element->getCenter(), size = element->getSize();
        move->setDelta(SPoint(m_finalCentres[i].x - centre.x, m_finalCentres[i].y - centre.y));
        auto resize = peru::newObject<COperationResize>(infos->getDocument().get(), wxString(), 0);
        resize->addElement(element);
        resize->setDelta(SPoint(m_finalSizes[i].x - size.x, m_finalSizes[i].y - size.y));
        stack->add(move, false);
        stack->add(resize, false);
    }
    return stack;
}

void CDragResizeController::paint(SPaintContext& context) {
    outlineSnappedElements(context, m_results);
    for (const auto& result : m_results)
        result->paint(context);
}

wxString CDragResizeController::getStatusText() {
    peru::P<CDragInfos> infos = getTarget();
    wxString text;
    if (!isSnapping() || !infos)
        return text;
    // The Alt hint depends on targets that this handle can use, not on targets in general.
    if (!wxutil::isAltKeyDown() && infos->hasTargets(snapMask()))
        text << keyHint("graphics.CDragResizeController.ArrangeToObjects",
                        "%ALTKEY% Align to objects", "%ALTKEY%", "KEY_ALT")
             << " ";
    if (!wxutil::isControlKeyDown())
        text << keyHint("graphics.CDragResizeController.ResizeToCenter",
                        "%CONTROLKEY% Pin down at center", "%CONTROLKEY%", "KEY_CONTROL")
             << " ";
    return text;
}

}  // namespace graphics::components
