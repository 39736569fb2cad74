// peru/json_parser_error.h: the error of the JSON parser (json_parser.h).
#pragma once

#include "peru/exception.h"

namespace peru {

/// Raised by `CJsonParser` for malformed JSON; its type text is
/// "JSONParser Error". Carries no position.
class PERU_EXPORT CJsonParserError : public CError {
public:
    explicit CJsonParserError(const String& text);
    CJsonParserError(const CJsonParserError& other) = default;
    ~CJsonParserError() override;
    P<CException> clone() const override;
};

}  // namespace peru
