// peru/i_double.h: a boxed 64-bit floating-point number, for scalars that
// travel as objects (in arrays, value lists and variants).
#pragma once

#include "peru/i_base.h"

namespace peru {

/// A 64-bit floating-point number held by an object; implemented by `CDouble`
/// (value_objects.h). Used by one thread at a time; raises nothing.
class PERU_EXPORT IDouble : public virtual IBase {
public:
    virtual void set(double value) = 0;
    virtual double get() const = 0;
};

}  // namespace peru
