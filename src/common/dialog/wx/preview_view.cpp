// common/dialog/wx/preview_view.cpp: the preview pane's painting.
#include "common/dialog/wx/preview_view.h"

#include <algorithm>

#include <wx/dcbuffer.h>

#include "graphics/document_renderer.h"

namespace common::dialog::wx {

namespace {

// Paints a title and, below it, a graphic document shrunk to fit, over a tiled bitmap or a
// chequered ground. The setters store their value and ask for a repaint; onPaint then draws
// background, title and picture in that order. getPictureRect alone decides where the picture
// goes, and an empty rectangle from it means there is none to draw.
constexpr int kMargin = 8;
constexpr int kChequerSide = 8;

}  // namespace

// The picture is centred, so a resize has to repaint the whole window, not just the uncovered
// strip. The paint background style is what wxAutoBufferedPaintDC requires.
CPreviewView::CPreviewView(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_titleColour(140, 140, 140), m_first(255, 255, 255), m_second(235, 235, 235) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPreviewView::onPaint, this);
    Bind(wxEVT_SIZE, &CPreviewView::onSize, this);
}

CPreviewView::~CPreviewView() = default;

void CPreviewView::setTitle(const wxString& title) {
    if (m_title == title)
        return;
    m_title = title;
    Refresh();
}

void CPreviewView::setTitleColour(const wxColour& colour) {
    m_titleColour = colour;
    Refresh();
}

void CPreviewView::setBackgroundColours(const wxColour& first, const wxColour& second) {
    m_first = first;
    m_second = second;
    Refresh();
}

void CPreviewView::setBackgroundBitmap(const wxBitmap& bitmap) {
    m_backgroundBitmap = bitmap;
    Refresh();
}

void CPreviewView::setDocument(const peru::P<graphics::CGraphicDocument>& document) {
    m_document = document;
    m_rendered = wxBitmap();
    Refresh();
}

int CPreviewView::titleHeight() const { return GetCharHeight() + 2 * kMargin; }

wxRect CPreviewView::getPictureRect() const {
    if (!m_document)
        return wxRect();
    const graphics::SRect box = m_document->getContentBox();
    const wxSize client = GetClientSize();
    const int areaWidth = client.x - 2 * kMargin;
    const int areaHeight = client.y - titleHeight() - kMargin;
    if (box.width <= 0 || box.height <= 0 || areaWidth < 1 || areaHeight < 1)
        return wxRect();
    // The 1.0 keeps small pictures from being enlarged. With a client area of 216 by 240 and a
    // character height of 16, the free area is 200 by 200; a box of 400 by 100 gets scale 0.5 and
    // lands at (8, 107) with size 200 by 50.
    const double scale = std::min({1.0, areaWidth / box.width, areaHeight / box.height});
    // A very thin picture would round down to nothing; it keeps at least one pixel a side.
    const int width = std::max(1, int(box.width * scale));
    const int height = std::max(1, int(box.height * scale));
    return wxRect(kMargin + (areaWidth - width) / 2, titleHeight() + (areaHeight - height) / 2,
                  width, height);
}

void CPreviewView::onSize(wxSizeEvent& event) {
    m_rendered = wxBitmap();
    event.Skip();
}

void CPreviewView::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    // Besides validity, both sides must be above zero, since they are the loops' steps and a zero
    // step would never end.
    if (m_backgroundBitmap.IsOk() && m_backgroundBitmap.GetWidth() > 0 &&
        m_backgroundBitmap.GetHeight() > 0) {
        for (int y = 0; y < client.y; y += m_backgroundBitmap.GetHeight()) {
            for (int x = 0; x < client.x; x += m_backgroundBitmap.GetWidth())
                dc.DrawBitmap(m_backgroundBitmap, x, y, true);
        }
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int y = 0; y < client.y; y += kChequerSide) {
            for (int x = 0; x < client.x; x += kChequerSide) {
                // Neighbouring squares alternate: (0, 0) gives 0 and the first colour, (8, 0)
                // gives 1 and the second, (8, 8) gives 2 and the first again.
                const bool first = ((x + y) / kChequerSide) % 2 == 0;
                dc.SetBrush(wxBrush(first ? m_first : m_second));
                dc.DrawRectangle(x, y, kChequerSide, kChequerSide);
            }
        }
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_titleColour);
    dc.DrawText(m_title, kMargin, kMargin);

    const wxRect at = getPictureRect();
    // Also covers a missing document, so the renderer below is not called without one.
    if (at.IsEmpty())
        return;
    if (!m_rendered.IsOk() || m_rendered.GetWidth() != at.width ||
        m_rendered.GetHeight() != at.height) {
        // The renderer keeps a pixel free on each side; ask for two more.
        m_rendered = graphics::renderElementsToBitmap(at.width + 2, at.height + 2, m_document.get(),
                                                      nullptr, true, graphics::SPoint(), 0);
    }
    // One pixel up and left makes up for the free border, so the picture itself starts at the
    // rectangle's corner.
    if (m_rendered.IsOk())
        dc.DrawBitmap(m_rendered, at.x - 1, at.y - 1, true);
}

}  // namespace common::dialog::wx
