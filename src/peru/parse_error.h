// peru/parse_error.h: the error of every failed parse of a text (numbers here;
// settings files and other formats raise it too).
#pragma once

#include "peru/exception.h"

namespace peru {

/// A text that could not be read as what was asked for. Its type is always
/// "Parse error"; its text is the one given. Thrown by value; `clone` keeps a
/// `CParseError`.
class PERU_EXPORT CParseError : public CError {
public:
    explicit CParseError(const String& text);
    CParseError(const CParseError& other) = default;
    ~CParseError() override;
    P<CException> clone() const override;
};

}  // namespace peru
