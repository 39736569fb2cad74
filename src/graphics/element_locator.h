// graphics/element_locator.h: the nearest neighbour of every element of a
// container to the left, right, above and below; the disc-menu exporter
// turns them into remote-control navigation targets.
#pragma once

#include <map>

#include "graphics/graphic_container.h"
#include "graphics_export.h"

namespace graphics {

/// Computed once at construction; later changes of the container are not
/// seen. Holds the container and every mapped element until destroyed.
class GRAPHICS_EXPORT CGraphicElementRelativeLocator : public peru::CObject {
public:
    explicit CGraphicElementRelativeLocator(CGraphicContainer* container);

    /// Null when no element lies in that direction or the element is not
    /// in the container.
    peru::P<CGraphicElement> getLeft(CGraphicElement* element) const;
    peru::P<CGraphicElement> getRight(CGraphicElement* element) const;
    peru::P<CGraphicElement> getUp(CGraphicElement* element) const;
    peru::P<CGraphicElement> getDown(CGraphicElement* element) const;

private:
    using TNeighbours = std::map<CGraphicElement*, peru::P<CGraphicElement>>;

    void build();
    /// The nearest element whose centre lies strictly within 45 degrees of
    /// the direction (document coordinates, y downwards).
    bool findNearest(CGraphicElement* element, double dx, double dy, TNeighbours& target);
    static peru::P<CGraphicElement> lookUp(const TNeighbours& map, CGraphicElement* element);

    peru::P<CGraphicContainer> m_container;
    std::vector<peru::P<CGraphicElement>> m_keys;  // keeps the map keys alive
    TNeighbours m_leftOf, m_rightOf, m_above, m_below;
};

}  // namespace graphics
