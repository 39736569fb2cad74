// med/media/wx_movie_disc_image.h: a picture the movie engine made (a thumbnail), kept as a
// toolkit image so that any thread may build it; windows turn it into a bitmap.
#pragma once

#include <cstdint>

#include <wx/image.h>

#include "med_export.h"

struct quorvane_picture;

namespace med {

/// A copy of an engine picture at its own size. A plain value owned by its holder
/// (the media information); any thread.
class MED_EXPORT CWXMovieDiscImage {
public:
    /// Copies `height` top-down rows of `width` BGRX pixels, `strideBytes` apart; null
    /// `pixels` give a black picture of that size.
    CWXMovieDiscImage(const uint8_t* pixels, int width, int height, int strideBytes);
    explicit CWXMovieDiscImage(const quorvane_picture& picture);

    const wxImage& getImage() const { return m_image; }
    int getWidth() const { return m_image.GetWidth(); }
    int getHeight() const { return m_image.GetHeight(); }

private:
    wxImage m_image;
};

}  // namespace med
