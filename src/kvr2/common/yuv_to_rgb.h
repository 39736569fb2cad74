// kvr2/common/yuv_to_rgb.h: the conversions of the YUV picture layouts to
// 32-bit RGB (BT.601 studio range), also for callers outside the pictures.
#pragma once

#include <cstdint>

#include "kvr2_export.h"

namespace kvr2::common {

/// Converts three 4:2:0 planes (Y width x height, Cb and Cr each
/// width/2 x height/2, rows packed) into width x height pixels
/// 0xFF000000 | R << 16 | G << 8 | B. False, writing nothing, for a null
/// plane or target, or a width or height that is odd or not positive.
KVR2_EXPORT bool convertYUV420ToRGB(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                    int32_t width, int32_t height, uint32_t* target);

/// The same with chroma samples `chromaStep` bytes apart in their rows (2 for
/// the interleaved Cb Cr plane of NV12).
KVR2_EXPORT bool convertYUV420ToRGBStrided(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                           int32_t chromaStep, int32_t width, int32_t height,
                                           uint32_t* target);

/// Converts packed 4:2:2 (Y0 Cb Y1 Cr per pixel pair) into RGB pixels; the
/// same refusals as above, except that the height may be odd.
KVR2_EXPORT bool convertYUY2ToRGB(const uint8_t* pixels, int32_t width, int32_t height,
                                  uint32_t* target);

}  // namespace kvr2::common
