// peru/parse_error.cpp: the parse error.
#include "peru/parse_error.h"

namespace peru {

// Fixes the type text of parse errors; `clone` attaches its copy, taking over the first reference.
CParseError::CParseError(const String& text) : CError(text, "Parse error") {}

CParseError::~CParseError() = default;

P<CException> CParseError::clone() const {
    P<CException> copy;
    copy.attach(new CParseError(*this));
    return copy;
}

}  // namespace peru
