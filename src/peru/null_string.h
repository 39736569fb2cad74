// peru/null_string.h: the null strings: empty texts that answer `isNull` true.
#pragma once

#include <utility>

#include "peru_export.h"

namespace peru {

/// A string of class `Base` over the empty text of its encoding (units of
/// type `Unit`) that differs only in answering `isNull` true. The five
/// instances are shared global objects (see shared_strings.h).
template <class Unit, class Base>
class PERU_EXPORT TNullString : public Base {
public:
    /// Passes the arguments to `Base`'s storage constructor.
    template <class... Args>
    explicit TNullString(Args&&... args) : Base(std::forward<Args>(args)...) {}

    bool isNull() const override { return true; }
};

}  // namespace peru
