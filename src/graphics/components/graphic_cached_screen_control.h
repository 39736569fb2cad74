// graphics/components/graphic_cached_screen_control.h: a screen control
// whose look is rendered once into a bitmap with alpha and drawn from it,
// cross-fading to its new look when hover or enabled change. The looks
// themselves (screen buttons) are in graphic_screen_button.h.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "graphics/components/graphic_screen_control.h"
#include "graphics/transition_controller.h"

class wxDC;

namespace graphics::components {

/// States: no cache (after construction and every change of look), cached,
/// fading (a fade controller held until the paint that finishes it).
/// Reference counted; main thread only; throws nothing.
class GRAPHICS_COMPONENTS_EXPORT CGraphicCachedScreenControl : public CGraphicScreenControl {
public:
    CGraphicCachedScreenControl();
    ~CGraphicCachedScreenControl() override;

    // Each of these changes the look: the cache is dropped.
    void setCenter(const SPoint& center) override;
    void setSize(const SPoint& size) override;
    void setAnchor(int32_t anchor) override;
    /// A change of hover (0x04) or enabled (0x10) starts a fade when fading
    /// is on.
    void setStateFlags(uint32_t flags) override;
    /// The cached look at the screen rectangle, or the fade's frame; a
    /// finished fade asks for one more paint after 10 ms.
    void paint(SPaintContext& context) override;

    /// Keeps the current look as the fade's start; `controller` null makes
    /// a cross-fade. Replaces a fade already held.
    virtual void beginFade(CTransitionController* controller);
    /// Renders the new look and starts the controller from the kept look.
    virtual void startFade();
    virtual int32_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(int32_t opacity);
    /// True lets each pixel keep a lower alpha of its own.
    virtual bool keepsBitmapAlpha() const { return false; }
    /// The rendered look with its alpha limited to the opacity (150 when
    /// not enabled).
    virtual wxImage toImage(const wxBitmap& rendered) const;
    /// The size the look wants, measured with the DC.
    virtual wxSize getBestSize(wxDC& dc) = 0;
    /// Draws the look into a DC of the control's size, origin at its corner.
    virtual void render(wxDC& dc) = 0;

    /// The rendered look (built when missing); null for a size below one
    /// pixel.
    const wxBitmap* getCachedLook();
    CTransitionController* getFadeController() const { return m_fade.get(); }

protected:
    void dropCache() { m_cache.reset(); }

private:
    void paintFade(SPaintContext& context, const SRect& rect);

    std::unique_ptr<wxBitmap> m_cache;
    std::unique_ptr<wxBitmap> m_previousLook;
    int32_t m_opacity = 200;
    peru::P<CTransitionController> m_fade;
};

}  // namespace graphics::components
