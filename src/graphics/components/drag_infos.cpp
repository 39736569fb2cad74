/*
 * Gathers the positions a drag can snap to and finds the nearest ones for a set of points, with x
 * and y handled apart. The setters only mark the target list stale; the next query or search
 * rebuilds it and sorts one index per axis. A search then carries its best distance from point to
 * point, and hands back one offset per axis together with the matches that tie at that distance.
 */
#include "graphics/components/drag_infos.h"

#include <algorithm>
#include <cmath>

#include "graphics/element_casts.h"
#include "graphics/graphic_shape.h"

namespace graphics::components {

namespace {
/// Distances this close count as equal.
constexpr double kTie = 1e-4;
}  // namespace

/// A target's coordinate on its axis, its type and its place in the list.
struct CDragInfos::SAxisTarget {
    double coordinate;
    int32_t type;
    // Place in m_targets; it leads back to the full target and restores the list order after the
    // sort by coordinate.
    size_t index;
};

/// The state one search shares between its points: best distances,
/// offsets and the matches of each axis.
struct CDragInfos::SSearch {
    int32_t mask;
    // Slot 0 of these arrays is the x axis, slot 1 the y axis.
    double best[2];
    // Signed: adding it to the searched coordinate lands on the target.
    double offset[2] = {0, 0};
    TDragResults found[2];
    std::vector<size_t> candidates;
};

CDragInfos::CDragInfos() = default;
CDragInfos::~CDragInfos() = default;

// The bounds grow to cover the added elements. The common rotation holds only while the elements
// agree within kTie: 30 and 30 keep 30, 30 and 45 give 0.
void CDragInfos::addElement(CGraphicBase* element) {
    const SRect box = element->getBoundingRect();
    if (m_elements.empty()) {
        m_bounds = box;
        m_commonRotation = element->getRotation();
    } else {
        m_bounds.unite(box);
        if (std::fabs(element->getRotation() - m_commonRotation) >= kTie)
            m_commonRotation = 0;
    }
    m_elements.emplace_back(element);
    m_targetsValid = false;
}

void CDragInfos::addGuideLine(CGuideLine* guideLine) {
    m_guideLines.emplace_back(guideLine);
    m_targetsValid = false;
}

void CDragInfos::removeGuideLine(CGuideLine* guideLine) {
    auto found = std::find(m_guideLines.begin(), m_guideLines.end(), guideLine);
    if (found != m_guideLines.end())
        m_guideLines.erase(found);
    m_targetsValid = false;
}

void CDragInfos::setDocument(CGraphicContainer* document) {
    m_document = document;
    m_targetsValid = false;
}

void CDragInfos::setSecondaryDocument(CGraphicContainer* document) {
    m_secondaryDocument = document;
    m_targetsValid = false;
}

void CDragInfos::setIncludeSelected(bool include) {
    m_includeSelected = include;
    m_targetsValid = false;
}

bool CDragInfos::isOffRightAngle() const { return !isRightAngle(m_commonRotation); }

// A target counts for one axis only, so a position that should attract both x and y is added
// twice, once with each type.
void CDragInfos::addTarget(const SPoint& point, int32_t type, CGraphicBase* element,
                           CGuideLine* guideLine) {
    auto target = peru::newObject<CDragInfo>();
    target->setPoint(point);
    target->setType(type);
    target->setElement(element);
    target->setGuideLine(guideLine);
    m_targets.push_back(target);
}

// Coordinates are copied, so the list shows positions as they were at the build. The order of the
// sections matters: it decides the order of the matches, and which of two tied targets sets the
// offset.
void CDragInfos::buildTargets() {
    m_targetsValid = true;
    m_targets.clear();
    if (m_document && m_document->hasContentBox()) {
        const SRect page = m_document->getContentBox();
        addTarget(page.getCenter(), kSnapPageCentreX, nullptr, nullptr);
        addTarget(page.getCenter(), kSnapPageCentreY, nullptr, nullptr);
        const SRectPoints corners =
            SRectPoints::fromRect(page.x, page.y, page.width, page.height, 9);
        for (int i : {0, 2}) {
            addTarget(corners.getPoint(i), kSnapPageEdgeX, nullptr, nullptr);
            addTarget(corners.getPoint(i), kSnapPageEdgeY, nullptr, nullptr);
        }
    }
    if (m_document)
        for (int e = 0; e < m_document->getCount(); ++e) {
            CGraphicElement* element = m_document->getElement(e).get();
            // Selected elements are normally the ones being dragged, and would otherwise snap to
            // their own old position.
            if (element->isSelected() && !m_includeSelected)
                continue;
            const SRectPoints points = element->getRectPoints();
            const SPoint centre = element->getBoundingRect().getCenter();
            // The centre goes in again with each point, so an element that is no free form lists
            // it twice per axis, and a match on it yields two results.
            auto addEdgeAndCentre = [&](const SPoint& point) {
                addTarget(point, kSnapElementEdgeX, element, nullptr);
                addTarget(point, kSnapElementEdgeY, element, nullptr);
                addTarget(centre, kSnapElementCentreX, element, nullptr);
                addTarget(centre, kSnapElementCentreY, element, nullptr);
            };
            for (int i : {0, 2})
                addEdgeAndCentre(points.getPoint(i));
            if (auto* shape = dynamic_cast<CGraphicShape*>(element);
                shape && shape->getShapeType() == CGraphicShape::FreeForm)
                for (const SPoint& vertex : shape->getFreeFormPolygon())
                    addEdgeAndCentre(vertex);
        }
    if (m_secondaryDocument)
        for (int e = 0; e < m_secondaryDocument->getCount(); ++e) {
            CGraphicElement* element = m_secondaryDocument->getElement(e).get();
            const SPoint centre = element->getBoundingRect().getCenter();
            // These targets carry no element, so outlineSnappedElements draws nothing for them.
            addTarget(centre, kSnapSecondaryCentreX, nullptr, nullptr);
            addTarget(centre, kSnapSecondaryCentreY, nullptr, nullptr);
            const SRectPoints points = element->getRectPoints();
            for (int i : {0, 2}) {
                addTarget(points.getPoint(i), kSnapSecondaryEdgeX, nullptr, nullptr);
                addTarget(points.getPoint(i), kSnapSecondaryEdgeY, nullptr, nullptr);
            }
        }
    for (const auto& line : m_guideLines) {
        // Kind 0 attracts y and kind 1 attracts x; other kinds add no target.
        if (line->getKind() == 0)
            addTarget(line->getPosition(), kSnapGuideLineY, nullptr, line);
        else if (line->getKind() == 1)
            addTarget(line->getPosition(), kSnapGuideLineX, nullptr, line);
    }

    m_axisX.clear();
    m_axisY.clear();
    for (size_t i = 0; i < m_targets.size(); ++i) {
        const int32_t type = m_targets[i]->getType();
        const SPoint point = m_targets[i]->getPoint();
        if (isSnapAxisX(type))
            m_axisX.push_back({point.x, type, i});
        else
            m_axisY.push_back({point.y, type, i});
    }
    auto byCoordinate = [](const SAxisTarget& a, const SAxisTarget& b) {
        return a.coordinate < b.coordinate;
    };
    // The binary search in searchAxis needs this order. Equal coordinates may land in either
    // order, since the candidates are put back into list order there.
    std::sort(m_axisX.begin(), m_axisX.end(), byCoordinate);
    std::sort(m_axisY.begin(), m_axisY.end(), byCoordinate);
}

void CDragInfos::ensureTargets() {
    if (!m_targetsValid)
        buildTargets();
}

int CDragInfos::getTargetCount() {
    ensureTargets();
    return static_cast<int>(m_targets.size());
}

peru::P<CDragInfo> CDragInfos::getTargetAt(int index) {
    ensureTargets();
    // An index out of range throws; a negative one becomes a huge size_t and throws as well.
    return m_targets.at(size_t(index));
}

bool CDragInfos::hasTargets(int32_t mask) {
    ensureTargets();
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [&](const peru::P<CDragInfo>& t) { return (t->getType() & mask) != 0; });
}

// Takes the targets nearest to p on one axis. With a best distance of 4, p = 100 and targets
// listed at 103, 98 and 102, 103 is taken first, 98 replaces it, and 102 ties and joins it. The
// offset follows the last one taken, here +2.
bool CDragInfos::searchAxis(SSearch& search, const std::vector<SAxisTarget>& axis, double p,
                            const SPoint& point) {
    // The axis is told by the vector's address, so callers must pass the member itself and not a
    // copy.
    const int a = &axis == &m_axisX ? 0 : 1;
    // Only targets within the best distance so far can be taken; they are
    // taken in list order, as a walk over the whole list would.
    const double reach = search.best[a] + kTie;
    auto from = std::lower_bound(axis.begin(), axis.end(), p - reach,
                                 [](const SAxisTarget& t, double v) { return t.coordinate < v; });
    search.candidates.clear();
    for (auto it = from; it != axis.end() && it->coordinate <= p + reach; ++it)
        if (it->type & search.mask)
            search.candidates.push_back(it->index);
    // In coordinate order a different target could come last among ties and turn the sign of the
    // offset.
    std::sort(search.candidates.begin(), search.candidates.end());
    bool matched = false;
    for (size_t index : search.candidates) {
        const CDragInfo& target = *m_targets[index];
        const SPoint t = target.getPoint();
        const double d = (a == 0 ? t.x : t.y) - p;
        // A target exactly at the threshold counts as a tie with the starting value, so it still
        // matches.
        const bool tie = std::fabs(std::fabs(d) - search.best[a]) <= kTie;
        if (!(std::fabs(d) < search.best[a] || tie))
            continue;
        // A closer target drops the matches found so far, including those of earlier points in the
        // same search.
        if (!tie)
            search.found[a].clear();
        search.best[a] = std::fabs(d);
        search.offset[a] = d;
        auto result = peru::newObject<CDragResult>();
        result->setTargetPoint(t);
        // Only the target's axis moves; the other coordinate stays that of the searched point.
        result->setSnappedPoint(a == 0 ? SPoint(t.x, point.y) : SPoint(point.x, t.y));
        result->setType(target.getType());
        result->setElement(target.getElement());
        result->setGuideLine(target.getGuideLine());
        search.found[a].push_back(result);
        matched = true;
    }
    return matched;
}

// The points move together, so one offset per axis serves them all. If the first point is 3 from a
// target and the second is 1 from another, the second wins and dx is 1. An axis without a match
// gives 0.
bool CDragInfos::snapPoints(int32_t mask, const SPoint* points, int count, double threshold,
                            double& dx, double& dy, TDragResults& results) {
    ensureTargets();
    results.clear();
    SSearch search;
    search.mask = mask;
    search.best[0] = search.best[1] = threshold;
    bool matched = false;
    for (int i = 0; i < count; ++i) {
        matched |= searchAxis(search, m_axisX, points[i].x, points[i]);
        matched |= searchAxis(search, m_axisY, points[i].y, points[i]);
    }
    dx = search.offset[0];
    dy = search.offset[1];
    // Matches on x come before those on y.
    results = std::move(search.found[0]);
    results.insert(results.end(), search.found[1].begin(), search.found[1].end());
    return matched;
}

bool CDragInfos::snapPoint(int32_t mask, const SPoint& point, double threshold, double& dx,
                           double& dy, TDragResults& results) {
    return snapPoints(mask, &point, 1, threshold, dx, dy, results);
}

bool CDragInfos::snapRect(int32_t mask, const SRect& rect, double threshold, double& dx, double& dy,
                          TDragResults& results) {
    // Two opposite corners and the centre: a rectangle at (10, 20) of 100 x 50 searches from (10,
    // 20), (110, 70) and (60, 45). The mask filters targets, not points, so the centre may also
    // snap to an edge.
    const SPoint points[3] = {SPoint(rect.x, rect.y),
                              SPoint(rect.x + rect.width, rect.y + rect.height), rect.getCenter()};
    return snapPoints(mask, points, 3, threshold, dx, dy, results);
}

}  // namespace graphics::components
