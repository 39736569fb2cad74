// med/timeline_items/slide_item_painting.h: the geometry and frame shared by the slides
// row's items: the rounded item rectangle, its visibility and the rounded
// selection frame with resize handles.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "med_export.h"

class wxDC;

namespace med {

class CSkinManager;
class CTrackListBoxCommonItem;
struct SDynamicRowListBoxContext;

/// The item's rectangle in window pixels, each value rounded.
MED_EXPORT wxRect roundedItemRect(const CTrackListBoxCommonItem& item,
                                  const SDynamicRowListBoxContext& context);

/// Whether `rect` meets the context's drawing area (touching counts).
MED_EXPORT bool isInDrawingArea(const wxRect& rect, const SDynamicRowListBoxContext& context);

/// A rounded frame of radius 5 in skin colour 16 over `rect`, then the
/// item's resize handles of size 10; an item of 1 to 1.5 seconds hands the
/// handles a rectangle 20 pixels wide, as its grips are.
MED_EXPORT void paintRoundedSelection(wxDC& dc, const CTrackListBoxCommonItem& item,
                                      const wxRect& rect, const SDynamicRowListBoxContext& context,
                                      CSkinManager& skin);

/// The rounded selection of blank and credits slides: only over a drawn
/// rectangle at least a pixel wide that does not start right of the area.
MED_EXPORT void paintSlideSelection(wxDC& dc, const CTrackListBoxCommonItem& item,
                                    const SDynamicRowListBoxContext& context, CSkinManager& skin);

/// Draws the cached `strip` at `rect`, remaking it first when missing or of
/// another size: from `background` (made by `makeBackground` when missing)
/// and the duration.
MED_EXPORT void paintSlideStrip(wxDC& dc, const wxRect& rect, double duration,
                                std::unique_ptr<wxBitmap>& strip,
                                std::unique_ptr<wxBitmap>& background,
                                const std::function<std::unique_ptr<wxBitmap>()>& makeBackground);

/// The skin colour of selection frames.
inline constexpr int kSelectionFrameColour = 16;

}  // namespace med
