// quorvane/dvd/dvd_format.cpp: the four DVD picture formats.
#include "platform/moviedisc/core/dvd/dvd_format.h"

namespace quorvane::dvd {

DvdFormat dvdFormat(Norm norm, bool wide) {
    DvdFormat f;
    f.norm = norm;
    f.wide = wide;
    const bool pal = norm == Norm::Pal;
    f.height = pal ? 576 : 480;
    f.rateNum = pal ? 25 : 30000;
    f.rateDen = pal ? 1 : 1001;
    f.maxGop = pal ? 15 : 18;
    // Pixel aspects of 720 pixels across a 4:3 or 16:9 picture.
    f.sarNum = pal ? (wide ? 64 : 16) : (wide ? 32 : 8);
    f.sarDen = pal ? (wide ? 45 : 15) : (wide ? 27 : 9);
    // Even, as the encoder's chroma planes need.
    f.renderWidth = 2 * ((f.width * f.sarNum / f.sarDen + 1) / 2);
    return f;
}

}  // namespace quorvane::dvd
