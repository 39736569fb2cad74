/*
 * Turns the dragged elements as a rigid group about the centre of their bounds, with a dial drawn
 * while a snap key is in use. begin() stores each element's rotation and centre; onMove() takes
 * the angle of the line from the group centre to the pointer, snaps it to the step of the held key
 * and applies the difference to the start rotation from that stored state. The angle, the snapped
 * angle and the step stay in members, from which updateHandles() places the handle, paint() draws
 * the dial and finish() builds the recorded steps. A negative value in them means none.
 */
#include "graphics/components/drag_rotate_controller.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/settings.h>

#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/element_casts.h"
#include "graphics/paint_context.h"
#include "peru/wxutil/key_states.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
/// Degrees within which an angle snaps to a step.
constexpr double kSnapReach = 5;
/// Dial radii (device pixels) from which ticks get labels, and the least
/// distance between two labels.
constexpr double kLabelledRadius = 50;
constexpr double kLabelSpacing = 20;

double toRadians(double degrees) { return degrees * M_PI / 180; }
double toDegrees(double radians) { return radians * 180 / M_PI; }
}  // namespace

// Gives the four ticks around the angle; angle and step are in radians, the labels in degrees. At
// 50 degrees with a step of 15 the whole number of steps is 3, so the ticks lie at 15, 30, 45 and
// 60. A step of zero or less gives no ticks, which also avoids the division by it.
std::vector<SRotationTick> rotationTicks(const SPoint& centre, double radius, double angle,
                                         double step) {
    std::vector<SRotationTick> ticks;
    if (!(step > 0))
        return ticks;
    const double a = std::fmod(angle, 2 * M_PI);
    const double h = std::trunc(a / step);
    const double stepDegrees = toDegrees(step);
    SPoint previous(0, 0);
    for (double n : {h - 2, h - 1, h, h + 1}) {
        const double t = n * step;
        const SPoint unit(std::cos(t), std::sin(t));
        SRotationTick tick;
        tick.from = SPoint(centre.x + 0.2 * radius * unit.x, centre.y + 0.2 * radius * unit.y);
        tick.to = SPoint(centre.x + 0.4 * radius * unit.x, centre.y + 0.4 * radius * unit.y);
        if (radius > kLabelledRadius) {
            const SPoint at(centre.x + 0.55 * radius * unit.x, centre.y + 0.55 * radius * unit.y);
            // Distance is taken from the last label drawn, not the last tick. At radius 100 and 15
            // degree steps neighbours would be about 14 apart, so every second label is left out.
            if (std::hypot(at.x - previous.x, at.y - previous.y) > kLabelSpacing) {
                double degrees = std::fmod(std::trunc(toDegrees(t)), 360.0);
                if (degrees < 0)
                    degrees += 360;
                // Repairs what truncation lost: a tick at 14.9999 degrees was cut to 14 and is
                // rounded up to 15 again. The tiny subtraction keeps an exact multiple from being
                // lifted to the next step by a rounding error in the quotient.
                degrees = std::ceil(degrees / stepDegrees - 1e-9) * stepDegrees;
                tick.labelled = true;
                tick.labelAt = at;
                tick.degrees = static_cast<int>(std::lround(degrees));
                previous = at;
            }
        }
        ticks.push_back(tick);
    }
    return ticks;
}

CDragRotateController::CDragRotateController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                                             const SMatrix& view)
    : CDragController(graphic, infos, x, y, view) {
    if (!infos)
        return;
    // The common rotation is 0 when the elements' rotations differ. The radius is the distance at
    // which the drag began; updateHandles() keeps the handle on that circle, however far out the
    // pointer goes.
    m_startRotation = infos->getCommonRotation();
    const SPoint c = infos->getBounds().getCenter(), s = getStartPoint();
    m_radius = std::hypot(s.x - c.x, s.y - c.y);
}

CDragRotateController::~CDragRotateController() = default;

void CDragRotateController::begin() {
    peru::P<CDragInfos> infos = getTarget();
    m_startRotations.clear();
    m_startCentres.clear();
    if (!infos)
        return;
    for (int i = 0; i < infos->getElementCount(); ++i) {
        m_startRotations.push_back(infos->getElementAt(i)->getRotation());
        m_startCentres.push_back(infos->getElementAt(i)->getCenter());
    }
}

// Plain rotation about the group centre: 90 degrees take a point 10 right of the centre to 10
// below it, as y grows downwards. The target is used unchecked, so callers must have made sure
// there are infos.
SPoint CDragRotateController::turned(const SPoint& point, double degrees) const {
    const SPoint c = getTarget()->getBounds().getCenter();
    const double r = toRadians(degrees), cs = std::cos(r), sn = std::sin(r);
    const double x = point.x - c.x, y = point.y - c.y;
    return SPoint(c.x + cs * x - sn * y, c.y + sn * x + cs * y);
}

bool CDragRotateController::onMove(int x, int y, const SMatrix& view) {
    peru::P<CDragInfos> infos = getTarget();
    if (!infos)
        return false;
    recordPointer(x, y);
    double step = 0;
    // With several keys down, the first in this order decides: Alt, Ctrl, Shift.
    if (wxutil::isAltKeyDown())
        step = 15;
    else if (wxutil::isControlKeyDown())
        step = 45;
    else if (wxutil::isShiftKeyDown())
        step = 90;
    // Reset on each event, so that a released key or an angle out of reach clears the red line and
    // the dial in paint().
    m_snappedAngle = -1;
    m_snapStep = step > 0 ? toRadians(step) : -1;

    const SPoint p = toDocument(view, x, y), c = infos->getBounds().getCenter();
    m_currentAngle = toDegrees(lineAngle(c, p));
    if (step > 0) {
        // Whole steps below the angle. With a step of 45, 93 degrees gives n = 2 and a rest of 3,
        // which snaps down to 90; 132 has a rest of 42, above 40, and snaps up to 135; 110 stays
        // as it is.
        const long n = static_cast<long>(std::trunc(m_currentAngle)) / static_cast<long>(step);
        const double below = n * step, rest = m_currentAngle - below;
        if (rest < kSnapReach)
            m_currentAngle = m_snappedAngle = below;
        if (rest > step - kSnapReach)
            m_currentAngle = m_snappedAngle = (n + 1) * step;
        // Snapping up can reach the full circle: 358 degrees with a step of 45 becomes 360 and
        // must wrap to 0.
        if (m_currentAngle >= 360)
            m_currentAngle -= 360;
        if (m_snappedAngle >= 360)
            m_snappedAngle -= 360;
    }
    // The group takes on the pointer's angle: a common rotation of 30 and a pointer at 90 give 60.
    // Elements with differing rotations turn by the same delta, each from its own start, and so
    // keep their angles to one another.
    const double delta = m_currentAngle - m_startRotation;
    for (size_t i = 0; i < m_startCentres.size(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(int(i));
        element->setRotation(m_startRotations[i] + delta);
        element->setCenter(turned(m_startCentres[i], delta));
    }
    return true;
}

bool CDragRotateController::updateHandles() {
    peru::P<CDragInfos> infos = getTarget();
    peru::P<CGraphicBase> handle = getGraphic();
    if (!infos || !handle)
        return true;
    // Before any angle is known the start rotation serves, so the handle has a place from the
    // beginning.
    const double a = toRadians(m_currentAngle > -1 ? m_currentAngle : m_startRotation);
    const SPoint c = infos->getBounds().getCenter();
    handle->setCenter(SPoint(c.x + m_radius * std::cos(a), c.y + m_radius * std::sin(a)));
    return true;
}

void CDragRotateController::cancel() { restore(); }

void CDragRotateController::restore() {
    peru::P<CDragInfos> infos = getTarget();
    for (size_t i = 0; i < m_startCentres.size(); ++i) {
        peru::P<CGraphicBase> element = infos->getElementAt(int(i));
        element->setRotation(m_startRotations[i]);
        element->setCenter(m_startCentres[i]);
    }
}

peru::P<COperation> CDragRotateController::finish() {
    peru::P<CDragInfos> infos = getTarget();
    if (m_currentAngle < 0 || !infos)
        return nullptr;
    const double delta = m_currentAngle - m_startRotation;
    const wxString name = wxutil::localizeWx("graphics.CDragRotateController.Rotate", "Rotate");
    CGraphicContainer* document = infos->getDocument().get();
    auto stack = peru::newObject<COperationStackElement>(document, name);
    // Plain pointers suffice here, because the infos hold references to the elements until the
    // function ends.
    std::vector<CGraphicElement*> elements;
    for (int i = 0; i < infos->getElementCount(); ++i)
        if (auto* element = dynamic_cast<CGraphicElement*>(infos->getElementAt(i).get())) {
            stack->addElement(element);
            elements.push_back(element);
        }
    // The rotation is given no element of its own and is added with true; the moves below bring
    // their element and are added with false.
    stack->add(peru::newObject<COperationRotate>(document, name, delta), true);
    for (CGraphicElement* element : elements) {
        auto move = peru::newObject<COperationMove>(document, wxString());
        move->addElement(element);
        // The turn starts from the element's present centre, so the elements must be back at their
        // start positions when this runs, or they would be turned twice. An element 10 right of
        // the centre gets the delta (-10, 10) for 90 degrees.
        const SPoint centre = element->getCenter(), to = turned(centre, delta);
        move->setDelta(SPoint(to.x - centre.x, to.y - centre.y));
        stack->add(move, false);
    }
    return stack;
}

void CDragRotateController::paint(SPaintContext& context) {
    peru::P<CDragInfos> infos = getTarget();
    peru::P<CGraphicBase> handle = getGraphic();
    if (!context.dc || !infos)
        return;
    wxDC& dc = *context.dc;
    const SRect d = context.matrix.transformRect(infos->getBounds());
    // The dial is sized by the shorter side: the radius is half the diagonal of a square with that
    // side, so 100 gives about 71 pixels.
    const double m = std::min(std::fabs(d.width), std::fabs(d.height));
    const double radius = std::hypot(m, m) / 2;
    const SPoint c = context.matrix.transformPoint(infos->getBounds().getCenter());
    const wxPoint centre(int(std::floor(c.x)), int(std::floor(c.y)));
    if (handle) {
        const SPoint h = context.matrix.transformPoint(handle->getCenter());
        if (m_snappedAngle > -1)
            dc.SetPen(wxPen(wxColour(255, 0, 0), 3, wxPENSTYLE_SOLID));
        else
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION), 1,
                            wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawLine(centre, wxPoint(int(std::floor(h.x)), int(std::floor(h.y))));
    }
    // The step is the one of the last move event, so the dial changes with the next movement and
    // not at the key press itself.
    if (m_snapStep <= 0)
        return;
    dc.SetPen(wxPen(wxColour(255, 0, 0), 2, wxPENSTYLE_SOLID));
    dc.SetFont(
        wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    dc.SetTextForeground(wxColour(255, 0, 0));
    for (const SRotationTick& tick :
         rotationTicks(SPoint(centre.x, centre.y), radius, toRadians(m_currentAngle), m_snapStep)) {
        dc.DrawLine(int(tick.from.x), int(tick.from.y), int(tick.to.x), int(tick.to.y));
        if (tick.labelled)
            dc.DrawText(wxString::Format("%d", tick.degrees), int(tick.labelAt.x),
                        int(tick.labelAt.y));
    }
}

wxString CDragRotateController::getStatusText() {
    // The hints disappear as soon as one of the keys is held.
    if (wxutil::isAltKeyDown() || wxutil::isControlKeyDown() || wxutil::isShiftKeyDown())
        return wxString();
    wxString text;
    text << keyHint("graphics.CDragRotateController.SnapTo15Degrees", "%ALTKEY% Snap to 15 degree",
                    "%ALTKEY%", "KEY_ALT")
         << " "
         << keyHint("graphics.CDragRotateController.SnapTo45Degrees",
                    "%CONTROLKEY% Snap to 45 degree", "%CONTROLKEY%", "KEY_CONTROL")
         << " "
         << keyHint("graphics.CDragRotateController.SnapTo90Degrees",
                    "%SHIFTKEY% Snap to 90 degree", "%SHIFTKEY%", "KEY_SHIFT")
         << " ";
    return text;
}

}  // namespace graphics::components
