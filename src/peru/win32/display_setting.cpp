// peru/win32/display_setting.cpp: the display mode record.
#include "peru/win32/display_setting.h"

namespace peru::win32 {

CDisplaySetting::CDisplaySetting(int32_t width, int32_t height, int32_t frequency,
                                 int32_t bitsPerPixel, int32_t positionX, int32_t positionY,
                                 int32_t logPixels)
    : m_width(width), m_height(height), m_frequency(frequency), m_bitsPerPixel(bitsPerPixel),
      m_positionX(positionX), m_positionY(positionY), m_logPixels(logPixels) {}

}  // namespace peru::win32
