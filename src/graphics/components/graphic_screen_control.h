// graphics/components/graphic_screen_control.h: a control placed in window
// pixels relative to the page rectangle, so that it keeps its size and
// place when the document is zoomed.
#pragma once

#include "graphics/components/graphic_control.h"

namespace graphics::components {

/// Anchor bits of `setAnchor`.
enum EScreenAnchor : int32_t {
    kAnchorRight = 0x02,
    kAnchorBottom = 0x08,
    kAnchorCentreX = 0x10,
    kAnchorCentreY = 0x20,
};

/// The centre of the base is an offset in window pixels from the anchor;
/// the size is in window pixels. Reference counted; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CGraphicScreenControl : public CGraphicControl {
public:
    /// The point lies in `getScreenRect`; the zoom does not matter.
    bool hitTest(int32_t x, int32_t y, const SPaintContext& context) override;
    virtual int32_t getAnchor() const { return m_anchor; }
    virtual void setAnchor(int32_t anchor) { m_anchor = anchor; }
    virtual void setFade(bool fade) { m_fade = fade; }
    bool isFade() const { return m_fade; }

    /// The control's rectangle in window pixels, placed on the context's
    /// page rectangle.
    SRect getScreenRect(const SPaintContext& context) const;

private:
    bool m_fade = true;
    int32_t m_anchor = 5;
};

}  // namespace graphics::components
