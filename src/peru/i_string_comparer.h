// peru/i_string_comparer.h: an order of two strings, for sorting names.
#pragma once

#include "peru/i_base.h"

namespace peru {

class String;

/// Orders strings; implemented by `CNumericBasedStringComparer`. Any thread
/// may call `compare`, which only reads; it raises nothing of its own.
class PERU_EXPORT IStringComparer : public virtual IBase {
public:
    /// Negative when `first` sorts before `second`, 0 when they count as
    /// equal, positive after; the magnitude means nothing.
    virtual int compare(const String& first, const String& second) const = 0;
};

}  // namespace peru
