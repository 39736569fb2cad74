// moviedisc/preview/two_image_volume_control.h: the on-screen volume slider: an active picture
// left of the value, an inactive one right of it.
#pragma once

#include "moviedisc_preview_export.h"

#include "moviedisc/preview/alpha_picture.h"
#include "moviedisc/preview/slider_control.h"

namespace moviedisc::wx::preview {

/// A slider with the data 5 and live drag, as wide as its inactive picture (its track). Keeps
/// copies of both pictures. Made with peru::newObject; GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CTwoImageVolumeControl : public CSliderControl {
public:
    static constexpr int kData = 5;

    CTwoImageVolumeControl(const SControlPosition& position, wxEvtHandler* handler,
                           const wxBitmap& inactive, const wxBitmap& active, int leftInset,
                           int rightInset);

    wxSize getSize() override;
    void paint(const wxRect& area, wxDC& dc, unsigned char alpha) override;
    /// As onMouseDown for an area at (0, 0) of size; true when the dragging flag changed.
    virtual bool pressAt(const wxSize& size, const wxPoint& point);
    /// As onMouseUp for an area at (0, 0) of size; false.
    virtual bool releaseAt(const wxSize& size, const wxPoint& point);

private:
    CAlphaPicture m_inactive;
    CAlphaPicture m_active;
};

}  // namespace moviedisc::wx::preview
