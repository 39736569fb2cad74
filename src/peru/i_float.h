// peru/i_float.h: a boxed 32-bit floating-point number, for scalars that
// travel as objects (in arrays, value lists and variants).
#pragma once

#include "peru/i_base.h"

namespace peru {

/// A 32-bit floating-point number held by an object; implemented by `CFloat`
/// (value_objects.h). Used by one thread at a time; raises nothing.
class PERU_EXPORT IFloat : public virtual IBase {
public:
    virtual void set(float value) = 0;
    virtual float get() const = 0;
};

}  // namespace peru
