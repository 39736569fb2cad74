// peru/win32/display_information.cpp: a display's record from its output.
#include "peru/win32/display_information.h"

#include "peru/array.h"
#include "peru/win32/display_setting.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CDisplayInformation::CDisplayInformation(const os::SDisplayOutput& output)
    : m_name(fromUTF8Bytes(output.name)) {
    P<CArray> settings = CArray::create();
    // Listed modes carry no position, as a mode list has none.
    for (const os::SDisplayMode& mode : output.modes)
        settings->add(newObject<CDisplaySetting>(mode.width, mode.height, mode.frequency,
                                                 output.bitsPerPixel, 0, 0, output.dpi)
                          .get());
    m_settings = settings;
    m_currentSetting = newObject<CDisplaySetting>(output.current.width, output.current.height,
                                                  output.current.frequency, output.bitsPerPixel,
                                                  output.x, output.y, output.dpi);
}

}  // namespace peru::win32
