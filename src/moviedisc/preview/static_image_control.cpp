// moviedisc/preview/static_image_control.cpp
#include "moviedisc/preview/static_image_control.h"

namespace moviedisc::wx::preview {

namespace {

/// The picture marked as carrying alpha, so that its image always has an alpha channel.
wxBitmap withAlpha(wxBitmap* picture) {
    if (!picture || !picture->IsOk())
        return wxBitmap();
    wxBitmap copy = *picture;
    copy.UseAlpha();
    return copy;
}

}  // namespace

CStaticImageControl::CStaticImageControl(const SControlPosition& position, wxBitmap* picture,
                                         bool ownsPicture)
    : CBaseControl(position), m_owned(ownsPicture ? picture : nullptr),
      m_picture(withAlpha(picture), true) {}

CStaticImageControl::~CStaticImageControl() = default;

void CStaticImageControl::setDrawSize(const wxSize& size) {
    m_drawSize = size;
    m_picture.setDrawSize(size);
}

wxSize CStaticImageControl::getSize() {
    if (m_drawSize.x >= 0 && m_drawSize.y >= 0)
        return m_drawSize;
    return m_picture.getPicture().IsOk() ? m_picture.getPicture().GetSize() : wxSize(0, 0);
}

void CStaticImageControl::paint(const wxRect& area, wxDC& dc, unsigned char alpha) {
    m_picture.draw(dc, getControlRect(area).GetTopLeft(), alpha);
}

}  // namespace moviedisc::wx::preview
