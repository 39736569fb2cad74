/*
 * Draws a control from a bitmap that getCachedLook renders on demand and keeps until a change
 * drops it. While a fade controller is held, paint shows its frames instead and returns to the
 * cached look once it is finished. With fading on, a hover or enabled change takes the old look
 * before the new flags are stored and the new look after. Fades advance inside paint, and each
 * frame asks for the redraw that brings the next one.
 */
#include "graphics/components/graphic_cached_screen_control.h"

#include <algorithm>

#include <wx/dc.h>

#include "graphics/components/fade_transition_controller.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"

namespace graphics::components {

namespace {
constexpr uint32_t kLookBits = kStateHover | kControlEnabled;
constexpr int kDisabledOpacity = 150;
/// The extra paint that shows the fade's last frame settled.
constexpr int kAfterFadeDelay = 10;
}  // namespace

CGraphicCachedScreenControl::CGraphicCachedScreenControl() = default;
CGraphicCachedScreenControl::~CGraphicCachedScreenControl() = default;

void CGraphicCachedScreenControl::setCenter(const SPoint& center) {
    CGraphicScreenControl::setCenter(center);
    dropCache();
}

void CGraphicCachedScreenControl::setSize(const SPoint& size) {
    CGraphicScreenControl::setSize(size);
    dropCache();
}

void CGraphicCachedScreenControl::setAnchor(int32_t anchor) {
    CGraphicScreenControl::setAnchor(anchor);
    dropCache();
}

void CGraphicCachedScreenControl::setOpacity(int32_t opacity) {
    m_opacity = opacity;
    dropCache();
}

void CGraphicCachedScreenControl::setStateFlags(uint32_t flags) {
    // The XOR leaves the bits that differ. Going from 0x10 to 0x14 flips 0x04, which is in
    // kLookBits, so it fades; a flip of 0x40 alone redraws without a fade. beginFade has to come
    // before the base call, because with an empty cache it renders the old look from the flags
    // still stored.
    const bool fades = isFade() && ((flags ^ getStateFlags()) & kLookBits);
    if (fades)
        beginFade(nullptr);
    CGraphicScreenControl::setStateFlags(flags);
    dropCache();
    if (fades)
        startFade();
}

const wxBitmap* CGraphicCachedScreenControl::getCachedLook() {
    if (m_cache)
        return m_cache.get();
    const SPoint size = getSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (width < 1 || height < 1)
        return nullptr;
    wxBitmap rendered(width, height, 32);
    rendered.UseAlpha();
    {
        CEffectDC dc(rendered);
        render(dc);
    }
    m_cache = std::make_unique<wxBitmap>(toImage(rendered), 32);
    return m_cache.get();
}

wxImage CGraphicCachedScreenControl::toImage(const wxBitmap& rendered) const {
    wxImage image = rendered.ConvertToImage();
    if (!keepsBitmapAlpha() && image.HasAlpha())
        image.ClearAlpha();
    if (!image.HasAlpha())
        image.InitAlpha();
    // A control that is not enabled ignores m_opacity. With opacity 200, a pixel of alpha 90 stays
    // 90 if keepsBitmapAlpha is true and becomes 200 if it is false.
    const int limit = (getStateFlags() & kControlEnabled) ? m_opacity : kDisabledOpacity;
    const auto cap = static_cast<unsigned char>(std::clamp(limit, 0, 255));
    unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
    for (size_t i = 0; i < count; ++i)
        alpha[i] = keepsBitmapAlpha() ? std::min(alpha[i], cap) : cap;
    return image;
}

void CGraphicCachedScreenControl::beginFade(CTransitionController* controller) {
    m_previousLook.reset();
    if (const wxBitmap* look = getCachedLook())
        m_previousLook = std::make_unique<wxBitmap>(*look);
    // The look is copied first, since getCachedLook returns a pointer into the cache released
    // here.
    dropCache();
    m_fade = controller
                 ? peru::P<CTransitionController>(controller)
                 : peru::P<CTransitionController>(peru::newObject<CFadeTransitionController>());
}

void CGraphicCachedScreenControl::startFade() {
    const wxBitmap* look = getCachedLook();
    if (!m_fade || !m_previousLook || !look) {
        // Nothing to fade from or to: the new look shows at once.
        m_fade = nullptr;
        m_previousLook.reset();
        return;
    }
    // The controller gets bitmaps of its own, so dropping the cache during the fade does not take
    // them away.
    m_fade->start(new wxBitmap(*m_previousLook), new wxBitmap(*look));
    m_previousLook.reset();
}

void CGraphicCachedScreenControl::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    const SRect rect = getScreenRect(context);
    if (m_fade) {
        paintFade(context, rect);
        return;
    }
    if (const wxBitmap* look = getCachedLook())
        context.dc->DrawBitmap(*look, static_cast<int>(rect.x), static_cast<int>(rect.y), true);
}

void CGraphicCachedScreenControl::paintFade(SPaintContext& context, const SRect& rect) {
    wxDC& dc = *context.dc;
    m_fade->step();
    const wxPoint origin = dc.GetDeviceOrigin();
    // The fade paints at (0, 0), so the origin moves to the control's corner for that call and is
    // put back for whatever is painted next.
    dc.SetDeviceOrigin(origin.x + static_cast<int>(rect.x), origin.y + static_cast<int>(rect.y));
    m_fade->paint(dc);
    dc.SetDeviceOrigin(origin.x, origin.y);
    if (m_fade->isFinished()) {
        m_fade = nullptr;
        context.requestRedraw(kAfterFadeDelay);
    } else {
        context.requestRedraw(m_fade->getFrameInterval());
    }
}

}  // namespace graphics::components
