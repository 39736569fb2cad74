// moviedisc/kvrstatus/i_rgb_image.h: a picture of 32-bit RGB pixels, and the
// query that finds it behind a picture.
#pragma once

#include <cstdint>

#include "moviedisc/kvrstatus/i_image.h"
#include "peru/cast.h"

namespace moviedisc::kvrstatus {

/// Pixels are 32-bit little-endian words, red in bits 16 to 23, green in 8 to
/// 15, blue in 0 to 7 (bytes blue, green, red and one without meaning).
class MOVIEDISC_KVRSTATUS_EXPORT IRGBImage : public virtual IImage {
public:
    /// The first line; null for an empty picture.
    virtual uint8_t* getPixels() = 0;
    /// Bytes from one line to the next; negative for bottom-up pictures.
    virtual int32_t getLineDelta() = 0;
};

/// The RGB interface of a picture: its cast query, a dynamic cast, then the
/// objects it delegates to; null when none answers (or for null).
inline IRGBImage* findRGBImage(IImage* image) { return peru::query<IRGBImage>(image); }

}  // namespace moviedisc::kvrstatus
