// moviedisc/kvrstatus/i_yuv420_image.h: a picture in planar YUV 4:2:0.
#pragma once

#include <cstdint>

#include "moviedisc/kvrstatus/i_image.h"

namespace moviedisc::kvrstatus {

/// One byte of Y per pixel, one byte each of U and V per 2 x 2 pixels; width
/// and height are even.
class MOVIEDISC_KVRSTATUS_EXPORT IYUV420Image : public virtual IImage {
public:
    virtual uint8_t* getY() = 0;
    virtual uint8_t* getU() = 0;
    virtual uint8_t* getV() = 0;
    virtual int32_t getYLineDelta() = 0;
    virtual int32_t getULineDelta() = 0;
    virtual int32_t getVLineDelta() = 0;
};

}  // namespace moviedisc::kvrstatus
