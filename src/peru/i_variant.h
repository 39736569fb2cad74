// peru/i_variant.h: the interface of the JSON-shaped value objects (variant.h,
// variant_array.h, variant_map.h).
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// One JSON value: null, integer, double, boolean, string, array or map.
/// Held with `P<T>` and shared by reference; the kind is told with
/// `query<T>` or the raising `cast<T>` on the concrete class. Scalars never
/// change; containers are used by one thread at a time.
class PERU_EXPORT IVariant : public virtual IBase {
public:
    /// A debugging text (not JSON): the value's plain text, elements joined
    /// by ", ", map entries as "Key: ...\nValue: ...\n".
    virtual String toString() const = 0;
    /// A deep copy; strings are shared, being immutable.
    virtual P<IVariant> clone() const = 0;
};

}  // namespace peru
