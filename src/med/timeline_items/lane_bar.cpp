// med/timeline_items/lane_bar.cpp: lane bar geometry, hits and drawing.
#include "med/timeline_items/lane_bar.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "graphics/rect.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "med/stills/duration_label.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// Places, hit-tests and draws the bars that items show in the lanes of a row. laneBarRect is the
// common geometry: both hit functions start from it, so what is clickable follows what it returns.
// Backgrounds go through ninePartImage, which keeps the corners unscaled and stretches the rest,
// either straight to a DC in drawNinePart or into a reusable strip with a label in
// createLaneBarStrip. The selection frame is painted separately, so a strip need not be rebuilt
// when the selection changes.
constexpr int kBarEdge = 8;
constexpr int kNinePartBorder = 8;
constexpr int kSelectionColour = 16;

/// The nine parts of `source` stretched into a new image of `size`.
wxImage ninePartImage(const wxImage& source, const wxSize& size, int border) {
    wxImage target(size.x, size.y);
    target.InitAlpha();
    // Alpha begins at zero so that places no part covers stay transparent.
    std::fill_n(target.GetAlpha(), size_t(size.x) * size_t(size.y), 0);
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    // The middle keeps at least a pixel of the source to stretch.
    const int bx = std::max(0, std::min(border, (std::min(sw, size.x) - 1) / 2));
    // Borders shrink when source or target is too small for them. For a 16-pixel-high target, a
    // source at least as high and a border of 8, by is min(8, 15 / 2) = 7, which leaves 2 rows in
    // the middle. At a size of 1 the border is 0 and the middle part is all there is.
    const int by = std::max(0, std::min(border, (std::min(sh, size.y) - 1) / 2));
    const int sourceX[4] = {0, bx, sw - bx, sw};
    const int sourceY[4] = {0, by, sh - by, sh};
    const int targetX[4] = {0, bx, size.x - bx, size.x};
    const int targetY[4] = {0, by, size.y - by, size.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int w = sourceX[column + 1] - sourceX[column];
            const int h = sourceY[row + 1] - sourceY[row];
            const int tw = targetX[column + 1] - targetX[column];
            const int th = targetY[row + 1] - targetY[row];
            // With a border of 0 the outer parts are empty, and an image cannot be cut or rescaled
            // to an empty size.
            if (w <= 0 || h <= 0 || tw <= 0 || th <= 0)
                continue;
            wxImage part = source.GetSubImage(wxRect(sourceX[column], sourceY[row], w, h));
            // Corners have equal source and target sizes and are pasted as they are; edges stretch
            // along one axis, the middle along both.
            if (w != tw || h != th)
                part.Rescale(tw, th, wxIMAGE_QUALITY_BILINEAR);
            // Gives the part alpha values for Paste to write over the target's zeros; otherwise a
            // picture without alpha could stay invisible.
            if (!part.HasAlpha())
                part.InitAlpha();
            target.Paste(part, targetX[column], targetY[row]);
        }
    }
    return target;
}

}  // namespace

wxRect laneBarRect(const CDynamicRowListBoxRowItem& item, int lane,
                   const SDynamicRowListBoxContext& context) {
    wxRect bar = item.getItemWxRect(context);
    bar.y += lane * kLaneHeight;
    // Widened so that a very short item can still be seen and hit at low zoom.
    bar.width = std::max(bar.width, kLaneBarMinimumWidth);
    bar.height = kLaneHeight;
    return bar;
}

bool laneBarHitTest(const CDynamicRowListBoxRowItem& item, int lane, int x, int y,
                    const SDynamicRowListBoxContext& context) {
    // An item that just touches an end of the visible range still passes, as both comparisons are
    // strict.
    if (!item.isSelectable() || !item.isVisible() || context.visibleFrom > item.getTo() ||
        context.visibleTo < item.getFrom())
        return false;
    const wxRect bar = laneBarRect(item, lane, context);
    // Border pixels do not count: a bar at x 10 with width 3 is hit at 11 and 12.
    return bar.x < x && x < bar.x + bar.width && bar.y < y && y < bar.y + bar.height;
}

// Unlike laneBarHitTest, this looks at geometry alone and does not ask whether the item is
// selectable or visible.
int laneBarHitArea(const CDynamicRowListBoxRowItem& item, int lane, int x, int y,
                   const SDynamicRowListBoxContext& context) {
    wxRect bar = laneBarRect(item, lane, context);
    if (bar.x < 0) {
        bar.width -= context.area.x - bar.x;
        bar.x = 0;
    }
    if (y < bar.y || y > bar.y + bar.height)
        return 0;
    const int right = bar.x + bar.width;
    // The end is tested before the start. On a bar from 100 to 110, x 104 is 6 from the end and
    // gives 1 although the start is nearer; x 101 is 9 from the end and gives -1.
    if (right - x >= 0 && right - x <= kBarEdge)
        return 1;
    if (x - bar.x >= 0 && x - bar.x <= kBarEdge)
        return -1;
    return 0;
}

void drawNinePart(wxDC& dc, const wxBitmap& background, const wxRect& rect, int border) {
    if (!background.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    const wxImage stretched =
        ninePartImage(background.ConvertToImage(), rect.GetSize(), border);
    dc.DrawBitmap(wxBitmap(stretched, 32), rect.x, rect.y, true);
}

std::unique_ptr<wxBitmap> createLaneBarStrip(const wxBitmap& background, const wxSize& size,
                                             double duration, const wxString& text) {
    const wxSize strip(std::max(1, size.x), std::max(1, size.y));
    wxImage image = background.IsOk()
                        ? ninePartImage(background.ConvertToImage(), strip, kNinePartBorder)
                        : wxImage(strip.x, strip.y);
    // True for the blank image used when there is no valid background; it becomes fully
    // transparent. A nine-part image already has alpha and is left alone.
    if (!image.HasAlpha()) {
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), size_t(strip.x) * size_t(strip.y), 0);
    }
    const std::unique_ptr<wxBitmap> label =
        createDurationLabel(duration, text, strip.x - 8, false);
    // A label too wide for a short bar is placed past its end, off the strip.
    const int x = label->GetWidth() > 49 || strip.x >= label->GetWidth() + 8 ? 4 : strip.x;
    // A 40-pixel label needs a strip of at least 48, 4 pixels free on each side; on a strip of 30,
    // x becomes 30 and drawing is skipped. Labels wider than 49 are drawn at 4 regardless.
    if (x < strip.x) {
        // The context must be destroyed before the image is turned into a bitmap, since its
        // drawing is written back to the image at that point; the enclosing block ensures this.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->DrawBitmap(*label, x, (strip.y - label->GetHeight()) / 2, label->GetWidth(),
                       label->GetHeight());
    }
    return std::make_unique<wxBitmap>(image, 32);
}

void paintLaneBarFrame(wxDC& dc, const CDynamicRowListBoxRowItem& item, const wxRect& bar,
                       const SDynamicRowListBoxContext& context, CSkinManager& skin) {
    if (!item.isVisible() || (context.activeItem != &item && !context.isSelected(&item)) ||
        bar.width < 1)
        return;
    dc.SetPen(wxPen(skin.getColour(kSelectionColour), 1, wxPENSTYLE_SOLID));
    // The rounded rectangle would otherwise be filled and cover the bar beneath.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(bar, 1);
}

}  // namespace med
