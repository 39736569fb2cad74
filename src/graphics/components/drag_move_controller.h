// graphics/components/drag_move_controller.h: moving the selection with the
// pointer, snapping its box to guide lines always and, while the pointer
// moves slowly, to edges (Alt) or centres (Ctrl, Shift adds element
// centres); recorded as one move step.
#pragma once

#include "graphics/components/drag_controller.h"
#include "graphics/components/operation_geometry.h"

namespace graphics::components {

/// See `CDragController` for the life of a drag.
class GRAPHICS_COMPONENTS_EXPORT CDragMoveController : public CDragController {
public:
    /// Makes the move step over the infos' elements.
    CDragMoveController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                        const SMatrix& view);
    ~CDragMoveController() override;

    bool onMove(int x, int y, const SMatrix& view) override;
    /// The move when it went at least 0.01 units on an axis, else null.
    peru::P<COperation> finish() override;
    void begin() override;
    void cancel() override;
    void restore() override;
    /// Snap lines and the matched elements; with Ctrl the centre targets.
    void paint(SPaintContext& context) override;
    int getCursor() override;
    bool usesDragImage() override { return true; }
    /// Which keys align to what, for the targets there are.
    wxString getStatusText() override;

    const TDragResults& getResults() const { return m_results; }

private:
    void moveElementsTo(const SPoint& offset);
    void paintCentreTargets(SPaintContext& context);

    peru::P<COperationMove> m_move;
    std::vector<SPoint> m_startCentres;
    SRect m_startBounds;
    TDragResults m_results;
    SPoint m_previousPointer;
};

}  // namespace graphics::components
