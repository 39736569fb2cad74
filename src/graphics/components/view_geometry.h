// graphics/components/view_geometry.h: the canvas's coordinate maths as
// pure functions of its settings: visible and page rectangles, the view
// area, the document-to-window matrix, zoom limits, scroll-bar states and
// scrolling. The canvas (view.h) feeds them its window measures.
#pragma once

#include <cstdint>
#include <optional>

#include "graphics/matrix.h"
#include "graphics/rect.h"
#include "graphics_components_export.h"

namespace graphics::components {

constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 3.0;
/// Height of the caption strip in pixels.
constexpr int kCaptionHeight = 22;

/// Left, top, right, bottom, in pixels.
struct SPageMargins {
    int32_t left = 4;
    int32_t top = 4;
    int32_t right = 4;
    int32_t bottom = 4;
};

/// The client rectangle, inset by 1 with a border and by the ruler
/// thickness + 1 on the left and top with rulers.
GRAPHICS_COMPONENTS_EXPORT SRect computeVisibleRect(const SRect& client, bool border,
                                                    bool rulers, int rulerThickness);
/// `fixedPage` when both its extents are non-zero; else the visible
/// rectangle less the shown bars (0: not shown), with the margins taken
/// off when `withMargins`.
GRAPHICS_COMPONENTS_EXPORT SRect computePageRect(const SRect& visible, const SRect& fixedPage,
                                                 int verticalBarWidth, int horizontalBarHeight,
                                                 const SPageMargins& margins, bool withMargins);
/// The area when its width is above 0.001, else the content box (or an
/// empty rectangle without a document); `zoomed` divides its extents by
/// the zoom around its centre.
GRAPHICS_COMPONENTS_EXPORT SRect computeViewArea(const SRect& viewArea,
                                                 const std::optional<SRect>& contentBox,
                                                 double zoom, bool zoomed);
GRAPHICS_COMPONENTS_EXPORT double clampZoom(double zoom);

/// What shapes the document-to-window matrix besides page and area.
struct STransformInput {
    SRect page;  ///< `computePageRect` with margins
    SRect area;  ///< `computeViewArea`, zoomed
    SMargins innerMargins;
    /// Pixels the caption strip and the info line take from the page when
    /// they are not drawn over it.
    int captionHeight = 0;
    int infoLineHeight = 0;
    int alignment = 0;
};

/// One uniform scale fitting the area into the page less 2 pixels, placed
/// by the alignment (0 centred, 1 and 2 top-left, 3 top-right, 4 left and
/// centred vertically, other values at the window origin). An area without
/// extent gives the scale of a zero divisor (infinite); callers avoid it.
GRAPHICS_COMPONENTS_EXPORT SMatrix computeViewTransform(const STransformInput& input);

/// The state of one scroll bar.
struct SScrollBarState {
    bool enabled = false;
    int position = 0;
    int thumb = 0;
    int range = 0;
};

struct SScrollState {
    SPoint origin;  ///< document position of bar position 0
    SScrollBarState horizontal;
    SScrollBarState vertical;
};

/// Bars for the visible document rectangle and the painted extent (their
/// union is the scrollable range). A bar is enabled when the extents differ
/// by more than one unit; `invertedVertical` counts the vertical position
/// from the bottom.
GRAPHICS_COMPONENTS_EXPORT SScrollState computeScrollState(const SRect& visibleDocument,
                                                           const SRect& paintedExtent,
                                                           bool invertedVertical);
/// The view area after a bar moved: `area` shifted as the visible rectangle
/// moves to the thumb position.
GRAPHICS_COMPONENTS_EXPORT SRect scrollViewArea(const SRect& area, const SRect& visibleDocument,
                                                const SPoint& origin, bool vertical,
                                                int position, int thumb, int range,
                                                bool invertedVertical);
/// The view area that brings `rect` into the visible rectangle, or nothing
/// when it is already inside.
GRAPHICS_COMPONENTS_EXPORT std::optional<SRect> areaToShow(const SRect& rect,
                                                           const SRect& visibleDocument,
                                                           const SRect& area);

}  // namespace graphics::components

namespace graphics::components {

/// The caption strip: 22 pixels at the bottom of `visible` (the visible
/// rectangle less the shown bars), or at its top while the pointer's
/// client y lies within 10 pixels of it.
GRAPHICS_COMPONENTS_EXPORT SRect computeCaptionStrip(const SRect& visible, int pointerY);

}  // namespace graphics::components
