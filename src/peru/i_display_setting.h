// peru/i_display_setting.h: one mode of a display (size, rate, depth, place).
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Immutable; any thread may read it.
class PERU_EXPORT IDisplaySetting : public virtual IBase {
public:
    /// Pixels.
    virtual int32_t getWidth() const = 0;
    virtual int32_t getHeight() const = 0;
    /// Refresh rate in Hz; 0 when unknown.
    virtual int32_t getFrequency() const = 0;
    virtual int32_t getBitsPerPixel() const = 0;
    /// Top-left corner on the desktop (the current setting only; 0 in a
    /// listed mode).
    virtual int32_t getPositionX() const = 0;
    virtual int32_t getPositionY() const = 0;
    /// Dots per inch of the desktop's scaling (96 = 100 %).
    virtual int32_t getLogPixels() const = 0;
};

}  // namespace peru
