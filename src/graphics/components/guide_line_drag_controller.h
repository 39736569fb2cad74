// graphics/components/guide_line_drag_controller.h: placing guide lines
// from a ruler: the line under construction follows the pointer, snaps to
// element edges, centres and lines of its kind, and a click adds it, or
// removes the existing line it snapped onto.
#pragma once

#include "graphics/components/drag_controller.h"

namespace graphics::components {

/// See `CDragController` for the life of a drag. Lives while the pointer is
/// over one ruler band; each click is one undo step, after which the
/// controller's own drag infos know the change: a removed line cannot be
/// selected again, and a second click before the pointer moves on adds no
/// second line at the same place. A kind other than 0 or 1 makes no
/// line and snaps to nothing.
class GRAPHICS_COMPONENTS_EXPORT CGuideLineDragController : public CDragController {
public:
    CGuideLineDragController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                             const SMatrix& view, int kind);
    ~CGuideLineDragController() override;

    bool onMove(int x, int y, const SMatrix& view) override;
    peru::P<COperation> finish() override { return nullptr; }
    void begin() override {}
    void cancel() override {}
    void restore() override {}
    void endsOnLeave(bool& out) override { out = true; }
    /// Adds the new line, or removes the selected one; never ends the drag.
    void onClick(peru::P<COperation>& op, int x, int y, bool& end) override;
    wxString getToolTip() override;
    void paint(SPaintContext& context) override;
    int getCursor() override { return wxCURSOR_HAND; }
    bool usesDragImage() override { return false; }
    bool paintsOverView() override { return true; }
    bool showsScrollArrows() override { return false; }
    virtual int getGuideLineKind() const { return m_kind; }

    /// The line being placed; null for an unknown kind.
    peru::P<CGuideLine> getNewLine() const { return m_newLine; }
    /// The existing line a click would remove; null when none.
    peru::P<CGuideLine> getSelectedLine() const { return m_selectedLine; }

private:
    int m_kind;
    peru::P<CGuideLine> m_newLine;
    peru::P<CGuideLine> m_selectedLine;
    TDragResults m_results;
};

}  // namespace graphics::components
