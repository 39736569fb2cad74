#include "graphics/components/graphic_screen_control.h"

#include "graphics/paint_context.h"

namespace graphics::components {

bool CGraphicScreenControl::hitTest(int32_t x, int32_t y, const SPaintContext& context) {
    return getScreenRect(context).containsXY(x, y);
}

SRect CGraphicScreenControl::getScreenRect(const SPaintContext& context) const {
    const SPoint c = getCenter();
    const SPoint size = getSize();
    const SRect& page = context.visibleRect;
    SRect rect(c.x - size.x / 2, c.y - size.y / 2, size.x, size.y);
    rect.x = (m_anchor & kAnchorRight) ? page.x + page.width + rect.x : rect.x + page.x;
    rect.y = (m_anchor & kAnchorBottom) ? page.y + page.height + rect.y : rect.y + page.y;
    if (m_anchor & kAnchorCentreX)
        rect.x = page.getCenter().x - size.x / 2 + c.x;
    if (m_anchor & kAnchorCentreY)
        rect.y = page.getCenter().y - size.y / 2 + c.y;
    return rect;
}

}  // namespace graphics::components
