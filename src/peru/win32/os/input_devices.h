// peru/win32/os/input_devices.h: what the kernel's input devices can do, read
// from their capability files in sysfs.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// True when some input device is a touch screen (see `isTouchScreen`).
PERU_EXPORT bool hasTouchScreen();

/// Whether a device with these sysfs texts is a touch screen: its
/// "properties" mask has INPUT_PROP_DIRECT (the pointer is where the finger
/// is) and its "capabilities/abs" mask (hexadecimal words, most significant
/// first) has ABS_X or ABS_MT_POSITION_X.
PERU_EXPORT bool isTouchScreen(const std::string& properties, const std::string& absoluteAxes);

}  // namespace peru::win32::os
