/*
 * Implements a push button with a gradient face, an optional label and up to two pictures, laid
 * out in a row (layout 0) or a column (layout 1). Its render method supplies the look that the
 * cached base class stores and fades, so setters that alter the look drop the cache. Measuring and
 * drawing share stackedSize, which keeps the content centred in the size that fitSize chose. A
 * click does not run a command here but is sent to the target window as a button event.
 */
#include "graphics/components/graphic_screen_button.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/window.h>

namespace graphics::components {

namespace {
/// Space between a picture and its neighbour.
constexpr int kGap = 4;

SFill fillOfType(int32_t type) {
    switch (type) {
    case 1:
        return SFill(wxColour(41, 112, 181), wxColour(12, 93, 173), 2);
    case 2:
        return SFill(wxColour(239, 27, 16), wxColour(206, 24, 14), 2);
    case 3:
        return SFill(wxColour(38, 38, 38), wxColour(38, 38, 38), 0);
    default:
        return SFill(wxColour(110, 114, 116), wxColour(65, 68, 71), 2);
    }
}

// The lowest bit is 1 for odd values, so 13 becomes 14 and 12 stays 12.
int roundUpToEven(int value) { return value + (value & 1); }

/// Along the layout's axis: the pictures' extents and their gaps added to
/// the label's; across it: the largest.
wxSize stackedSize(wxSize size, bool hasLabel, const wxBitmap* first, const wxBitmap* second,
                   bool row) {
    // In a row, a 40 x 13 label with one 16 x 16 picture gives 40 + 16 + 4 = 60 by 16. A gap is
    // added only when something already stands before the picture, so a lone picture adds none.
    auto add = [&](const wxBitmap* bitmap, bool gap) {
        if (!bitmap)
            return;
        if (row) {
            size.x += bitmap->GetWidth() + (gap ? kGap : 0);
            size.y = std::max(size.y, bitmap->GetHeight());
        } else {
            size.y += bitmap->GetHeight() + (gap ? kGap : 0);
            size.x = std::max(size.x, bitmap->GetWidth());
        }
    };
    add(first, hasLabel);
    add(second, hasLabel || first);
    return size;
}

wxBitmap greyOf(const wxBitmap& bitmap) {
    return wxBitmap(bitmap.ConvertToImage().ConvertToGreyscale(0.299, 0.587, 0.114));
}
}  // namespace

wxSize screenButtonBestSize(const wxSize& label, bool hasLabel, const wxBitmap* first,
                            const wxBitmap* second, int32_t layout) {
    wxSize size = label;
    // With any other layout the pictures do not count, and render draws just the face.
    if (layout == 0 || layout == 1)
        size = stackedSize(label, hasLabel, first, second, layout == 0);
    // The margins are added after rounding: content of 60 x 16 gives 68 x 20, and content lower
    // than 16 still gets a height of 20.
    return wxSize(roundUpToEven(size.x) + 8, std::max(roundUpToEven(size.y) + 4, 20));
}

CGraphicScreenButton::CGraphicScreenButton(wxWindow* target, int32_t id, int32_t type)
    : m_target(target), m_font(*wxNORMAL_FONT), m_pen(wxColour(160, 160, 160), 1, wxPENSTYLE_SOLID),
      m_textColour(*wxWHITE), m_fill(fillOfType(type)), m_cursor(wxCURSOR_HAND), m_type(type),
      m_hoverFactor(type == 3 ? 1.9 : 1.5) {
    setId(id);
    // The base's operation: a new button has no look to fade from.
    CGraphicScreenControl::setStateFlags(kControlClickable | kControlEnabled | kStateDefault);
    // A size below one pixel makes getCachedLook return null, so the button draws nothing until
    // fitSize or setSize gives it a real size.
    CGraphicScreenControl::setSize(SPoint(-1, -1));
}

CGraphicScreenButton::~CGraphicScreenButton() = default;

peru::P<CGraphicElement> CGraphicScreenButton::clone() {
    auto copy = peru::newObject<CGraphicScreenButton>(m_target, getId(), m_type);
    copy->copyFrom(this);
    // The base class holds a label apart from the drawn m_label, and setLabel of this class
    // changes only the latter, so both are copied.
    copy->CGraphicControl::setLabel(getLabel());
    copy->setToolTip(getHintText());
    copy->setAnchor(getAnchor());
    copy->setFade(isFade());
    copy->setOpacity(getOpacity());
    copy->m_label = m_label;
    if (m_firstBitmap)
        copy->setBitmap(*m_firstBitmap);
    if (m_secondBitmap)
        copy->setSecondBitmap(*m_secondBitmap);
    // These direct assignments do not drop a cache. They rely on setOpacity above having emptied
    // it and on nothing in between rendering the copy.
    copy->m_font = m_font;
    copy->m_pen = m_pen;
    copy->m_textColour = m_textColour;
    copy->m_fill = m_fill;
    copy->m_layout = m_layout;
    return copy;
}

void CGraphicScreenButton::onClick(wxWindow* editor) {
    if (!m_target)
        return;
    // The event carries the button's id for handlers to tell buttons apart, while its event object
    // is the editor window. ProcessEvent is synchronous, so the handlers have finished when it
    // returns.
    wxCommandEvent event(wxEVT_BUTTON, getId());
    event.SetEventObject(editor);
    event.SetExtraLong(wxEVT_LEFT_UP);
    m_target->GetEventHandler()->ProcessEvent(event);
}

wxImage CGraphicScreenButton::toImage(const wxBitmap& rendered) const {
    wxImage image = CGraphicCachedScreenControl::toImage(rendered);
    const int w = image.GetWidth(), h = image.GetHeight();
    // With a side of one pixel the inner neighbour computed below would lie outside the image.
    if (w < 2 || h < 2)
        return image;
    const int corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& corner : corners) {
        const int x = corner[0], y = corner[1];
        const int inX = x == 0 ? 1 : x - 1, inY = y == 0 ? 1 : y - 1;
        // Clears the corner and its neighbour along each edge. In a 10 x 10 image the top right
        // corner clears (9, 0), (8, 0) and (9, 1). SetAlpha needs an alpha channel, which the
        // base's toImage has made sure of.
        image.SetAlpha(x, y, 0);
        image.SetAlpha(inX, y, 0);
        image.SetAlpha(x, inY, 0);
    }
    return image;
}

wxSize CGraphicScreenButton::getBestSize(wxDC& dc) {
    // The font has to be selected before measuring, and render selects the same one, so both get
    // the same label extent.
    dc.SetFont(m_font);
    const wxSize label = m_label.empty() ? wxSize(0, 0) : dc.GetMultiLineTextExtent(m_label);
    return screenButtonBestSize(label, !m_label.empty(), m_firstBitmap.get(), m_secondBitmap.get(),
                                m_layout);
}

SFill CGraphicScreenButton::faceFill() const {
    const uint32_t state = getStateFlags();
    // Being disabled is tested before hover, so a disabled button keeps its grey face under the
    // pointer.
    if (!(state & kControlEnabled))
        return SFill(wxColour(100, 100, 100), wxColour(190, 190, 190), 0);
    if (!(state & kStateHover))
        return m_fill;
    // Works on a copy, so m_fill keeps its colours and the brightening does not build up from one
    // hover to the next.
    SFill bright = m_fill;
    bright.startColour = scaleColour(m_fill.startColour, m_hoverFactor);
    bright.endColour = scaleColour(m_fill.endColour, m_hoverFactor);
    return bright;
}

void CGraphicScreenButton::render(wxDC& dc) {
    const SPoint size = getSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // The face goes first, as the outline, label and pictures are drawn over it.
    paintFill(dc, faceFill(), SRect(0, 0, width, height));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(m_pen);
    if (m_type != 3)
        dc.DrawRoundedRectangle(0, 0, width, height, 3);

    const bool enabled = (getStateFlags() & kControlEnabled) != 0;
    dc.SetFont(m_font);
    dc.SetTextForeground(enabled ? m_textColour : wxColour(200, 200, 200));
    const wxSize label = m_label.empty() ? wxSize(0, 0) : dc.GetMultiLineTextExtent(m_label);
    if (m_layout == 0)
        drawRow(dc, label, enabled);
    else if (m_layout == 1)
        drawColumn(dc, label);
}

void CGraphicScreenButton::drawRow(wxDC& dc, const wxSize& label, bool enabled) {
    const SPoint size = getSize();
    const bool hasLabel = !m_label.empty();
    const int total =
        stackedSize(wxSize(label.x, 0), hasLabel, m_firstBitmap.get(), m_secondBitmap.get(), true)
            .x;
    // In a button 68 wide, a 40 wide label and a 16 wide picture total 60, so x starts at 34 - 30
    // = 4 and the label at 4 + 16 + 4 = 24. The gaps added below must follow the same conditions
    // as in stackedSize, or the row would sit off centre.
    double x = size.x / 2 - total / 2.0;
    auto drawPicture = [&](const wxBitmap& bitmap) {
        const wxBitmap shown = enabled ? bitmap : greyOf(bitmap);
        dc.DrawBitmap(shown, static_cast<int>(x),
                      static_cast<int>(size.y / 2 - bitmap.GetHeight() / 2.0), true);
        x += bitmap.GetWidth();
    };
    if (m_firstBitmap) {
        drawPicture(*m_firstBitmap);
        if (hasLabel)
            x += kGap;
    }
    if (hasLabel)
        dc.DrawText(m_label, static_cast<int>(x), static_cast<int>(size.y / 2 - label.y / 2.0));
    x += label.x;
    if (m_secondBitmap) {
        if (hasLabel || m_firstBitmap)
            x += kGap;
        drawPicture(*m_secondBitmap);
    }
}

void CGraphicScreenButton::drawColumn(wxDC& dc, const wxSize& label) {
    const SPoint size = getSize();
    const bool hasLabel = !m_label.empty();
    const int total =
        stackedSize(wxSize(0, label.y), hasLabel, m_firstBitmap.get(), m_secondBitmap.get(), false)
            .y;
    // Kept as a double and cut to whole pixels at each draw, so halves are not lost along the way.
    // At height 38 with a 16 high picture and a 13 high label, y starts at 2.5; the picture lands
    // at 2 and the label, from 22.5, at 22.
    double y = size.y / 2 - total / 2.0;
    auto drawPicture = [&](const wxBitmap& bitmap) {
        dc.DrawBitmap(bitmap, static_cast<int>(size.x / 2 - bitmap.GetWidth() / 2.0),
                      static_cast<int>(y), true);
        y += bitmap.GetHeight();
    };
    if (m_firstBitmap) {
        drawPicture(*m_firstBitmap);
        if (hasLabel)
            y += kGap;
    }
    // The added 0.5 rounds a half pixel up: a 41 wide label in a 50 wide button starts at 5
    // instead of 4.
    if (hasLabel)
        dc.DrawText(m_label, static_cast<int>(size.x / 2 - label.x / 2.0 + 0.5),
                    static_cast<int>(y));
    y += label.y;
    if (m_secondBitmap) {
        if (hasLabel || m_firstBitmap)
            y += kGap;
        drawPicture(*m_secondBitmap);
    }
}

void CGraphicScreenButton::setLabel(const wxString& label) {
    // Only the look is renewed; the size stays, so a longer label needs another fitSize to get
    // more room.
    m_label = label;
    dropCache();
}

void CGraphicScreenButton::setStyle(int32_t layout) {
    m_layout = layout;
    dropCache();
}

void CGraphicScreenButton::setFill(const SFill& fill) {
    m_fill = fill;
    dropCache();
}

void CGraphicScreenButton::setBitmap(const wxBitmap& bitmap) {
    m_firstBitmap = std::make_unique<wxBitmap>(bitmap);
    dropCache();
}

void CGraphicScreenButton::setSecondBitmap(const wxBitmap& bitmap) {
    m_secondBitmap = std::make_unique<wxBitmap>(bitmap);
    dropCache();
}

void CGraphicScreenButton::setFont(const wxFont& font) {
    m_font = font;
    dropCache();
}

void CGraphicScreenButton::setTextColour(const wxColour& colour) {
    m_textColour = colour;
    dropCache();
}

void CGraphicScreenButton::fitSize(wxWindow* window, double width, double height) {
    wxClientDC dc(window);
    wxSize best = getBestSize(dc);
    // A width or height of zero or less keeps the measured value: fitSize(window, 100, 0) gives a
    // width of 100 and the best height.
    if (width > 0)
        best.x = static_cast<int>(width);
    if (height > 0)
        best.y = static_cast<int>(height);
    setSize(SPoint(best.x, best.y));
}

}  // namespace graphics::components
