// graphics/components/table_ctrl_paint.cpp: the table control's placement of
// the table (a millimetre is a millimetre), its cached checkerboard and
// background document, the current-cell frame, content ids and the label
// strips. GTK 3 has no XOR drawing: the frame and the resize line are drawn
// over the table in two tones and vanish with the next paint, which starts
// again from the cached background.
#include "graphics/components/table_ctrl.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/text_drawing.h"

namespace graphics::components {

namespace {

// Places the table in the window and draws what surrounds and overlays it. updateTransform sets
// the mapping from document to window that the label strips use and that the mouse code relies on,
// so labels and clicks agree. The ground behind the table is kept in m_backgroundBitmap and
// rebuilt when the visible document part or the pixel size changes. The current-cell frame, resize
// line and content ids are drawn afresh in paintDocument and are not part of that bitmap.
constexpr int kTableEditorPaintState = 5;
constexpr int kCheckerSquare = 8;

// Colours alternate by the parity of row plus column: the square at (0, 0) is grey, (8, 0) white
// and (8, 8) grey again. The pen takes the fill colour so that no outline shows, and squares
// reaching past the right or bottom edge are cut off by the bitmap.
void fillChecker(wxDC& dc, int width, int height) {
    const wxColour light(210, 210, 210), other(255, 255, 255);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int y = 0, row = 0; y < height; y += kCheckerSquare, ++row)
        for (int x = 0, column = 0; x < width; x += kCheckerSquare, ++column) {
            const wxColour& colour = (row + column) % 2 == 0 ? light : other;
            dc.SetPen(wxPen(colour));
            dc.SetBrush(wxBrush(colour));
            dc.DrawRectangle(x, y, kCheckerSquare, kCheckerSquare);
        }
}

// Rounds the edges, not the width and height, so that neighbours share an edge without gap or
// overlap. From 0.4 with width 10.3 the edges are 0 and 11, and a neighbour starting at 10.7 also
// begins at 11. Using floor keeps the rounding even for negative positions of scrolled content,
// where a cast would round towards zero.
wxRect toPixels(const SRect& rect) {
    const int left = static_cast<int>(std::floor(rect.x + 0.5));
    const int top = static_cast<int>(std::floor(rect.y + 0.5));
    const int right = static_cast<int>(std::floor(rect.x + rect.width + 0.5));
    const int bottom = static_cast<int>(std::floor(rect.y + rect.height + 0.5));
    return wxRect(left, top, right - left, bottom - top);
}

}  // namespace

// With rulers shown, the area starts two pixels past the strips' sizes, which leaves room for
// their one-pixel offset and border line. A window smaller than the strips gives a zero size, not
// a negative one.
SRect CTableCtrl::getVisibleRect() const {
    const wxSize client = GetClientSize();
    SRect rect(0, 0, client.x, client.y);
    if (areRulersShown()) {
        rect.x = kHeaderWidth + 2;
        rect.y = kHeaderHeight + 2;
        rect.width = std::max(0.0, rect.width - rect.x);
        rect.height = std::max(0.0, rect.height - rect.y);
    }
    return rect;
}

// The innermost matrix applies first: the view area's origin moves to zero, millimetres are scaled
// to pixels, and the result moves to the page's corner. With area.x 10, 4 pixels per millimetre
// and page.x 50, document x 25 becomes (25 - 10) * 4 + 50 = 110.
void CTableCtrl::updateTransform() {
    const SRect page = getPageRect(true);
    const SRect area = getViewArea(false);
    const SMatrix toArea = SMatrix::makeTranslation(-area.x, -area.y);
    const SMatrix scale = SMatrix::makeScale(m_pixelsPerMmX, m_pixelsPerMmY);
    const SMatrix toPage = SMatrix::makeTranslation(page.x, page.y);
    setTransform(SMatrix::multiply(toPage, SMatrix::multiply(scale, toArea)));
}

// Ignores the extent passed in and uses the table's bounds, with the height summed from the
// laid-out rows. Negative heights count as zero, the same rule the row labels follow.
void CTableCtrl::setPaintedExtent(const SRect&) {
    SRect extent = m_table->getBoundingRect();
    double height = 0;
    for (int r = 0; r < getRowCount(); ++r)
        height += std::max(0.0, m_table->getRowAt(r)->getLaidOutHeight());
    extent.height = height;
    CView::setPaintedExtent(extent);
}

void CTableCtrl::fillPaintContext(SPaintContext& context) {
    CView::fillPaintContext(context);
    // Set after the base call, so that the base cannot overwrite it.
    context.paintState = kTableEditorPaintState;
}

void CTableCtrl::paintBackground(SPaintContext& context, int width, int height) {
    const SRect visible = getVisibleDocumentRect();
    // Scrolling or zooming changes the visible document part, which makes the cached picture stale
    // even at the same pixel size.
    if (!visible.isNearlyEqual(m_backgroundViewRect)) {
        m_backgroundBitmap.reset();
        m_backgroundViewRect = visible;
    }
    if (!m_backgroundBitmap || m_backgroundBitmap->GetWidth() != width ||
        m_backgroundBitmap->GetHeight() != height) {
        auto bitmap = std::make_unique<wxBitmap>(width, height);
        {
            // The inner scope ends this DC before the bitmap is stored and drawn, because a bitmap
            // must not be drawn while it is still selected into a memory DC.
            TEffectDC<wxMemoryDC, wxBitmap&> dc(*bitmap);
            fillChecker(dc, width, height);
            if (m_backgroundDocument) {
                SPaintContext background = context.copyWithDC(&dc, this);
                // The rest of the page as it prints, without the table.
                background.paintState = 0;
                // Hidden while the background is painted, or the table would be baked into the
                // cached bitmap and show through behind the live one. It must be made visible
                // again below.
                if (m_editedElement)
                    m_editedElement->setVisible(false);
                if (m_mask)
                    m_backgroundDocument->paintMasked(background, m_mask.get());
                else
                    m_backgroundDocument->paint(background);
                if (m_editedElement)
                    m_editedElement->setVisible(true);
            }
        }
        m_backgroundBitmap = std::move(bitmap);
    }
    context.dc->DrawBitmap(*m_backgroundBitmap, 0, 0, false);
}

void CTableCtrl::paintDocument(SPaintContext& context) {
    CView::paintDocument(context);
    // Drawn after the base has painted the table, so that the frame and the ids lie on top.
    paintCurrentCell(context);
    if (m_showContentIds)
        paintCellContentIds(context);
}

void CTableCtrl::paintCurrentCell(SPaintContext& context) {
    wxDC& dc = *context.dc;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (peru::P<CGraphicTable::CCell> cell = getCurrentCell()) {
        const wxRect frame = toPixels(context.matrix.transformRect(getCellRect(*cell)));
        dc.SetPen(wxPen(*wxBLACK, 2));
        // The black frame lies one pixel outside the white one, so that one of the two stands out
        // on light as well as dark content.
        dc.DrawRectangle(wxRect(frame).Inflate(1));
        dc.SetPen(wxPen(*wxWHITE, 2));
        dc.DrawRectangle(frame);
    }
    // m_resizeX is in window pixels and needs no transform. It is 0 until the first move after the
    // press, so a mere click on a border draws no line.
    if (m_dragState == 1 && m_resizeX > 0) {
        const SRect visible = getVisibleRect();
        const int top = static_cast<int>(visible.y);
        const int bottom = static_cast<int>(visible.y + visible.height);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawLine(m_resizeX + 1, top, m_resizeX + 1, bottom);
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawLine(m_resizeX, top, m_resizeX, bottom);
    }
}

void CTableCtrl::paintCellContentIds(SPaintContext& context) {
    for (int r = 0; r < getRowCount(); ++r)
        for (int c = 0; c < getColumnCount(); ++c) {
            // Hidden columns are passed over here as in the column labels.
            if (!m_table->getColumnAt(c)->isVisible())
                continue;
            peru::P<CGraphicTable::CCell> cell = m_table->getCellAt(c, r);
            if (cell->getContentId().empty())
                continue;
            const wxRect rect = toPixels(context.matrix.transformRect(getCellRect(*cell)));
            drawTextWithFont(*context.dc, cell->getContentId(), false, rect.x, rect.y);
        }
}

void CTableCtrl::paintRulers(SPaintContext& context) { paintHeaderStrips(*context.dc); }

// Fills each strip, clips to the page's span so that labels of scrolled-out rows or columns stay
// off the rest of the strip, draws the labels, and lifts the clipping again. The inner border
// lines come last, over both strips.
void CTableCtrl::paintHeaderStrips(wxDC& dc) {
    const wxSize client = GetClientSize();
    const wxRect left(1, 1, static_cast<int>(kHeaderWidth), client.y - 2);
    const wxRect top(1, 1, client.x - 2, static_cast<int>(kHeaderHeight));
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetFont(
        wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
    dc.SetTextForeground(*wxBLACK);
    updateTransform();
    const SMatrix matrix = getTransform();
    const SRect page = getPageRect(true);
    const SRect bounds = m_table->getBoundingRect();

    // Row labels.
    dc.SetPen(wxPen(face));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(left);
    dc.SetPen(wxPen(shadow));
    dc.SetClippingRegion(left.x, static_cast<int>(page.y), left.width + 1,
                         static_cast<int>(page.height));
    const int tableTop = static_cast<int>(matrix.transformPoint(bounds.getOrigin()).y);
    dc.DrawLine(left.x, tableTop, left.GetRight() + 1, tableTop);
    // The position is summed in document units and rounded only when converted, so rounding errors
    // do not add up. Rows of 10.4 pixels end at 10, 21 and 31, not at 10, 20 and 30.
    double y = bounds.y;
    for (int r = 0; r < getRowCount(); ++r) {
        peru::P<CGraphicTable::CRow> row = m_table->getRowAt(r);
        const double height = std::max(0.0, row->getLaidOutHeight());
        // Only the vertical extent matters here, so the width is zero; the column bands below do
        // the same with the height.
        const wxRect band = toPixels(matrix.transformRect(SRect(bounds.x, y, 0, height)));
        y += height;
        drawTextInRect(dc, wxString::Format("%d", r),
                       wxRect(left.x, band.y, left.width, band.height), wxALIGN_CENTRE);
        if (m_showContentIds && !row->getContentId().empty())
            drawTextWithFont(dc, row->getContentId(), false, left.x + 2, band.y + 2);
        dc.SetPen(wxPen(shadow));
        // GetBottom is the last pixel inside the band, so the line lands on the first pixel after
        // it: a band at 20 of height 10 gets its line at 30.
        dc.DrawLine(left.x, band.GetBottom() + 1, left.GetRight() + 1, band.GetBottom() + 1);
    }
    // Needed before the column strip, since a new clipping region is intersected with the one
    // still set.
    dc.DestroyClippingRegion();

    // Column labels.
    dc.SetPen(wxPen(face));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(top);
    dc.SetClippingRegion(static_cast<int>(page.x) - 2, top.y, static_cast<int>(page.width),
                         top.height + 1);
    dc.SetPen(wxPen(shadow));
    const int tableLeft = static_cast<int>(matrix.transformPoint(bounds.getOrigin()).x);
    dc.DrawLine(tableLeft, top.y, tableLeft, top.GetBottom() + 1);
    double x = bounds.x;
    for (int c = 0; c < getColumnCount(); ++c) {
        peru::P<CGraphicTable::CCol> column = m_table->getColumnAt(c);
        // A hidden column does not advance x, so the next visible one takes its place.
        if (!column->isVisible())
            continue;
        const double width = column->getLaidOutWidth();
        const wxRect band = toPixels(matrix.transformRect(SRect(x, bounds.y, width, 0)));
        x += width;
        drawTextInRect(dc, column->getDisplayText(), wxRect(band.x, top.y, band.width, top.height),
                       wxALIGN_CENTRE);
        if (m_showContentIds && !column->getContentId().empty())
            drawTextWithFont(dc, column->getContentId(), false, band.x + 2, top.y + 2);
        dc.SetPen(wxPen(shadow));
        dc.DrawLine(band.GetRight() + 1, top.y, band.GetRight() + 1, top.GetBottom() + 1);
    }
    dc.DestroyClippingRegion();

    dc.SetPen(wxPen(shadow, 1));
    // Both lines start where the strips meet, one running right under the column labels, the other
    // down beside the row labels.
    dc.DrawLine(left.GetRight() + 1, top.GetBottom() + 1, top.GetRight() + 1, top.GetBottom() + 1);
    dc.DrawLine(left.GetRight() + 1, top.GetBottom() + 1, left.GetRight() + 1,
                left.GetBottom() + 1);
}

}  // namespace graphics::components
