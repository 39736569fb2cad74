// graphics/components/image_display.h: a window that shows one picture fitted
// into its area, with a background and a thin frame.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// Shows a copy of the bitmap it was given, fitted (aspect kept) into the
/// image size, or into the window when that size is not positive, centred.
/// The picture is fitted again only when the bitmap or the window size
/// changes. A window owned by its parent; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CImageDisplay : public wxWindow {
public:
    explicit CImageDisplay(wxWindow* parent);
    ~CImageDisplay() override;

    /// Takes effect at the next size change or `setBitmap`.
    void setImageSize(const wxSize& size) { m_imageSize = size; }
    void setBackground(const wxColour& colour);
    /// An invalid bitmap leaves the display empty (background and frame).
    void setBitmap(const wxBitmap& bitmap);

    /// The fitted picture; null without one.
    const wxBitmap* getShownBitmapForTesting() const { return m_shown.get(); }

private:
    void rescaleBitmap();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    bool m_centreHorizontally = true;
    bool m_centreVertically = true;
    bool m_drawFrame = true;
    wxSize m_imageSize{-1, -1};
    std::unique_ptr<wxBitmap> m_source;
    std::unique_ptr<wxBitmap> m_shown;
    wxColour m_background;

    wxDECLARE_EVENT_TABLE();
};

/// The largest size of `image`'s aspect ratio that fits into `box`: height
/// limited when box height < box width / aspect; each side rounded half up.
GRAPHICS_COMPONENTS_EXPORT wxSize fitSizeInto(const wxSize& image, const wxSize& box);

}  // namespace graphics::components
