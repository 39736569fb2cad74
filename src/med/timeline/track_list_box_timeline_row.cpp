// med/timeline/track_list_box_timeline_row.cpp: the time scale's marks and painting.
#include "med/timeline/track_list_box_timeline_row.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/timer.h>

#include "graphics/rect.h"
#include "med/row_list_box/dynamic_row_list_box.h"
#include "med/row_list_box/dynamic_row_list_box_context.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// Draws the time scale row in pixel space from a context transform that maps seconds to x. paint
// culls the row against the area, draws the cached background and base line, then inverts the
// transform to find which seconds are in view. computeTimeScaleMarks turns that range and the zoom
// into marks, and formatTimeScaleLabel writes the text of the labelled ones. The row holds no
// items, so its item queries answer null.
constexpr int kScaleColour = 25;

/// The table's row for multiples of `every`: tick length, from which zoom it
/// ticks, from which zoom it has a label.
struct SMarkRule {
    int every;
    int tick;
    double tickFrom;
    double labelFrom;
};

// Multiples of 600 always tick and carry a label.
constexpr SMarkRule kRules[] = {
    {600, 11, 0.0, 0.0}, {300, 9, 0.0, 0.3}, {60, 7, 0.2, 1.0},   {30, 5, 0.5, 5.0},
    {10, 4, 1.0, 10.0},  {5, 4, 1.0, 20.0},  {1, 3, 10.0, 1e300},
};

}  // namespace

wxString formatTimeScaleLabel(int seconds) {
    const char* sign = seconds < 0 ? "-" : "";
    // Widened before abs, because the magnitude of the lowest int does not fit in an int. The sign
    // is printed apart: -75 gives "-01:15" and 3725 gives "1:02:05".
    const int64_t magnitude = std::abs(int64_t(seconds));
    if (magnitude < 3600)
        return wxString::Format("%s%02d:%02d", sign, int(magnitude / 60), int(magnitude % 60));
    return wxString::Format("%s%d:%02d:%02d", sign, int(magnitude / 3600), int(magnitude / 60 % 60),
                            int(magnitude % 60));
}

std::vector<STimeScaleMark> computeTimeScaleMarks(double start, double span,
                                                  double pixelsPerSecond) {
    std::vector<STimeScaleMark> marks;
    // With start 12.7 and span 20, first is 2 and end is 42, so seconds 2 to 41 are tried. The
    // 10-second margin lets a mark just off an edge still show part of its label.
    const int first = static_cast<int>(std::trunc(start - 10));
    const double end = std::trunc(start) + span + 10;
    for (int second = first; second < end; ++second) {
        // The first rule that divides the second decides alone, so the table must stay ordered
        // from coarse to fine. Second 60 stops at the 60 rule: at 0.5 pixels per second it gets a
        // tick of 7 and no label, at 0.1 it gets neither and is dropped. The last rule, for 1,
        // matches whatever is left; negative multiples also leave remainder 0.
        for (const SMarkRule& rule : kRules) {
            if (second % rule.every != 0)
                continue;
            STimeScaleMark mark{second, pixelsPerSecond >= rule.tickFrom ? rule.tick : 0,
                                pixelsPerSecond >= rule.labelFrom};
            if (mark.tick || mark.label)
                marks.push_back(mark);
            break;
        }
    }
    return marks;
}

CTrackListBoxTimelineRow::CTrackListBoxTimelineRow(CDynamicRowListBox* box, CSkinManager& skin)
    : m_box(box), m_skin(skin) {}

CTrackListBoxTimelineRow::~CTrackListBoxTimelineRow() = default;

peru::P<CDynamicRowListBoxRowItem> CTrackListBoxTimelineRow::getItem(int) const { return nullptr; }

int CTrackListBoxTimelineRow::getHeight() const {
    wxMemoryDC dc;
    // Multiplied before dividing to keep the integer result exact: 144 dots per inch gives 36.
    return dc.GetPPI().x * 24 / 96;
}

void CTrackListBoxTimelineRow::getLineRange(double start, double end, double& lineStart,
                                            double& lineEnd) const {
    lineStart = start;
    lineEnd = end;
}

peru::P<CDynamicRowListBoxRowItem>
CTrackListBoxTimelineRow::itemAt(const SDynamicRowListBoxContext&, int, int, int&, int&,
                                 int&) const {
    return nullptr;
}

void CTrackListBoxTimelineRow::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const int width = m_box ? m_box->GetClientSize().x : context.area.width;
    const int height = getHeight();
    const graphics::SRect mapped =
        context.transform.transformRect(graphics::SRect(0, 0, width, height));
    const int top = static_cast<int>(mapped.y);
    const int rowHeight = static_cast<int>(mapped.height);
    // Rows wholly above or below the area being painted are skipped before any bitmap work.
    if (top + rowHeight < context.area.y || top > context.area.GetBottom())
        return;
    // The scaled picture is kept between paints and made again when the width changes, so the skin
    // image is not converted and rescaled on each repaint.
    if (!m_background || m_background->GetWidth() != width) {
        wxImage picture =
            m_skin.getBitmap("timelinerow_background.png")->getBitmap()->ConvertToImage();
        picture.Rescale(std::max(1, width), std::max(1, rowHeight));
        m_background = std::make_unique<wxBitmap>(picture);
    }
    dc.DrawBitmap(*m_background, 0, top);
    const wxColour colour = m_skin.getColour(kScaleColour);
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetTextForeground(colour);
    const int bottom = top + height - 1;
    dc.DrawLine(0, bottom, width, bottom);

    const double pixelsPerSecond = context.transform.getScaleX();
    // Guards the division by the scale below; the background and base line are already drawn by
    // then.
    if (pixelsPerSecond <= 0)
        return;
    graphics::SMatrix inverse;
    if (!context.transform.invertInto(inverse))
        return;
    // Pixel 0 mapped back through the inverse is the time at the left edge. At 4 pixels per second
    // a width of 800 spans 200 seconds.
    const double start = inverse.transformPoint({0, 0}).x;
    const double span = width / pixelsPerSecond;
    // One font for every repaint: making one asks the toolkit to resolve it.
    static const wxFont* const scaleFont = new wxFont(wxFontInfo(10));
    dc.SetFont(*scaleFont);
    for (const STimeScaleMark& mark : computeTimeScaleMarks(start, span, pixelsPerSecond)) {
        const int x = static_cast<int>(
            std::lround(context.transform.transformPoint({double(mark.second), 0}).x));
        // Ticks rise from the base line: with top 0 and height 24, a tick of 11 runs from y 23 to
        // y 13.
        if (mark.tick)
            dc.DrawLine(x, bottom, x, top + height - mark.tick);
        if (mark.label) {
            const wxString text = formatTimeScaleLabel(mark.second);
            // Half the text width is taken off so the label is centred on its tick.
            dc.DrawText(text, x - dc.GetTextExtent(text).x / 2, top + 4);
        }
    }
}

}  // namespace med
