#include "graphics/element_locator.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

constexpr double kMaxAngle = 0.7853981633974483;  // 45 degrees, excluded
constexpr double kNoDistance = 99999999.0;

SPoint boxCentre(CGraphicElement* element) {
    const SRect box = element->getBoundingRect();
    return SPoint(box.x + box.width / 2, box.y + box.height / 2);
}

}  // namespace

CGraphicElementRelativeLocator::CGraphicElementRelativeLocator(CGraphicContainer* container)
    : m_container(container) {
    build();
}

void CGraphicElementRelativeLocator::build() {
    for (int i = 0; i < m_container->getCount(); ++i) {
        peru::P<CGraphicElement> element = m_container->getElement(i);
        m_keys.push_back(element);
        findNearest(element.get(), -1, 0, m_leftOf);
        findNearest(element.get(), 1, 0, m_rightOf);
        findNearest(element.get(), 0, -1, m_above);
        findNearest(element.get(), 0, 1, m_below);
    }
}

bool CGraphicElementRelativeLocator::findNearest(CGraphicElement* element, double dx, double dy,
                                                 TNeighbours& target) {
    const SPoint centre = boxCentre(element);
    double best = kNoDistance;
    peru::P<CGraphicElement> winner;
    for (int i = 0; i < m_container->getCount(); ++i) {
        peru::P<CGraphicElement> other = m_container->getElement(i);
        if (other.get() == element)
            continue;
        const SPoint c = boxCentre(other.get());
        const double vx = c.x - centre.x, vy = c.y - centre.y;
        const double length = std::hypot(vx, vy);
        if (length == 0)
            continue;  // same centre: no direction
        const double cosine = std::clamp((vx * dx + vy * dy) / length, -1.0, 1.0);
        if (std::acos(cosine) < kMaxAngle && length < best) {
            best = length;
            winner = other;
        }
    }
    if (!winner)
        return false;
    target[element] = winner;
    return true;
}

peru::P<CGraphicElement> CGraphicElementRelativeLocator::lookUp(const TNeighbours& map,
                                                                CGraphicElement* element) {
    auto it = map.find(element);
    return it == map.end() ? peru::P<CGraphicElement>() : it->second;
}

peru::P<CGraphicElement> CGraphicElementRelativeLocator::getLeft(CGraphicElement* e) const {
    return lookUp(m_leftOf, e);
}
peru::P<CGraphicElement> CGraphicElementRelativeLocator::getRight(CGraphicElement* e) const {
    return lookUp(m_rightOf, e);
}
peru::P<CGraphicElement> CGraphicElementRelativeLocator::getUp(CGraphicElement* e) const {
    return lookUp(m_above, e);
}
peru::P<CGraphicElement> CGraphicElementRelativeLocator::getDown(CGraphicElement* e) const {
    return lookUp(m_below, e);
}

}  // namespace graphics
