// graphics/components/image_display.cpp
#include "graphics/components/image_display.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace graphics::components {

// Keeps two bitmaps: the source as it was given and a copy scaled to the target area. A new bitmap
// or a window resize rebuilds the scaled copy from the source, so quality does not drop over
// repeated resizes. Painting only draws that copy over the background and adds the frame last.
wxBEGIN_EVENT_TABLE(CImageDisplay, wxWindow)
    EVT_PAINT(CImageDisplay::OnPaint)
    EVT_SIZE(CImageDisplay::OnSize)
wxEND_EVENT_TABLE()

CImageDisplay::CImageDisplay(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr) {
    // wxAutoBufferedPaintDC needs this style; OnPaint fills the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_background = GetBackgroundColour();
}

CImageDisplay::~CImageDisplay() = default;

void CImageDisplay::setBackground(const wxColour& colour) {
    m_background = colour;
    Refresh();
}

void CImageDisplay::setBitmap(const wxBitmap& bitmap) {
    m_source.reset();
    m_shown.reset();
    if (bitmap.IsOk()) {
        m_source = std::make_unique<wxBitmap>(bitmap);
        rescaleBitmap();
    }
    Refresh();
}

wxSize fitSizeInto(const wxSize& image, const wxSize& box) {
    // The height must not be zero; rescaleBitmap checks that first. A 200x100 picture has aspect
    // 2: a 300x100 box gives 200x100 (100 < 150), a 100x100 box gives 100x50.
    const double aspect = static_cast<double>(image.x) / image.y;
    if (box.y < box.x / aspect)
        return wxSize(static_cast<int>(aspect * box.y + 0.5), static_cast<int>(box.y + 0.5));
    return wxSize(static_cast<int>(box.x + 0.5), static_cast<int>(box.x / aspect + 0.5));
}

void CImageDisplay::rescaleBitmap() {
    if (!m_source)
        return;
    const wxSize target = m_imageSize.x > 0 && m_imageSize.y > 0 ? m_imageSize : GetSize();
    // Without a usable area or height there is no ratio to fit, so the picture is kept unscaled.
    if (target.x <= 0 || target.y <= 0 || m_source->GetHeight() <= 0) {
        m_shown = std::make_unique<wxBitmap>(*m_source);
        return;
    }
    const wxSize fitted = fitSizeInto(m_source->GetSize(), target);
    wxImage image = m_source->ConvertToImage();
    // A thin picture can round to nothing: 1000x1 in a 100x100 box gives height 0, and Rescale
    // needs positive sides.
    image.Rescale(std::max(1, fitted.x), std::max(1, fitted.y), wxIMAGE_QUALITY_NORMAL);
    m_shown = std::make_unique<wxBitmap>(image);
}

void CImageDisplay::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(m_background, 0));
    dc.SetBrush(wxBrush(m_background));
    dc.DrawRectangle(wxPoint(0, 0), size);
    if (m_shown) {
        // Negative when the picture is wider than the window: 140 in 100 starts at -20, cropping
        // both sides equally.
        const int x = m_centreHorizontally ? (size.x - m_shown->GetWidth()) / 2 : 0;
        const int y = m_centreVertically ? (size.y - m_shown->GetHeight()) / 2 : 0;
        dc.DrawBitmap(*m_shown, x, y, false);
    }
    if (m_drawFrame) {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxPoint(0, 0), size);
    }
}

void CImageDisplay::OnSize(wxSizeEvent& event) {
    rescaleBitmap();
    Refresh();
    event.Skip();
}

}  // namespace graphics::components
