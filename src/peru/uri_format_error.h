// peru/uri_format_error.h: a URI whose text does not have the form its
// scheme needs.
#pragma once

#include "peru/uri_error.h"

namespace peru {

/// Type "Error". With a URI its text names it; without one the text is a
/// general one.
class PERU_EXPORT CURIFormatError : public CURIError {
public:
    explicit CURIFormatError(const IURI* uri);
    CURIFormatError(const CURIFormatError& other) = default;
    ~CURIFormatError() override;
    P<CException> clone() const override;
};

}  // namespace peru
