// moviedisc/preview/static_image_control.h: an on-screen picture (background bar, separator).
#pragma once

#include "moviedisc_preview_export.h"

#include <memory>

#include "moviedisc/preview/alpha_picture.h"
#include "moviedisc/preview/base_control.h"

namespace moviedisc::wx::preview {

/// A picture, optionally scaled to a draw size; takes no mouse input. Made with
/// peru::newObject; GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CStaticImageControl : public CBaseControl {
public:
    /// ownsPicture: the control deletes picture when it ends; else it stays the caller's.
    CStaticImageControl(const SControlPosition& position, wxBitmap* picture, bool ownsPicture);
    ~CStaticImageControl() override;

    /// Both parts > 0: the picture is drawn at that size.
    void setDrawSize(const wxSize& size);
    wxSize getSize() override;
    void paint(const wxRect& area, wxDC& dc, unsigned char alpha) override;
    bool onMouseMove(const wxRect&, const wxPoint&) override { return false; }

private:
    std::unique_ptr<wxBitmap> m_owned;
    CAlphaPicture m_picture;
    wxSize m_drawSize{-1, -1};
};

}  // namespace moviedisc::wx::preview
