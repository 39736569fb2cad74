// graphics/components/drag_infos.h: the context of one drag: the dragged
// elements, the editor's guide lines and documents, and the snapping search
// over the targets they give (element and page edges and centres, guide
// lines).
#pragma once

#include <vector>

#include "graphics/components/drag_info.h"
#include "graphics/graphic_container.h"
#include "graphics/rect.h"

namespace graphics::components {

/// The matches of one search: x-axis matches first, then y-axis ones.
using TDragResults = std::vector<peru::P<CDragResult>>;

/// Reference counted; made fresh by the editor for every drag. The targets
/// are built on the first query after a change and searched per pointer
/// event. Main thread only; throws nothing.
class GRAPHICS_COMPONENTS_EXPORT CDragInfos : public peru::CObject {
public:
    CDragInfos();
    ~CDragInfos() override;

    /// Grows the bounds; the common rotation becomes 0 when the rotations
    /// differ.
    virtual void addElement(CGraphicBase* element);
    virtual void addGuideLine(CGuideLine* guideLine);
    /// By identity; nothing when absent.
    virtual void removeGuideLine(CGuideLine* guideLine);

    void setDocument(CGraphicContainer* document);
    peru::P<CGraphicContainer> getDocument() const { return m_document; }
    /// Its elements serve only as targets; null for none.
    void setSecondaryDocument(CGraphicContainer* document);
    /// False: selected document elements are no targets.
    void setIncludeSelected(bool include);

    SRect getBounds() const { return m_bounds; }
    double getCommonRotation() const { return m_commonRotation; }
    /// The common rotation is no multiple of 90 degrees.
    bool isOffRightAngle() const;
    int getElementCount() const { return static_cast<int>(m_elements.size()); }
    peru::P<CGraphicBase> getElementAt(int index) const { return m_elements.at(size_t(index)); }
    const std::vector<peru::P<CGuideLine>>& getGuideLines() const { return m_guideLines; }

    /// Collects the targets again (done by the queries when needed).
    void buildTargets();
    int getTargetCount();
    peru::P<CDragInfo> getTargetAt(int index);
    /// Some target's type shares a bit with the mask.
    bool hasTargets(int32_t mask);

    /// Moves `point` onto the nearest targets of the mask within `threshold`
    /// on each axis: (dx, dy) the offsets of the last taken target of each
    /// axis (0 without one), `results` the taken targets (ties within 1e-4
    /// all; a nearer one drops the farther). True when any matched.
    bool snapPoint(int32_t mask, const SPoint& point, double threshold, double& dx, double& dy,
                   TDragResults& results);
    /// The same for the rectangle's origin, far corner and centre, in that
    /// order, sharing the best distances.
    bool snapRect(int32_t mask, const SRect& rect, double threshold, double& dx, double& dy,
                  TDragResults& results);

private:
    struct SAxisTarget;
    struct SSearch;
    void addTarget(const SPoint& point, int32_t type, CGraphicBase* element, CGuideLine* guideLine);
    void ensureTargets();
    bool snapPoints(int32_t mask, const SPoint* points, int count, double threshold, double& dx,
                    double& dy, TDragResults& results);
    bool searchAxis(SSearch& search, const std::vector<SAxisTarget>& axis, double p,
                    const SPoint& point);

    std::vector<peru::P<CGraphicBase>> m_elements;
    std::vector<peru::P<CGuideLine>> m_guideLines;
    std::vector<peru::P<CDragInfo>> m_targets;
    /// The targets of each axis ordered by their coordinate, for the search.
    std::vector<SAxisTarget> m_axisX;
    std::vector<SAxisTarget> m_axisY;
    peru::P<CGraphicContainer> m_document;
    double m_commonRotation = 0;
    bool m_targetsValid = false;
    bool m_includeSelected = false;
    SRect m_bounds;
    peru::P<CGraphicContainer> m_secondaryDocument;
};

}  // namespace graphics::components
