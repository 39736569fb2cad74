// peru/no_such_object_error.h: the error of a lookup that found nothing.
#pragma once

#include "peru/exception.h"

namespace peru {

/// Type "Error"; its text is the given one, or the localised "No such
/// object." when the text is null.
class PERU_EXPORT CNoSuchObjectError : public CError {
public:
    explicit CNoSuchObjectError(const String& text = String(SNull()));
    CNoSuchObjectError(const CNoSuchObjectError& other) = default;
    ~CNoSuchObjectError() override;
    P<CException> clone() const override;
};

}  // namespace peru
