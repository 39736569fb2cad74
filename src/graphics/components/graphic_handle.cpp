/*
 * Implements the editor's selection handles, which keep their centre in document units and map it
 * through the context's matrix for each paint and hit test. Their drawn size therefore stays the
 * same at every zoom. Resize, move and rotate handles answer a press with a drag controller,
 * whereas the animation handle acts on a click and toggles its element. That handle also places
 * and hides itself in followSelection, which has to be called again when the selection or the zoom
 * changes.
 */
#include "graphics/components/graphic_handle.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/window.h>

#include "graphics/animation/i_animation_element.h"
#include "graphics/components/drag_move_controller.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_rotate_controller.h"
#include "graphics/paint_context.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
/// Half the side of a handle's square.
constexpr int kHandleReach = 4;
/// Half the side of the play button.
constexpr int kPlayReach = 30;

void setHandleTools(wxDC& dc, bool hover) {
    dc.SetBrush(hover ? *wxRED_BRUSH : wxBrush(wxColour(255, 255, 255)));
    dc.SetPen(
        wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION), 1, wxPENSTYLE_SOLID));
}

struct SRoleHint {
    const char* key;
    const char* text;
};

/// Tool tips by role; role 4 (move) has none.
const SRoleHint kRoleHints[9] = {
    {"graphics.CGraphicBase.ResizeTopLeft", "Resize proportional from top left"},
    {"graphics.CGraphicBase.ResizeTopRight", "Resize proportional from top right"},
    {"graphics.CGraphicBase.ResizeBottomRight", "Resize proportional from bottom right"},
    {"graphics.CGraphicBase.ResizeBottomLeft", "Resize proportionally from bottom left"},
    {nullptr, nullptr},
    {"graphics.CGraphicBase.ResizeLeft", "Resize from left"},
    {"graphics.CGraphicBase.ResizeTop", "Resize from top"},
    {"graphics.CGraphicBase.ResizeRight", "Resize from right"},
    {"graphics.CGraphicBase.ResizeBottom", "Resize from bottom"},
};
}  // namespace

CGraphicHandle::CGraphicHandle() {
    // Clearing 0x10 means a search by the enabled bit alone passes over these handles; the mask
    // has to include a bit they carry, such as 0x08.
    setStateFlags((getStateFlags() & ~uint32_t(kControlEnabled)) | kStateFlag8);
}

wxPoint CGraphicHandle::devicePosition(const SPaintContext& context) const {
    const SPoint p = context.matrix.transformPoint(getCenter());
    // Floor, unlike a plain cast, also rounds down left of or above the origin: -0.5 becomes -1,
    // not 0.
    return wxPoint(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

bool CGraphicHandle::hitsSquare(int32_t x, int32_t y, const SPaintContext& context) const {
    const wxPoint p = devicePosition(context);
    // For device position (100, 50) the square starts at (96, 46) and is 8 pixels on each side,
    // whatever the zoom.
    return SRect(p.x - kHandleReach, p.y - kHandleReach, 2 * kHandleReach, 2 * kHandleReach)
        .containsXY(x, y);
}

void CGraphicHandleMoveResize::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    setHandleTools(*context.dc, isHover());
    const SPoint p = context.matrix.transformPoint(getCenter());
    context.dc->DrawRectangle(int(p.x - kHandleReach), int(p.y - kHandleReach), 2 * kHandleReach,
                              2 * kHandleReach);
}

int CGraphicHandleMoveResize::getCursor() const { return cursorOfRole(m_role); }

wxString CGraphicHandleMoveResize::getHintText() const {
    // The range check guards the table index, since setRole accepts any number. Role 4 passes it
    // but has a null key, which must not reach localizeWx.
    if (m_role < 0 || m_role > 8 || !kRoleHints[m_role].key)
        return wxString();
    return wxutil::localizeWx(kRoleHints[m_role].key, kRoleHints[m_role].text);
}

peru::P<CDragController> CGraphicHandleMoveResize::createDragController(CDragInfos* infos,
                                                                        int32_t x, int32_t y,
                                                                        const SMatrix& view) {
    // The move role is tested first because its number, 4, lies inside the range checked for
    // resizing below.
    if (m_role == kRoleMove)
        return peru::newObject<CDragMoveController>(this, infos, x, y, view);
    if (m_role >= kRoleTopLeft && m_role <= kRoleBottom)
        return peru::newObject<CDragResizeController>(this, infos, x, y, view, m_role);
    return nullptr;
}

peru::P<CGraphicElement> CGraphicHandleMoveResize::clone() {
    auto copy = peru::newObject<CGraphicHandleMoveResize>();
    copy->copyFrom(this);
    // The role is set on the copy explicitly, as a new handle starts as the move handle.
    copy->setRole(m_role);
    return copy;
}

void CGraphicHandleRotate::setAnchor(const SPoint& anchor) {
    m_anchor = anchor;
    m_anchorSet = true;
}

void CGraphicHandleRotate::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    wxDC& dc = *context.dc;
    setHandleTools(dc, isHover());
    const SPoint p = context.matrix.transformPoint(getCenter());
    // Until setAnchor has been called there is no point to join, so just the circle is drawn. The
    // line comes first and the filled circle then covers its end.
    if (m_anchorSet) {
        const SPoint a = context.matrix.transformPoint(m_anchor);
        dc.DrawLine(int(a.x), int(a.y), int(p.x), int(p.y));
    }
    dc.DrawCircle(int(p.x), int(p.y), kHandleReach);
}

int CGraphicHandleRotate::getCursor() const { return wxCURSOR_HAND; }

wxString CGraphicHandleRotate::getHintText() const {
    return wxutil::localizeWx("graphics.CGraphicHandleRotate.Rotate", "Rotate");
}

peru::P<CDragController> CGraphicHandleRotate::createDragController(CDragInfos* infos, int32_t x,
                                                                    int32_t y,
                                                                    const SMatrix& view) {
    return peru::newObject<CDragRotateController>(this, infos, x, y, view);
}

peru::P<CGraphicElement> CGraphicHandleRotate::clone() {
    auto copy = peru::newObject<CGraphicHandleRotate>();
    copy->copyFrom(this);
    // Calling setAnchor unconditionally would mark the copy's anchor as set and make it draw a
    // line to a point nobody chose.
    if (m_anchorSet)
        copy->setAnchor(m_anchor);
    return copy;
}

CGraphicHandleAnimation::CGraphicHandleAnimation(animation::IAnimationElement* element)
    : m_element(element) {
    // The base constructor has already set 0x08 and cleared 0x10. This swaps 0x08 for the
    // clickable bit 0x40, so a search with mask 0x40 finds this handle.
    setStateFlags((getStateFlags() & ~uint32_t(kStateFlag8)) | kControlClickable);
}

CGraphicHandleAnimation::~CGraphicHandleAnimation() = default;

wxString CGraphicHandleAnimation::getOverlayName() const {
    if (!m_element)
        return wxString();
    const bool playing = m_element->isAnimationRunning();
    // Two hover states matter here: the element's decides whether the stop picture shows at all,
    // the handle's own picks the variant. A stopped element under an idle pointer gives
    // play_overlay_normal.png; a playing one with the pointer over both gives
    // stop_overlay_hover.png.
    if (playing && !m_element->isHover())
        return wxString();
    const wxString state = isHover() ? "hover" : "normal";
    return (playing ? "stop_overlay_" : "play_overlay_") + state + ".png";
}

void CGraphicHandleAnimation::paint(SPaintContext& context) {
    const wxString name = getOverlayName();
    if (!context.dc || name.empty())
        return;
    const wxBitmap* bitmap = getSkinManager()->getBitmap(name);
    if (!bitmap || !bitmap->IsOk())
        return;
    const wxPoint p = devicePosition(context);
    // Half the bitmap's size is taken off, so a picture of any size stays centred; the hit square
    // does not follow the picture's size.
    context.dc->DrawBitmap(*bitmap, p.x - bitmap->GetWidth() / 2, p.y - bitmap->GetHeight() / 2,
                           true);
}

int CGraphicHandleAnimation::getCursor() const { return wxCURSOR_HAND; }

wxString CGraphicHandleAnimation::getHintText() const {
    if (m_element && m_element->isAnimationRunning())
        return wxutil::localizeWx("graphics.CGraphicHandleAnimation.Stop", "Stop");
    return wxutil::localizeWx("graphics.CGraphicHandleAnimation.Play", "Play");
}

bool CGraphicHandleAnimation::hitTest(int32_t x, int32_t y, const SPaintContext& context) {
    const wxPoint p = devicePosition(context);
    return SRect(p.x - kPlayReach, p.y - kPlayReach, 2 * kPlayReach, 2 * kPlayReach)
        .containsXY(x, y);
}

void CGraphicHandleAnimation::onClick(wxWindow* editor) {
    // The element may be null, in which case the handle paints nothing and a click has no effect.
    if (!isVisible() || !m_element)
        return;
    if (m_element->isAnimationRunning())
        m_element->stopAnimation();
    else
        m_element->startAnimation();
    // The refresh makes the window repaint, so that the picture changes to match the new running
    // state.
    if (editor)
        editor->Refresh();
}

void CGraphicHandleAnimation::followSelection(const SPaintContext& context, CDragInfos* infos) {
    if (!infos)
        return;
    const SRect bounds = infos->getBounds();
    setCenter(bounds.getCenter());
    // The size is compared in device pixels, so zooming out can hide the button over an unchanged
    // selection. Both sides must exceed 60: 61 x 61 shows it, 60 x 200 hides it. The absolute
    // value keeps a mirrored rectangle with a negative width or height from counting as too small.
    const SRect device = context.matrix.transformRect(bounds);
    setVisible(std::fabs(device.width) > 2 * kPlayReach &&
               std::fabs(device.height) > 2 * kPlayReach);
}

peru::P<CGraphicElement> CGraphicHandleAnimation::clone() {
    // The copy refers to the same animation element, so a click on either handle starts or stops
    // the same animation.
    auto copy = peru::newObject<CGraphicHandleAnimation>(m_element.get());
    copy->copyFrom(this);
    return copy;
}

}  // namespace graphics::components
