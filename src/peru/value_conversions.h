// peru/value_conversions.h: reading a boxed scalar of any numeric kind as the
// kind a caller wants, as the typed getters of value lists do.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru {

class IBase;

// Each kind is looked for with `query` (delegates followed), in the order
// given. The `tryTo...` forms store the value and answer true when a kind
// was found; otherwise they answer false and leave `value` as it was. The
// `to...` forms answer the caller's default instead. A null object gives the
// default. Floating-point values are truncated toward zero and saturate at
// the limits of the integer kind; NaN converts to no integer. Nothing raises.

/// `IBool` only.
PERU_EXPORT bool tryToBool(IBase* object, bool& value);
PERU_EXPORT bool toBool(IBase* object, bool defaultValue);

/// `IInt`; `IInt64` (its low 32 bits); `IDouble`; `IFloat`.
PERU_EXPORT bool tryToInt(IBase* object, int32_t& value);
PERU_EXPORT int32_t toInt(IBase* object, int32_t defaultValue);

/// `IInt64`; `IDouble`; `IInt`; `IFloat`.
PERU_EXPORT bool tryToInt64(IBase* object, int64_t& value);
PERU_EXPORT int64_t toInt64(IBase* object, int64_t defaultValue);

/// `IFloat`; `IDouble` (rounded to float); `IInt64`; `IInt`.
PERU_EXPORT bool tryToFloat(IBase* object, float& value);
PERU_EXPORT float toFloat(IBase* object, float defaultValue);

/// `IDouble`; `IFloat`; `IInt64`; `IInt`.
PERU_EXPORT bool tryToDouble(IBase* object, double& value);
PERU_EXPORT double toDouble(IBase* object, double defaultValue);

}  // namespace peru
