// peru/win32/display_setting.h: one display mode as the platform reports it.
#pragma once

#include "peru/i_display_setting.h"
#include "peru/object.h"

namespace peru::win32 {

/// Immutable record; all fields 0 by default.
class PERU_EXPORT CDisplaySetting : public CObject, public virtual IDisplaySetting {
public:
    CDisplaySetting() = default;
    CDisplaySetting(int32_t width, int32_t height, int32_t frequency, int32_t bitsPerPixel,
                    int32_t positionX, int32_t positionY, int32_t logPixels);

    int32_t getWidth() const override { return m_width; }
    int32_t getHeight() const override { return m_height; }
    int32_t getFrequency() const override { return m_frequency; }
    int32_t getBitsPerPixel() const override { return m_bitsPerPixel; }
    int32_t getPositionX() const override { return m_positionX; }
    int32_t getPositionY() const override { return m_positionY; }
    int32_t getLogPixels() const override { return m_logPixels; }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_frequency = 0;
    int32_t m_bitsPerPixel = 0;
    int32_t m_positionX = 0;
    int32_t m_positionY = 0;
    int32_t m_logPixels = 0;
};

}  // namespace peru::win32
