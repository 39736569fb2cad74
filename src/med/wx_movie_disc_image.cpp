// med/wx_movie_disc_image.cpp: BGRX rows into RGB.
#include "med/wx_movie_disc_image.h"

#include "quorvane.h"

namespace med {

// Copies the picture row by row by its stride, reordering each pixel so that bytes 10 20 30 x
// become 30 20 10; the image starts uncleared because the loops write every pixel.
CWXMovieDiscImage::CWXMovieDiscImage(const quorvane_picture& picture)
    : m_image(picture.width, picture.height, false) {
    unsigned char* rgb = m_image.GetData();
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.pixels + size_t(y) * size_t(picture.strideBytes);
        for (int x = 0; x < picture.width; ++x, rgb += 3) {
            rgb[0] = row[4 * x + 2];
            rgb[1] = row[4 * x + 1];
            rgb[2] = row[4 * x];
        }
    }
}

}  // namespace med
