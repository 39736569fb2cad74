// graphics/graphic_base.cpp: geometry, state and listeners of graphic objects.
#include "graphics/graphic_base.h"

#include <algorithm>
#include <cmath>

#include "graphics/i_graphic_listener.h"

namespace graphics {
namespace {

// Keeps a graphic object's geometry as centre, unrotated size and whole-degree rotation, and
// derives corners, boxes and the size of the rotated outline from these on demand. Geometry code
// mostly reads through the virtual getters and writes through the virtual setters, so an override
// in a subclass also takes effect in the derived results. The setters for centre, size, rotation
// and visibility store first and then call the listeners, which therefore see the new value. State
// bits go through one read-modify-write helper, and tags live in a map whose false entries count
// as not carried.
constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

// Examples: 359.9 gives 359, 725 gives 5, 720 gives 360, -90 gives 270 and -360 gives 0. The value
// 360 itself passes through unchanged.
double normalizeRotation(double degrees) {
    if (!std::isfinite(degrees))
        return 0;
    double angle = std::trunc(degrees);
    if (angle > 360) {
        angle = std::fmod(angle, 360);
        if (angle == 0)
            angle = 360;
    } else if (angle < 0) {
        // fmod keeps the sign of its first operand, so -450 becomes -90 here and 270 after the
        // correction below.
        angle = std::fmod(angle, 360);
        if (angle < 0)
            angle += 360;
    }
    return angle + 0.0;  // no negative zero
}

CGraphicBase::~CGraphicBase() = default;

wxString CGraphicBase::getName() const { return m_name; }
wxString CGraphicBase::getDisplayName() const { return m_name; }

// Half the unrotated size away from the centre: centre (50, 50) and size 40 x 20 give (30, 40),
// whatever the rotation. The corner of the rotated outline comes from getBoundingRect instead.
SPoint CGraphicBase::getTopLeft() const { return m_center.subtract(getSize().divideScalar(2)); }

void CGraphicBase::setTopLeft(const SPoint& topLeft) {
    setCenter(topLeft.add(getSize().divideScalar(2)));
}

SPoint CGraphicBase::getCenter() const { return m_center; }

// Listeners are called even when the new centre equals the old one; there is no comparison.
void CGraphicBase::setCenter(const SPoint& center) {
    m_center = center;
    notifyListeners();
}

SPoint CGraphicBase::getSize() const { return m_size; }

// The centre stays put, so a new size moves all four edges and with them the result of getTopLeft.
void CGraphicBase::setSize(const SPoint& size) {
    m_size = size;
    notifyListeners();
}

void CGraphicBase::setRotatedSize(const SPoint& size) {
    const double rotation = getRotation();
    const double radians = rotation * kDegreesToRadians;
    // At a multiple of 90 degrees the sides are at most swapped, so the result is direct: a wanted
    // box of 30 x 10 at 90 degrees needs an unrotated size of 10 x 30. fabs drops the signs that
    // turning brings in.
    if (static_cast<long long>(rotation) % 90 == 0) {
        const SPoint turned = SMatrix::makeRotation(-radians).transformPoint2(size);
        setSize({std::fabs(turned.x), std::fabs(turned.y)});
        return;
    }
    // At other angles the rotated outline is stretched by the ratio of wanted to current box, and
    // the lengths of two adjacent stretched edges become the new width and height.
    const SPoint current = getRotatedSize();
    const SMatrix matrix = SMatrix::multiply(
        SMatrix::makeScale(size.x / current.x, size.y / current.y), SMatrix::makeRotation(radians));
    const SPoint unrotated = getSize();
    const SRectPoints points =
        matrix.transformRectPoints(SRectPoints::fromCenterSize(0, 0, unrotated.x, unrotated.y, 9));
    // At least 1, also when the current box had no extent to scale from.
    auto edge = [](const SPoint& a, const SPoint& b) {
        const double l = a.subtract(b).length();
        return std::isfinite(l) ? std::max(l, 1.0) : 1.0;
    };
    setSize({edge(points.getPoint(2), points.getPoint(3)),
             edge(points.getPoint(3), points.getPoint(0))});
}

// Each side adds its projection on the axis: 40 x 20 at 30 degrees gives about 44.6 x 37.3, and at
// 90 degrees 20 x 40.
SPoint CGraphicBase::getRotatedSize() const {
    const double a = getRotation() * kDegreesToRadians;
    const SPoint size = getSize();
    return {std::fabs(size.x * std::cos(a)) + std::fabs(size.y * std::sin(a)),
            std::fabs(size.x * std::sin(a)) + std::fabs(size.y * std::cos(a))};
}

void CGraphicBase::setRotation(double degrees) {
    m_rotation = normalizeRotation(degrees);
    notifyListeners();
}

double CGraphicBase::getRotation() const { return m_rotation; }

void CGraphicBase::setMirror(int index, bool on) {
    if (index == 0)
        m_mirrorX = on;
    else if (index == 1)
        m_mirrorY = on;
}

bool CGraphicBase::isMirror(int index) const { return index == 0 ? m_mirrorX : m_mirrorY; }

SRect CGraphicBase::getBoundingRect() const {
    SRect rect;
    rect.setCenterSize(getCenter(), getRotatedSize());
    return rect;
}

SRectPoints CGraphicBase::getRectPoints() const {
    const SRect box = getBoundingRect();
    return SRectPoints::fromRect(box.x, box.y, box.width, box.height, 9);
}

// The rectangle is turned about the origin and only then shifted to the centre; shifting first
// would swing the object around the document's origin.
SRectPoints CGraphicBase::getRotatedRectPoints() const {
    const SPoint size = getSize();
    SRectPoints points =
        SMatrix::makeRotation(getRotation() * kDegreesToRadians)
            .transformRectPoints(SRectPoints::fromCenterSize(0, 0, size.x, size.y, 9));
    const SPoint center = getCenter();
    points.offset(center.x, center.y);
    return points;
}

void CGraphicBase::paint(SPaintContext& /*context*/) {}

void CGraphicBase::setStateFlags(uint32_t flags) { m_stateFlags = flags; }
uint32_t CGraphicBase::getStateFlags() const { return m_stateFlags; }
bool CGraphicBase::isSelected() const { return getStateFlags() & kStateSelected; }
void CGraphicBase::setSelected(bool on) { setStateBit(kStateSelected, on); }
int CGraphicBase::getCursor() const { return -1; }
bool CGraphicBase::isEmpty() const { return false; }

// The image is computed before anything is set, because getBoundingRect depends on the centre and
// size changed below. Listeners are called once for each of the two setters.
void CGraphicBase::applyTransform(const SMatrix& matrix) {
    const SRect image = matrix.transformRect(getBoundingRect());
    setCenter(image.getCenter());
    setRotatedSize(image.getSize());
}

wxString CGraphicBase::getHintText() const { return wxString(); }

void CGraphicBase::setName(const wxString& name) { m_name = name; }
bool CGraphicBase::isVisible() const { return m_visible; }

void CGraphicBase::setVisible(bool visible) {
    m_visible = visible;
    notifyListeners();
}

void CGraphicBase::addStateFlags(uint32_t flags) { setStateFlags(getStateFlags() | flags); }

// Touches only the given bit: with flags 0x1, switching 0x2 on gives 0x3, and switching it off
// again gives 0x1.
void CGraphicBase::setStateBit(uint32_t bit, bool on) {
    setStateFlags(on ? getStateFlags() | bit : getStateFlags() & ~bit);
}

void CGraphicBase::setHover(bool on) { setStateBit(kStateHover, on); }
bool CGraphicBase::isHover() const { return getStateFlags() & kStateHover; }
void CGraphicBase::setStateFlag10(bool on) { setStateBit(kStateSelectable, on); }
bool CGraphicBase::isStateFlag10() const { return getStateFlags() & kStateSelectable; }
void CGraphicBase::setStateFlag20(bool on) { setStateBit(kStateEditable, on); }
bool CGraphicBase::isStateFlag20() const { return getStateFlags() & kStateEditable; }
bool CGraphicBase::isStateFlag8() const { return getStateFlags() & kStateFlag8; }
void CGraphicBase::setStateFlag100(bool on) { setStateBit(kStateFlag100, on); }

// The pointer is called on every later change, so it must not be null and must be removed before
// the listener dies. A listener added twice is called twice.
void CGraphicBase::addListener(IGraphicListener* listener) { m_listeners.push_back(listener); }

void CGraphicBase::removeListener(IGraphicListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener),
                      m_listeners.end());
}

bool CGraphicBase::hasListener(IGraphicListener* listener) const {
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void CGraphicBase::notifyListeners() {
    // A listener may remove itself or others: the count is read each time.
    for (size_t i = 0; i < m_listeners.size(); ++i)
        m_listeners[i]->graphicChanged(this);
}

bool CGraphicBase::hasTag(const wxString& tag) { return m_tags[tag]; }
void CGraphicBase::addTag(const wxString& tag) { m_tags[tag] = true; }
// The entry stays in the map as false, so tagMap still shows it while getTagsText skips it.
void CGraphicBase::removeTag(const wxString& tag) { m_tags[tag] = false; }

wxString CGraphicBase::getTagsText() const {
    wxString text;
    for (const auto& [tag, carried] : m_tags) {
        if (!carried)
            continue;
        if (!text.empty())
            text += ",";
        text += tag;
    }
    return text;
}

}  // namespace graphics
