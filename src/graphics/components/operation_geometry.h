// graphics/components/operation_geometry.h: element operations that move,
// resize, rotate and mirror their elements.
#pragma once

#include "graphics/components/operation_element.h"
#include "graphics/point.h"

namespace graphics::components {

/// Moves every centre by the delta; nothing to move is no step.
class GRAPHICS_COMPONENTS_EXPORT COperationMove : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    void setDelta(const SPoint& delta) { m_delta = delta; }
    SPoint getDelta() const { return m_delta; }

protected:
    SPoint m_delta;
};

/// Grows every size by the delta: mode 0 the size, 1 the rotated size, other
/// modes nothing. An axis whose result would not be positive keeps its
/// extent, so a zero box never reaches a document.
class GRAPHICS_COMPONENTS_EXPORT COperationResize : public COperationMove {
public:
    COperationResize(CGraphicContainer* container, const wxString& name, int32_t mode)
        : COperationMove(container, name), m_mode(mode) {}
    bool doOperation() override;
    void undoOperation() override;

private:
    void resizeBy(double sign);
    int32_t m_mode;
    /// The sizes before the last do, for an exact undo of clamped axes.
    std::vector<SPoint> m_saved;
};

/// Turns every element by the angle (degrees).
class GRAPHICS_COMPONENTS_EXPORT COperationRotate : public COperationElement {
public:
    COperationRotate(CGraphicContainer* container, const wxString& name, double angle)
        : COperationElement(container, name), m_angle(angle) {}
    bool doOperation() override;
    void undoOperation() override;

private:
    double m_angle;
};

/// Sets or clears the mirror flag of the axes given; others stay.
class GRAPHICS_COMPONENTS_EXPORT COperationMirror : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    /// `axis` 0 or 1.
    void setAxis(int axis, bool on);

private:
    void apply(bool undo);
    int32_t m_axes[2] = {-1, -1};
};

}  // namespace graphics::components
