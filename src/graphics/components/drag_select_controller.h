// graphics/components/drag_select_controller.h: the rubber band that
// selects the elements inside it, keeping the selection the drag began
// with. The selection changes live and is no undo step.
#pragma once

#include "graphics/components/drag_controller.h"

namespace graphics::components {

class IEditor;

/// See `CDragController` for the life of a drag. The editor (the selection
/// owner) is not owned and outlives the controller.
class GRAPHICS_COMPONENTS_EXPORT CDragSelectController : public CDragController {
public:
    CDragSelectController(CGraphicBase* graphic, CDragInfos* infos, int x, int y,
                          const SMatrix& view, IEditor* owner);
    ~CDragSelectController() override;

    /// False without infos or document.
    bool onMove(int x, int y, const SMatrix& view) override;
    peru::P<COperation> finish() override { return nullptr; }
    void begin() override {}
    void cancel() override {}
    void restore() override {}
    /// The band, unless narrower or lower than 6 device pixels.
    void paint(SPaintContext& context) override;
    int getCursor() override;
    bool usesDragImage() override { return false; }

    SRect getSelectionRect() const { return m_rect; }

private:
    SRect m_rect;
    IEditor* m_owner;
    std::vector<peru::P<CGraphicElement>> m_initialSelection;
};

}  // namespace graphics::components
