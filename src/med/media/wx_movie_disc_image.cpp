// med/media/wx_movie_disc_image.cpp: BGRX rows into RGB.
#include "med/media/wx_movie_disc_image.h"

#include "quorvane.h"

namespace med {

// Copies an engine picture into a wxImage, dropping each pixel's fourth byte; the picture overload
// delegates here.
CWXMovieDiscImage::CWXMovieDiscImage(const uint8_t* pixels, int width, int height,
                                     int strideBytes)
    : m_image(width, height, true) {
    if (!pixels || !m_image.IsOk())
        return;
    unsigned char* rgb = m_image.GetData();
    for (int y = 0; y < height; ++y) {
        // Rows are found through the stride, which may exceed 4 * width when rows are padded.
        const uint8_t* row = pixels + size_t(y) * size_t(strideBytes);
        for (int x = 0; x < width; ++x, rgb += 3) {
            // Bytes 10, 20, 30, X become RGB 30, 20, 10.
            rgb[0] = row[4 * x + 2];
            rgb[1] = row[4 * x + 1];
            rgb[2] = row[4 * x];
        }
    }
}

CWXMovieDiscImage::CWXMovieDiscImage(const quorvane_picture& picture)
    : CWXMovieDiscImage(picture.pixels, picture.width, picture.height, picture.strideBytes) {}

}  // namespace med
