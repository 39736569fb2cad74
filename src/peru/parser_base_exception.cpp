// peru/parser_base_exception.cpp: the parser base's error.
#include "peru/parser_base_exception.h"

namespace peru {

// Fixes the type text of the parser base's errors; `clone` copies as this class, so handlers still
// recognise it.
CParserBaseException::CParserBaseException(const String& text)
    : CException(text, String("ParserBase Exception")) {}

CParserBaseException::~CParserBaseException() = default;

P<CException> CParserBaseException::clone() const { return newObject<CParserBaseException>(*this); }

}  // namespace peru
