// moviedisc/preview/alpha_picture.h: a control's picture drawn with its opacity limited, kept
// per limit so that painting a frame converts nothing once a limit has been seen.
#pragma once

#include "moviedisc_preview_export.h"

#include <map>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxDC;

namespace moviedisc::wx::preview {

/// One picture (a copy; bitmaps share their pixels) and its limited forms. GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CAlphaPicture {
public:
    /// opaqueWithoutAlpha: a picture without alpha channel gets an opaque one (and is limited
    /// like the others); otherwise such a picture is drawn as it is.
    CAlphaPicture(const wxBitmap& picture, bool opaqueWithoutAlpha);

    /// Draws the picture at origin with every alpha value at most alpha.
    void draw(wxDC& dc, const wxPoint& origin, unsigned char alpha);
    /// Scales the picture to size before limiting (both parts > 0; else its own size).
    void setDrawSize(const wxSize& size);
    wxSize getSize() const;
    const wxBitmap& getPicture() const { return m_picture; }

private:
    const wxBitmap& limited(unsigned char alpha);

    wxBitmap m_picture;
    wxImage m_image;  // the picture at its draw size, converted once
    bool m_opaqueWithoutAlpha;
    wxSize m_drawSize{-1, -1};
    std::map<unsigned char, wxBitmap> m_byAlpha;
};

}  // namespace moviedisc::wx::preview
