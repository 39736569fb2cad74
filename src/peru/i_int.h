// peru/i_int.h: a boxed signed 32-bit integer, for scalars that travel as
// objects (in arrays, value lists and variants).
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// A signed 32-bit integer held by an object; implemented by `CInt`
/// (value_objects.h). Used by one thread at a time; raises nothing.
class PERU_EXPORT IInt : public virtual IBase {
public:
    virtual void set(int32_t value) = 0;
    virtual int32_t get() const = 0;
};

}  // namespace peru
