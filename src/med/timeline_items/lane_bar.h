// med/timeline_items/lane_bar.h: the 16-pixel bars that music effects, recordings and
// subtitles draw in the lanes of their rows: geometry, hit rules, the strip
// with its nine-part tinted background and label, and the thin frame.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "med_export.h"

class wxDC;

namespace med {

class CDynamicRowListBoxRowItem;
class CSkinManager;
struct SDynamicRowListBoxContext;

inline constexpr int kLaneHeight = 16;
inline constexpr int kLaneBarMinimumWidth = 3;

/// The item's bar: its row rectangle moved down `lane` lanes, 16 pixels
/// high and at least 3 wide.
MED_EXPORT wxRect laneBarRect(const CDynamicRowListBoxRowItem& item, int lane,
                              const SDynamicRowListBoxContext& context);

/// Selectable, visible, within the visible time range and strictly inside the bar.
MED_EXPORT bool laneBarHitTest(const CDynamicRowListBoxRowItem& item, int lane, int x, int y,
                               const SDynamicRowListBoxContext& context);

/// 1 within 8 pixels of the bar's end (which wins on narrow bars), -1 within
/// 8 of its start, 0 elsewhere or off the bar's height.
MED_EXPORT int laneBarHitArea(const CDynamicRowListBoxRowItem& item, int lane, int x, int y,
                              const SDynamicRowListBoxContext& context);

/// A new strip of `size`: `background` as a nine-part picture with 8-pixel
/// borders composited over transparency, and the plain duration label of
/// `text` at x = 4, vertically centred, when it fits. Main thread.
MED_EXPORT std::unique_ptr<wxBitmap> createLaneBarStrip(const wxBitmap& background,
                                                        const wxSize& size, double duration,
                                                        const wxString& text);

/// `background` stretched over `rect` as a nine-part picture with `border`
/// pixels kept at each side, drawn with its alpha. Main thread.
MED_EXPORT void drawNinePart(wxDC& dc, const wxBitmap& background, const wxRect& rect,
                             int border);

/// The thin rounded frame (radius 1, skin colour 16) over the bar when the
/// item is active or selected and the bar at least a pixel wide.
MED_EXPORT void paintLaneBarFrame(wxDC& dc, const CDynamicRowListBoxRowItem& item,
                                  const wxRect& bar, const SDynamicRowListBoxContext& context,
                                  CSkinManager& skin);

}  // namespace med
