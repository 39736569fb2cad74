// med/timeline/track_list_box_paint.cpp: what the timeline draws around and over its
// rows: the background, the time markers, the time under the mouse, the info
// bar, the hint text and the bubble that names the item under the mouse; and
// the time labels the time scale shares. Every text picture is made anew on
// each paint; the skin's pictures are the skin manager's.
#include "med/timeline/track_list_box.h"

#include <algorithm>

#include <wx/datetime.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/scrolbar.h>

#include "graphics/element_types.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_element.h"
#include "graphics/text_wrapper.h"
#include "med/timeline/track_list_box_button.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "peru/wxutil/text_bitmaps.h"

namespace med {

namespace {

constexpr int kTimeLabelPoints = 10;
constexpr int kHintTextPoints = 20;
/// The info bar and the bar of snapping keys.
constexpr int kBarHeight = 20;
/// Opacity (of 255) of the info bar and the hint text.
constexpr unsigned char kTranslucent = 150;
/// The resolution the skin's pictures are drawn for.
constexpr int kSkinDotsPerInch = 96;
/// A subtitle this short shows its duration in its bubble.
constexpr double kShortSubtitle = 2.5;

/// Skin colours of the timeline.
enum : int {
    // These values are passed to the skin's getColour as they are, so they must agree with the
    // numbering of the skin's colours and cannot be renumbered here.
    kBackgroundTopColour = 0,
    kBackgroundBottomColour = 1,
    kPlayMarkerColour = 5,
    kEditMarkerColour = 6,
    kBubbleTextColour = 34,
    kBubbleFrameColour = 35,
    kBubbleFillColour = 36,
};

// Changes a copy, so the normal font that the whole program shares keeps its size.
wxFont normalFontAt(int points) {
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(points);
    return font;
}

/// The text of the item's bubble; empty for none.
wxString bubbleText(CDynamicRowListBoxRowItem* item) {
    wxString text;
    if (toTrackListBoxPictureItem(item))
        text = item->getInfoText();
    CTrackListBoxSubtitleItem* subtitle = toTrackListBoxSubtitleItem(item);
    // The count is tested first, so element 0 exists when its type is asked for. A subtitle with
    // several elements, or with one that is not text, gets no bubble.
    if (subtitle && subtitle->getElementCount() == 1 &&
        subtitle->getDocument()->getElement(0)->getType() == graphics::kTypeText) {
        text = item->getInfoText();
        const double duration = item->getTo() - item->getFrom();
        // The limit itself counts as short: a subtitle from 1.0 to 3.5 gets " (2.5s)" after its
        // text, and one that lasts 2.6 seconds gets nothing.
        if (duration <= kShortSubtitle)
            text += wxString::Format(" (%1.1fs)", duration);
    }
    return text;
}

}  // namespace

wxString formatTimeLabel(double time) {
    // Whole milliseconds, the fraction cut off.
    const wxLongLong milliseconds(static_cast<wxLongLong_t>(time * 1000));
    // Without an hours field, the minutes run on past 59: 3725 seconds give "62:05". Because the
    // fraction is cut off and not rounded, 59.999 seconds still give "00:59".
    return wxTimeSpan::Milliseconds(milliseconds).Format("%M:%S");
}

// The font is set before the text is measured, since centring depends on its width, and the old
// font is put back at the end. A label that would begin left of 0 is left out altogether: centred
// at 10 with a width of 30, it would start at -5.
void drawTimeLabel(wxDC& dc, int x, int y, double time, bool centred) {
    const wxFont saved = dc.GetFont();
    dc.SetFont(normalFontAt(kTimeLabelPoints));
    const wxString text = formatTimeLabel(time);
    const int left = centred ? x - dc.GetTextExtent(text).x / 2 : x;
    if (left >= 0)
        dc.DrawText(text, left, y);
    dc.SetFont(saved);
}

wxBitmap CTrackListBox::renderTimeLabel(double t) const {
    return wxutil::renderTextBitmap(normalFontAt(kTimeLabelPoints), *wxWHITE, 255,
                                    formatTimeLabel(t));
}

// Paints from back to front, so the order of the calls decides what covers what. The markers lie
// over the rows, the info bar over the markers, and the bubble comes last so that nothing here
// hides it.
void CTrackListBox::paintContent(wxDC& dc) {
    const wxSize client = GetClientSize();
    dc.GradientFillLinear(wxRect(client), m_skinManager->getColour(kBackgroundTopColour),
                          m_skinManager->getColour(kBackgroundBottomColour), wxSOUTH);
    CDynamicRowListBox::paintContent(dc);
    paintDropMarker(dc);
    paintTimeMarkers(dc);
    paintHoverTime(dc);
    paintInfoBar(dc);
    paintSnapHints(dc);
    m_buttons->paint(dc);
    paintHintText(dc);
    paintBubble(dc);
}

// Draws three markers with rules of their own. One time can give several points, and each of them
// gets its own line, as high as the lines of rows.
void CTrackListBox::paintTimeMarkers(wxDC& dc) {
    const int height = getLinesHeight();
    auto drawMarker = [&](double time, const CSkinManagerBitmap* flag) {
        for (const wxPoint& at : timeToPoints(time)) {
            dc.DrawLine(at.x, at.y + 1, at.x, at.y + height - 1);
            if (flag && flag->getBitmap()->IsOk())
                dc.DrawBitmap(*flag->getBitmap(), at.x + 1, at.y + 2, true);
        }
    };
    // The first marker does not show at time 0.
    if (m_timeMarkers[0] > 0) {
        // Takes the pen already in use and changes just its colour, so width and style carry over.
        // The black pen steps in when the context has no valid pen.
        wxPen pen = dc.GetPen().IsOk() ? dc.GetPen() : *wxBLACK_PEN;
        pen.SetColour(m_skinManager->getColour(kPlayMarkerColour));
        dc.SetPen(pen);
        drawMarker(m_timeMarkers[0], m_playMarkerBitmap.get());
    }
    // Unlike the other two, this marker shows at 0 as well, but it needs content. A negative time
    // hides it.
    if (m_timeMarkers[1] >= 0 && m_hasContent) {
        dc.SetPen(wxPen(m_skinManager->getColour(kEditMarkerColour), 1, wxPENSTYLE_SOLID));
        drawMarker(m_timeMarkers[1], m_editMarkerBitmap.get());
    }
    if (m_timeMarkers[2] > 0) {
        dc.SetPen(*wxRED_PEN);
        for (const wxPoint& at : timeToPoints(m_timeMarkers[2]))
            dc.DrawLine(at.x, at.y, at.x, at.y + height);
    }
}

void CTrackListBox::paintHoverTime(wxDC& dc) {
    // The time shows just while the mouse rests over the time scale of a timeline with content. An
    // active item or a drag suppresses it.
    if (!m_hasContent || !isMouseOverTimeScale() || m_activeItem.item || isDragging() ||
        !m_mouseInside || m_mouse == wxDefaultPosition)
        return;
    const double t = timeAt(m_mouse.x, m_mouse.y);
    const std::vector<wxPoint> points = timeToPoints(t);
    // A mouse position before the start can give a negative time. The label then reads "00:00",
    // while the line is still drawn from the time as measured.
    const wxBitmap label = renderTimeLabel(std::max(t, 0.0));
    const wxSize labelSize = label.GetSize();
    // Leaves room for a margin of 4 pixels on each side of the text.
    const wxSize framed(labelSize.x + 8, labelSize.y + 8);
    // At the resolution the skin was drawn for, the background keeps its own size. At another one
    // it is requested in the size of the framed label, so that the text still fits.
    const bool skinResolution = wxMemoryDC().GetPPI().x == kSkinDotsPerInch;
    const peru::P<CSkinManagerBitmap> background = m_skinManager->getBitmap(
        "timeline_marking_select.png", false, false, skinResolution ? wxDefaultSize : framed);
    const int height = getLinesHeight();
    dc.SetPen(*wxRED_PEN);
    for (const wxPoint& at : points) {
        dc.DrawLine(at.x, at.y, at.x, at.y + height - 1);
        const int width = background->getBitmap()->GetWidth();
        // Decided anew for each line. With a background 50 pixels wide, a line at 60 has its label
        // on the left, from 10 to 60. A line at 52 would leave just 2 pixels, so its label flips.
        if (at.x - width >= 3) {
            dc.DrawBitmap(*background->getBitmap(), at.x - width, at.y + 3, true);
            dc.DrawBitmap(label, at.x - width + 4, at.y + 3, true);
        } else {
            // Too near the left edge: the label flips to the right of the line.
            const peru::P<CSkinManagerBitmap> mirrored =
                m_skinManager->getBitmap("timeline_marking_select.png", false, true, framed);
            dc.DrawBitmap(*mirrored->getBitmap(), at.x, at.y + 3, true);
            dc.DrawBitmap(label, at.x + 2, at.y + 3, true);
        }
    }
}

// Draws the bar opaque in memory and then gives every pixel the same opacity, so the text lets the
// background through as much as the fill does.
wxBitmap CTrackListBox::renderTranslucentBar(int width, const wxColour& fill,
                                             const std::function<void(wxDC&)>& draw) {
    // A window can have no width at all, and a bitmap needs at least one pixel.
    width = std::max(width, 1);
    wxBitmap bar(width, kBarHeight, 24);
    {
        // The inner block ends the memory context before the bitmap is converted, because the
        // bitmap must not be selected into a context while it is read.
        wxMemoryDC dc(bar);
        dc.SetBackground(wxBrush(fill, wxBRUSHSTYLE_SOLID));
        dc.Clear();
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxTRANSPARENT);
        draw(dc);
    }
    wxImage image = bar.ConvertToImage();
    // Called without data, this adds an alpha channel of one byte per pixel. The fill below must
    // cover exactly that many bytes: a bar 800 wide and 20 high has 16000.
    image.SetAlpha();
    std::fill_n(image.GetAlpha(), width * kBarHeight, kTranslucent);
    return wxBitmap(image);
}

void CTrackListBox::paintInfoBar(wxDC& dc) {
    if (m_infoBarText.empty())
        return;
    const wxSize client = GetClientSize();
    const wxBitmap bar = renderTranslucentBar(client.x, m_infoBarColour, [this](wxDC& barDc) {
        // Centres the text in the height of the bar: text 14 pixels high starts at (20 - 14) / 2 =
        // 3.
        barDc.DrawText(m_infoBarText, 4, (kBarHeight - barDc.GetTextExtent(m_infoBarText).y) / 2);
    });
    // The scroll bar's height is taken off as well, so the bar sits just above it.
    dc.DrawBitmap(bar, 0, client.y - kBarHeight - bottomScrollBarHeight(), true);
}

void CTrackListBox::paintHintText(wxDC& dc) {
    if (m_hintText.empty())
        return;
    const wxSize client = GetClientSize();
    const wxFont font = normalFontAt(kHintTextPoints);
    graphics::CTextWrapper wrapper(font);
    // Wraps at 8 pixels less than the window, so the centred text keeps about 4 pixels free on
    // each side.
    const wxString wrapped = wrapper.wrap(m_hintText, client.x - 8);
    const wxBitmap text = wxutil::renderTextBitmap(font, *wxWHITE, kTranslucent, wrapped);
    if (text.IsOk())
        dc.DrawBitmap(text, (client.x - text.GetWidth()) / 2, (client.y - text.GetHeight()) / 2,
                      true);
}

// Shows the bubble near the mouse and pushes it back inside the window where it would stick out.
// No active item, or one without bubble text, means no bubble.
void CTrackListBox::paintBubble(wxDC& dc) {
    CDynamicRowListBoxRowItem* item = m_activeItem.item.get();
    if (!item)
        return;
    const wxString text = bubbleText(item);
    if (text.empty())
        return;
    const wxBitmap picture = wxutil::renderTextBitmap(
        *wxNORMAL_FONT, m_skinManager->getColour(kBubbleTextColour), 255, text);
    if (!picture.IsOk())
        return;
    const wxSize size = picture.GetSize();
    const wxSize client = GetClientSize();
    // In wrap mode the scroll bar takes room at the right edge, otherwise at the bottom. Just the
    // edge concerned gets an allowance, with 5 pixels to spare.
    const int rightAllowance = isWrapMode() && getScrollBar() ? getScrollBar()->GetSize().x + 5 : 0;
    const int bottomAllowance = isWrapMode() ? 0 : bottomScrollBarHeight() + 5;
    wxPoint corner(m_mouse.x + 15, m_mouse.y + 20);
    // The 10 is what the frame adds to the text's width. In a window 400 wide without an
    // allowance, text 100 wide and the mouse at 300 give a corner at 315. As 100 + 315 + 10 is
    // more than 400, the corner moves to 290 and the frame ends exactly at 400.
    if (client.x - rightAllowance < size.x + corner.x + 10)
        corner.x = client.x - rightAllowance - size.x - 10;
    if (client.y - bottomAllowance < size.y + corner.y + 10)
        corner.y = client.y - bottomAllowance - size.y - 10;
    dc.SetPen(wxPen(m_skinManager->getColour(kBubbleFrameColour), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(m_skinManager->getColour(kBubbleFillColour), wxBRUSHSTYLE_SOLID));
    // The frame is 10 wider and 8 higher than the text, which sits 4 to the right and 3 below its
    // corner. The limits above reckon with these sizes and must change along with them.
    dc.DrawRoundedRectangle(corner.x, corner.y, size.x + 10, size.y + 8, 1);
    dc.DrawBitmap(picture, corner.x + 4, corner.y + 3, true);
}

}  // namespace med
