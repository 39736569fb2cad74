// peru/i_int64.h: a boxed signed 64-bit integer, for scalars that travel as
// objects (in arrays, value lists and variants).
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// A signed 64-bit integer held by an object; implemented by `CInt64`
/// (value_objects.h). Used by one thread at a time; raises nothing.
class PERU_EXPORT IInt64 : public virtual IBase {
public:
    /// Answers the value it stored.
    virtual int64_t set(int64_t value) = 0;
    virtual int64_t get() const = 0;
};

}  // namespace peru
