// med/timeline_items/slide_item_painting.cpp: rectangle rounding, culling and the frame.
#include "med/timeline_items/slide_item_painting.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "graphics/rect.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/stills/strip_bitmap.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"

namespace med {

// Paints slide items from rectangles rounded to whole pixels, with position and size rounded
// separately. A slide's selection is rounded, culled against the drawing area and then framed with
// resize handles. The slide picture itself comes from a strip that the caller owns and that is
// rebuilt when its size no longer fits.
wxRect roundedItemRect(const CTrackListBoxCommonItem& item,
                       const SDynamicRowListBoxContext& context) {
    const graphics::SRect rect = item.getItemRect(context);
    return wxRect(static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
                  static_cast<int>(std::lround(rect.width)),
                  static_cast<int>(std::lround(rect.height)));
}

bool isInDrawingArea(const wxRect& rect, const SDynamicRowListBoxContext& context) {
    return rectsIntersect(rect, context.area);
}

void paintRoundedSelection(wxDC& dc, const CTrackListBoxCommonItem& item, const wxRect& rect,
                           const SDynamicRowListBoxContext& context, CSkinManager& skin) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(skin.getColour(kSelectionFrameColour), 1, wxPENSTYLE_SOLID));
    dc.DrawRoundedRectangle(rect, 5);
    wxRect handles = rect;
    const double duration = item.getDuration();
    // From 1 up to but not including 1.5 seconds, the handles are laid out on a width of 20; the
    // frame keeps the real width.
    if (duration >= 1 && duration < 1.5)
        handles.width = 20;
    item.paintResizeHandles(dc, handles, 10, context);
}

void paintSlideSelection(wxDC& dc, const CTrackListBoxCommonItem& item,
                         const SDynamicRowListBoxContext& context, CSkinManager& skin) {
    const wxRect rect = roundedItemRect(item, context);
    if (!isInDrawingArea(rect, context) || rect.x > context.area.GetRight() || rect.width < 1)
        return;
    paintRoundedSelection(dc, item, rect, context, skin);
}

// Both pointers are caches the caller keeps between paints. The background outlives a change of
// size, so makeBackground runs when a strip must be built and no background is held. A new
// duration at an unchanged size does not rebuild the strip; the caller has to reset it for that.
void paintSlideStrip(wxDC& dc, const wxRect& rect, double duration,
                     std::unique_ptr<wxBitmap>& strip, std::unique_ptr<wxBitmap>& background,
                     const std::function<std::unique_ptr<wxBitmap>()>& makeBackground) {
    if (strip && strip->GetSize() != rect.GetSize())
        strip.reset();
    if (!strip) {
        if (!background)
            background = makeBackground();
        strip = createStripBitmap(background.get(), rect.width, rect.height, duration);
    }
    dc.DrawBitmap(*strip, rect.x, rect.y, true);
}

}  // namespace med
