// peru/win32/registry_string.h: one text value read from the registry as a
// question that never fails.
#pragma once

#include "peru/string.h"
#include "peru/win32/registry_value_store.h"

namespace peru::win32 {

/// The text value `valueName` of the key `keyPath` ("\"-separated) below
/// `root`; `defaultValue` when the key or the value is missing, the value
/// is no text, or the hive cannot be read. Any thread; raises nothing of
/// the base library's errors.
PERU_EXPORT String readRegistryString(ERegistryBaseKey root, const String& keyPath,
                                      const String& valueName, const String& defaultValue);

}  // namespace peru::win32
