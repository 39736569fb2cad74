// peru/read_only_error.h: an item that cannot be changed.
#pragma once

#include "peru/exception.h"

namespace peru {

/// Raised by file objects for a change their item does not allow (an item
/// without a path, or a property the platform does not keep). The text
/// names the object by the given description.
class PERU_EXPORT CReadOnlyError : public CError {
public:
    explicit CReadOnlyError(const String& description);
    CReadOnlyError(const CReadOnlyError& other) = default;
    ~CReadOnlyError() override;
    P<CException> clone() const override;
};

}  // namespace peru
