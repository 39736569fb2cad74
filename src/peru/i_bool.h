// peru/i_bool.h: a boxed truth value, for scalars that travel as objects
// (in arrays, value lists and variants).
#pragma once

#include "peru/i_base.h"

namespace peru {

/// A truth value held by an object; implemented by `CBool`
/// (value_objects.h). Used by one thread at a time; raises nothing.
class PERU_EXPORT IBool : public virtual IBase {
public:
    virtual void set(bool value) = 0;
    virtual bool get() const = 0;
};

}  // namespace peru
