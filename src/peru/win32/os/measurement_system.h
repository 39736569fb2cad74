// peru/win32/os/measurement_system.h: whether the user measures in metric or
// U.S. units, from the environment's locale (LC_ALL, LC_MEASUREMENT, LANG).
#pragma once

#include "peru_export.h"

namespace peru::win32::os {

/// 1 metric, 2 U.S.; 0 when the environment's locale cannot be made.
PERU_EXPORT int getMeasurementSystem();

}  // namespace peru::win32::os
