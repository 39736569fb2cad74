// moviedisc/preview/hover_image_control.h: a picture that cross-fades to its hover picture
// while the pointer is over it.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include "moviedisc/preview/alpha_picture.h"
#include "moviedisc/preview/base_control.h"

namespace moviedisc::wx::preview {

/// Tracks hovering (the fade starts at each change, on peru::getTickCount) and takes no input
/// itself. Made with peru::newObject; GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CHoverImageControl : public CBaseControl {
public:
    /// ownsPictures: the control deletes both pictures when it ends.
    CHoverImageControl(const SControlPosition& position, int fadeMilliseconds, wxBitmap* normal,
                       wxBitmap* hover, bool ownsPictures);
    ~CHoverImageControl() override;

    wxSize getSize() override;
    void paint(const wxRect& area, wxDC& dc, unsigned char alpha) override;
    bool onMouseMove(const wxRect& area, const wxPoint& point) override;
    bool isHovered() const { return m_hovered; }

protected:
    /// Hover tracking; true when the point is inside the control.
    bool trackHover(const wxRect& area, const wxPoint& point);

private:
    std::unique_ptr<wxBitmap> m_ownedNormal, m_ownedHover;
    CAlphaPicture m_normal;
    CAlphaPicture m_hover;        // limited only when it has an alpha channel
    CAlphaPicture m_fadingHover;  // given an opaque alpha channel when it has none
    uint32_t m_fadeMilliseconds;
    std::atomic<bool> m_hovered{false};
    std::atomic<bool> m_fading{false};
    std::atomic<uint32_t> m_fadeStart{0};
};

}  // namespace moviedisc::wx::preview
