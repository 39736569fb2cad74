// graphics/components/drag_resize_controller.h: scaling the selection as a
// group by one of the eight resize handles: corners keep the aspect ratio
// with the opposite corner fixed, edges change one axis, Ctrl pins the
// start centre; snapped to edges with Alt and to guide lines always.
#pragma once

#include "graphics/components/drag_controller.h"

namespace graphics::components {

/// Handle roles, numbered as the reference points of a rectangle.
enum EHandleRole : int32_t {
    kRoleTopLeft = 0,
    kRoleTopRight = 1,
    kRoleBottomRight = 2,
    kRoleBottomLeft = 3,
    kRoleMove = 4,
    kRoleLeft = 5,
    kRoleTop = 6,
    kRoleRight = 7,
    kRoleBottom = 8,
};

/// The stock cursor of a handle role; -1 for unknown roles.
GRAPHICS_COMPONENTS_EXPORT int cursorOfRole(int32_t role);

/// See `CDragController` for the life of a drag. Every move is computed
/// from the start state. An axis on which the start bounds have no extent
/// is not scaled (its elements keep their sizes), so no division by zero
/// reaches the document.
class GRAPHICS_COMPONENTS_EXPORT CDragResizeController : public CDragController {
public:
    CDragResizeController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                          const SMatrix& view, int32_t role);
    ~CDragResizeController() override;

    /// Applies the box the pointer gives when it is larger than 5 x 5.
    bool onMove(int x, int y, const SMatrix& view) override;
    /// A move and a resize per element; null when no box was applied.
    peru::P<COperation> finish() override;
    void begin() override;
    void cancel() override;
    void restore() override;
    void paint(SPaintContext& context) override;
    int getCursor() override { return cursorOfRole(m_role); }
    bool usesDragImage() override { return false; }
    wxString getStatusText() override;

    int32_t getRole() const { return m_role; }
    const TDragResults& getResults() const { return m_results; }

private:
    int32_t snapMask() const;
    /// The rectangle the pointer gives, before minimum sizes; false when
    /// there is none to apply.
    bool targetRect(const SPoint& p, SRect& rect, SPoint& direction);
    void apply(SRect rect, const SPoint& direction);

    std::vector<SPoint> m_startCentres;
    std::vector<SPoint> m_startTopLefts;
    std::vector<SPoint> m_startSizes;
    std::vector<SPoint> m_finalCentres;
    std::vector<SPoint> m_finalSizes;
    TDragResults m_results;
    int32_t m_role;
    SRect m_startBounds;
};

}  // namespace graphics::components
