// peru/i_comparable.h: objects that order themselves against other objects
// (the sorting of arrays relies on it).
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Implemented by objects with a natural order. Any thread may call it when
/// both objects may be read from that thread; raises nothing of its own.
class PERU_EXPORT IComparable : public virtual IBase {
public:
    /// Negative, zero or positive as this object comes before, with or after
    /// `other`; a null `other` counts as an object of another kind.
    virtual int compareTo(IComparable* other) const = 0;
};

}  // namespace peru
