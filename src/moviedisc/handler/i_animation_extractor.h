// moviedisc/handler/i_animation_extractor.h: an animation whose pictures can be read as pixels.
#pragma once

#include "moviedisc_handler_export.h"

#include "moviedisc/handler/i_animation.h"

namespace moviedisc {

/// The pixels of an animation's current picture, 32 bits each (B, G, R, X), top line first.
/// Implemented by the binding's picture extractor and by the preview's level meter; same
/// thread rule as IAnimation. Operations in the engine's slot order; the reserved slots are
/// kept for the engine's layout and answer 0.
class MOVIEDISC_HANDLER_EXPORT IAnimationExtractor : public virtual IAnimation {
public:
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getReserved1() = 0;
    virtual int getReserved2() = 0;
    /// Pictures per second as a pair (the level meter answers 1 and 25).
    virtual int getFrameRateNumerator() = 0;
    virtual int getFrameRateDenominator() = 0;
    /// The current picture's pixels and row pitch in bytes, valid until unlockPicture, which
    /// must follow on the same thread. False when there is no picture to give.
    virtual bool lockPicture(void** pixels, int* pitch) = 0;
    virtual void unlockPicture() = 0;
    /// The movie time its timestamps count from.
    virtual double getStartTime() = 0;
    virtual int getReserved3() = 0;
    virtual int getReserved4() = 0;
    virtual int getReserved5() = 0;
    /// Share (0 to 1) of pictures to step over while playing lags.
    virtual void setFrameDropRatio(double ratio) = 0;
    /// 0 width, 1 height, 2 picture count; 0 for other indexes.
    virtual int getInteger(int index) = 0;
};

}  // namespace moviedisc
