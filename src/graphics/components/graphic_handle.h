// graphics/components/graphic_handle.h: the handles the editor shows around
// the selection: eight resize handles and a move handle, the rotate handle
// and the play/stop button of an animation. Each lives in document
// coordinates, hits and paints in device pixels, and starts the drag that
// performs its change.
#pragma once

#include "graphics/components/graphic_control.h"

namespace graphics::animation {
class IAnimationElement;
}

namespace graphics::components {

/// Reference counted; held by the editor's control container. Made with
/// state bit 0x10 cleared and 0x08 set. Main thread only; throws nothing.
class GRAPHICS_COMPONENTS_EXPORT CGraphicHandle : public CGraphicControl {
public:
    CGraphicHandle();
    /// Handles are neither hot spots nor screen buttons.
    int32_t getControlType() const override { return 1; }
    /// Moves the handle along with the selection; nothing here.
    virtual void followSelection(const SPaintContext& context, CDragInfos* infos) {}

protected:
    /// The handle's device position, rounded down.
    wxPoint devicePosition(const SPaintContext& context) const;
    /// The 8 x 8 square around the device position.
    bool hitsSquare(int32_t x, int32_t y, const SPaintContext& context) const;
};

/// A resize handle (roles 0-3 corners, 5-8 edges) or the move handle (4).
class GRAPHICS_COMPONENTS_EXPORT CGraphicHandleMoveResize : public CGraphicHandle {
public:
    void setRole(int32_t role) { m_role = role; }
    int32_t getRole() const { return m_role; }

    /// Red under the pointer, white otherwise.
    void paint(SPaintContext& context) override;
    int getCursor() const override;
    /// What the handle resizes from; empty for the move handle.
    wxString getHintText() const override;
    bool hitTest(int32_t x, int32_t y, const SPaintContext& context) override {
        return hitsSquare(x, y, context);
    }
    /// A move for role 4, a resize for the others; null for unknown roles.
    peru::P<CDragController> createDragController(CDragInfos* infos, int32_t x, int32_t y,
                                                  const SMatrix& view) override;
    peru::P<CGraphicElement> clone() override;

private:
    int32_t m_role = 4;
};

/// The handle that turns the selection; a line joins it to its anchor.
class GRAPHICS_COMPONENTS_EXPORT CGraphicHandleRotate : public CGraphicHandle {
public:
    /// The selection's centre, in document units.
    void setAnchor(const SPoint& anchor);

    void paint(SPaintContext& context) override;
    int getCursor() const override;
    wxString getHintText() const override;
    bool hitTest(int32_t x, int32_t y, const SPaintContext& context) override {
        return hitsSquare(x, y, context);
    }
    peru::P<CDragController> createDragController(CDragInfos* infos, int32_t x, int32_t y,
                                                  const SMatrix& view) override;
    peru::P<CGraphicElement> clone() override;

private:
    SPoint m_anchor;
    bool m_anchorSet = false;
};

/// The play/stop button over a selected animation element; clickable,
/// hidden while the element is shown smaller than the button.
class GRAPHICS_COMPONENTS_EXPORT CGraphicHandleAnimation : public CGraphicHandle {
public:
    explicit CGraphicHandleAnimation(animation::IAnimationElement* element);
    ~CGraphicHandleAnimation() override;

    /// The overlay picture, centred on the handle.
    void paint(SPaintContext& context) override;
    int getCursor() const override;
    /// "Stop" while the element plays, else "Play".
    wxString getHintText() const override;
    /// The 60 x 60 square around the device position.
    bool hitTest(int32_t x, int32_t y, const SPaintContext& context) override;
    /// Starts or stops the element when the handle is shown, then
    /// refreshes the window.
    void onClick(wxWindow* editor) override;
    void followSelection(const SPaintContext& context, CDragInfos* infos) override;
    peru::P<CGraphicElement> clone() override;

    /// The art name `paint` draws; empty when nothing is drawn (a playing
    /// element without the pointer over it).
    wxString getOverlayName() const;

private:
    peru::P<animation::IAnimationElement> m_element;
};

}  // namespace graphics::components
