// moviedisc/preview/alpha_picture.cpp
#include "moviedisc/preview/alpha_picture.h"

#include <algorithm>

#include <wx/dc.h>

namespace moviedisc::wx::preview {

// Draws a bitmap with capped alpha and caches the work in two stages: the picture converted and
// scaled once, then one bitmap per cap. draw gets its bitmap from limited, which fills both stages
// on demand; setDrawSize empties both when the size changes.
CAlphaPicture::CAlphaPicture(const wxBitmap& picture, bool opaqueWithoutAlpha)
    : m_picture(picture), m_opaqueWithoutAlpha(opaqueWithoutAlpha) {}

void CAlphaPicture::setDrawSize(const wxSize& size) {
    if (size == m_drawSize)
        return;
    m_drawSize = size;
    m_image = wxImage();
    m_byAlpha.clear();
}

wxSize CAlphaPicture::getSize() const {
    if (m_drawSize.x > 0 && m_drawSize.y > 0)
        return m_drawSize;
    return m_picture.IsOk() ? m_picture.GetSize() : wxSize(0, 0);
}

const wxBitmap& CAlphaPicture::limited(unsigned char alpha) {
    auto cached = m_byAlpha.find(alpha);
    if (cached != m_byAlpha.end())
        return cached->second;
    if (!m_image.IsOk()) {
        m_image = m_picture.ConvertToImage();
        if (m_drawSize.x > 0 && m_drawSize.y > 0)
            m_image.Rescale(m_drawSize.x, m_drawSize.y, wxIMAGE_QUALITY_NORMAL);
        if (!m_image.HasAlpha() && m_opaqueWithoutAlpha)
            m_image.InitAlpha();
    }
    // wxImage objects share pixel data when assigned, so without Copy the cap would also lower
    // m_image and spoil later, higher caps.
    wxImage image = m_image.Copy();
    if (image.HasAlpha()) {
        unsigned char* values = image.GetAlpha();
        const size_t count = size_t(image.GetWidth()) * size_t(image.GetHeight());
        // A cap, not a scale: with alpha 128, a value of 255 becomes 128 and 60 stays 60.
        std::transform(values, values + count, values,
                       [alpha](unsigned char a) { return std::min(a, alpha); });
    }
    return m_byAlpha[alpha] = wxBitmap(image, 32);
}

void CAlphaPicture::draw(wxDC& dc, const wxPoint& origin, unsigned char alpha) {
    if (!m_picture.IsOk())
        return;
    dc.DrawBitmap(limited(alpha), origin, true);
}

}  // namespace moviedisc::wx::preview
