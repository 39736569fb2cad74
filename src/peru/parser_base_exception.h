// peru/parser_base_exception.h: the error of the character-level parser base
// (parser_base.h).
#pragma once

#include "peru/exception.h"

namespace peru {

/// Raised by `CParserBase` for an unexpected end or character; its type text
/// is "ParserBase Exception". Carries no position.
class PERU_EXPORT CParserBaseException : public CException {
public:
    explicit CParserBaseException(const String& text);
    CParserBaseException(const CParserBaseException& other) = default;
    ~CParserBaseException() override;
    P<CException> clone() const override;
};

}  // namespace peru
