/*
 * Turns window measures and view settings into the rectangles, matrix and scroll-bar states of the
 * canvas, with no state kept between calls. The visible rectangle leads to the page rectangle, and
 * the page together with the zoomed view area gives the document-to-window matrix. Scroll states
 * come from the visible document rectangle and the painted extent; a bar movement or a rectangle
 * to reveal is turned back into a new view area, from which the matrix has to be computed again.
 */
#include "graphics/components/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "graphics/matrix_stack.h"

namespace graphics::components {

SRect computeVisibleRect(const SRect& client, bool border, bool rulers, int rulerThickness) {
    SRect r = client;
    if (border)
        r = SRect(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
    if (rulers) {
        // With a border and rulers 20 thick, a 200 x 100 client at the origin shrinks to 198 x 98
        // at (1, 1), then to 177 x 77 at (22, 22).
        const int inset = rulerThickness + 1;
        r = SRect(r.x + inset, r.y + inset, r.width - inset, r.height - inset);
    }
    return r;
}

SRect computePageRect(const SRect& visible, const SRect& fixedPage, int verticalBarWidth,
                      int horizontalBarHeight, const SPageMargins& margins, bool withMargins) {
    // A fixed page is returned untouched: neither bars nor margins are taken off it.
    if (fixedPage.width != 0 && fixedPage.height != 0)
        return fixedPage;
    SRect r = visible;
    r.width -= verticalBarWidth;
    r.height -= horizontalBarHeight;
    if (withMargins)
        r = SRect(r.x + margins.left, r.y + margins.top, r.width - margins.right - margins.left,
                  r.height - margins.top - margins.bottom);
    return r;
}

SRect computeViewArea(const SRect& viewArea, const std::optional<SRect>& contentBox, double zoom,
                      bool zoomed) {
    SRect area;
    // The width alone decides whether a view area is set; its height is not looked at.
    if (viewArea.width > 0.001)
        area = viewArea;
    else if (contentBox)
        area = *contentBox;
    if (zoomed) {
        // The centre is read before resizing so that it stays put: 100 x 80 at the origin with
        // zoom 2 becomes 50 x 40 at (25, 20).
        const SPoint centre = area.getCenter();
        area.setCenterSize(centre, SPoint(area.width / zoom, area.height / zoom));
    }
    return area;
}

double clampZoom(double zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

SMatrix computeViewTransform(const STransformInput& in) {
    SRect p = in.page;
    const SRect& s = in.area;
    if (!in.innerMargins.isZero()) {
        p.x += in.innerMargins.left;
        p.y += in.innerMargins.top;
        p.width -= in.innerMargins.left + in.innerMargins.right;
        p.height -= in.innerMargins.top + in.innerMargins.bottom;
    }
    // The caption only shortens the page at the bottom, while the info line also pushes its top
    // down.
    p.height -= in.captionHeight;
    p.y += in.infoLineHeight;
    p.height -= in.infoLineHeight;

    // The tighter axis sets the scale. A 202 x 102 page and a 50 x 50 area give min(4, 2) = 2,
    // with centring offsets of 51 and 1.
    const double scale = std::min((p.width - 2) / s.width, (p.height - 2) / s.height);
    const double ox = p.width / 2 - s.width * scale / 2;
    const double oy = p.height / 2 - s.height * scale / 2;

    CMatrixStack stack;
    switch (in.alignment) {
    case 0:
        stack.pushTransform(SMatrix::makeTranslation(p.x + ox, p.y + oy));
        break;
    case 1:
    case 2:
        stack.pushTransform(SMatrix::makeTranslation(p.x, p.y));
        break;
    case 3:
        stack.pushTransform(SMatrix::makeTranslation(p.x + p.width - s.width * scale, p.y));
        break;
    case 4:
        stack.pushTransform(SMatrix::makeTranslation(p.x, p.y + oy));
        break;
    default:
        break;
    }
    // The order of pushes matters: a document point is first moved by the area's origin, then
    // scaled, then placed in the page, so the placement stays in window pixels.
    stack.pushTransform(SMatrix::makeScale(scale, scale));
    stack.pushTransform(SMatrix::makeTranslation(-s.x, -s.y));
    return stack.getCurrent();
}

SScrollState computeScrollState(const SRect& v, const SRect& extent, bool invertedVertical) {
    SRect u;
    u.setCorners(std::min(v.x, extent.x), std::min(v.y, extent.y),
                 std::max(v.x + v.width, extent.x + extent.width),
                 std::max(v.y + v.height, extent.y + extent.height));
    SScrollState state;
    state.origin = SPoint(u.x, u.y);
    SScrollBarState& vertical = state.vertical;
    vertical.enabled = std::fabs(v.height - u.height) > 1;
    vertical.position = static_cast<int>(v.y - u.y);
    if (invertedVertical)
        vertical.position =
            static_cast<int>(u.height) - static_cast<int>(v.height) - vertical.position;
    vertical.thumb = static_cast<int>(v.height);
    vertical.range = static_cast<int>(u.height);
    SScrollBarState& horizontal = state.horizontal;
    horizontal.enabled = std::fabs(v.width - u.width) > 1;
    horizontal.position = static_cast<int>(v.x - u.x);
    horizontal.thumb = static_cast<int>(v.width);
    horizontal.range = static_cast<int>(u.width);
    return state;
}

SRect scrollViewArea(const SRect& area, const SRect& v, const SPoint& origin, bool vertical,
                     int position, int thumb, int range, bool invertedVertical) {
    SRect n = v;
    if (!vertical)
        n.x = position + origin.x;
    else if (!invertedVertical)
        n.y = position + origin.y;
    else
        n.y = range - position - thumb + std::trunc(origin.y);
    // Only the shift is applied, so the area keeps its size, and with it the scale.
    SRect moved = area;
    moved.offset(n.x - v.x, n.y - v.y);
    return moved;
}

std::optional<SRect> areaToShow(const SRect& rect, const SRect& v, const SRect& area) {
    if (v.contains(rect.getOrigin()) &&
        v.containsXY(rect.x + rect.width, rect.y + rect.height))
        return std::nullopt;
    SRect a = area;
    if (v.x > rect.x)
        a.x = rect.x;
    // The far edges add just the overshoot: with 0 to 100 visible, a rectangle from 120 to 150
    // moves the area by 50. The size never changes, so a rectangle larger than the visible one
    // cannot fit entirely.
    if (rect.x + rect.width > v.x + v.width)
        a.x += rect.x + rect.width - (v.x + v.width);
    if (v.y > rect.y)
        a.y = rect.y;
    if (rect.y + rect.height > v.y + v.height)
        a.y += rect.y + rect.height - (v.y + v.height);
    return a;
}

}  // namespace graphics::components

namespace graphics::components {

SRect computeCaptionStrip(const SRect& visible, int pointerY) {
    SRect strip(visible.x, visible.y + visible.height - kCaptionHeight + 1, visible.width + 1,
                kCaptionHeight);
    // Tested against the bottom place even while the strip is shown at the top, so moving it does
    // not make it flip back. For a visible height of 200 from y 0 the strip starts at 179, and
    // pointer rows 170 to 210 send it to the top.
    if (pointerY > strip.y - 10 && pointerY < strip.y + kCaptionHeight + 10)
        strip.y = visible.y;
    return strip;
}

}  // namespace graphics::components
