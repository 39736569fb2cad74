// graphics/components/drag_info.h: one snap target of a drag and one match
// of the snapping search, with the target type bits. The search itself is
// in drag_infos.h.
#pragma once

#include <cstdint>

#include "graphics/components/guide_line.h"
#include "graphics/graphic_base.h"
#include "graphics/point.h"
#include "graphics_components_export.h"
#include "peru/object.h"

namespace graphics::components {

/// Snap target types: one bit per target, each of the x or the y axis.
enum ESnapTarget : int32_t {
    kSnapElementEdgeX = 0x0001,
    kSnapElementEdgeY = 0x0002,
    kSnapSecondaryCentreX = 0x0010,
    kSnapSecondaryCentreY = 0x0020,
    kSnapSecondaryEdgeX = 0x0040,
    kSnapSecondaryEdgeY = 0x0080,
    kSnapElementCentreX = 0x0100,
    kSnapElementCentreY = 0x0200,
    kSnapPageCentreX = 0x0400,
    kSnapPageCentreY = 0x0800,
    kSnapPageEdgeX = 0x1000,
    kSnapPageEdgeY = 0x2000,
    kSnapGuideLineX = 0x4000,
    kSnapGuideLineY = 0x8000,
};

/// Masks the controllers snap with.
enum ESnapMask : int32_t {
    kSnapMaskEdges = 0x30C3,
    kSnapMaskCentres = 0x0C30,
    kSnapMaskElementCentres = 0x0300,
    kSnapMaskGuideLines = 0xC000,
    kSnapMaskAxisX = 0x5551,
};

/// True for the types of the x axis.
inline bool isSnapAxisX(int32_t type) { return (type & kSnapMaskAxisX) != 0; }

/// Where a snap target comes from: an element or a guide line (either may
/// be null). Reference counted; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CDragSource : public peru::CObject {
public:
    peru::P<CGraphicBase> getElement() const { return m_element; }
    void setElement(CGraphicBase* element) { m_element = element; }
    peru::P<CGuideLine> getGuideLine() const { return m_guideLine; }
    void setGuideLine(CGuideLine* guideLine) { m_guideLine = guideLine; }

private:
    peru::P<CGraphicBase> m_element;
    peru::P<CGuideLine> m_guideLine;
};

/// One snap target.
class GRAPHICS_COMPONENTS_EXPORT CDragInfo : public CDragSource {
public:
    SPoint getPoint() const { return m_point; }
    void setPoint(const SPoint& point) { m_point = point; }
    /// 4 until set, which no mask matches.
    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }

private:
    SPoint m_point;
    int32_t m_type = 4;
};

/// One target the snapping search took.
class GRAPHICS_COMPONENTS_EXPORT CDragResult : public CDragSource {
public:
    SPoint getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(const SPoint& point) { m_targetPoint = point; }
    /// The searched point moved onto the target along the target's axis.
    SPoint getSnappedPoint() const { return m_snappedPoint; }
    void setSnappedPoint(const SPoint& point) { m_snappedPoint = point; }
    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }

    /// For edge targets, a red line from the target to the snapped point.
    void paint(SPaintContext& context);

private:
    SPoint m_targetPoint;
    SPoint m_snappedPoint;
    int32_t m_type = 1;
};

}  // namespace graphics::components
