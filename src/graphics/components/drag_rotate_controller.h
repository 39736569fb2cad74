// graphics/components/drag_rotate_controller.h: turning the selection about
// the centre of its bounds by the rotate handle, snapping to 15 (Alt), 45
// (Ctrl) or 90 (Shift) degrees, with a dial of ticks as feedback.
#pragma once

#include "graphics/components/drag_controller.h"

namespace graphics::components {

/// One tick of the rotation dial: a line and, where there is room, its
/// label in whole degrees.
struct SRotationTick {
    SPoint from;
    SPoint to;
    bool labelled = false;
    SPoint labelAt;
    int degrees = 0;
};

/// The four ticks around `angle` (radians) for the snap step (radians) on a
/// dial of radius `radius` (device pixels) about `centre`. Labels only when
/// the radius is above 50 and a label is more than 20 pixels from the
/// previous one.
GRAPHICS_COMPONENTS_EXPORT std::vector<SRotationTick>
rotationTicks(const SPoint& centre, double radius, double angle, double step);

/// See `CDragController` for the life of a drag. The graphic is the rotate
/// handle, which `updateHandles` keeps on the dial.
class GRAPHICS_COMPONENTS_EXPORT CDragRotateController : public CDragController {
public:
    CDragRotateController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                          const SMatrix& view);
    ~CDragRotateController() override;

    bool onMove(int x, int y, const SMatrix& view) override;
    bool updateHandles() override;
    /// A rotation and a move per element; null before the first move.
    peru::P<COperation> finish() override;
    void begin() override;
    void cancel() override;
    void restore() override;
    void paint(SPaintContext& context) override;
    int getCursor() override { return wxCURSOR_HAND; }
    bool usesDragImage() override { return false; }
    /// The three snap hints while no modifier is down.
    wxString getStatusText() override;

    /// Degrees in [0, 360); -1 before the first move.
    double getCurrentAngle() const { return m_currentAngle; }
    /// Degrees; -1 when the last move did not snap.
    double getSnappedAngle() const { return m_snappedAngle; }

private:
    /// The point turned by `degrees` about the centre of the infos' bounds.
    SPoint turned(const SPoint& point, double degrees) const;

    std::vector<double> m_startRotations;
    std::vector<SPoint> m_startCentres;
    double m_startRotation = 0;
    double m_snappedAngle = -1;
    double m_snapStep = -1;
    double m_currentAngle = -1;
    double m_radius = 0;
};

}  // namespace graphics::components
