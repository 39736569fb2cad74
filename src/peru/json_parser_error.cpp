// peru/json_parser_error.cpp: the JSON parser's error.
#include "peru/json_parser_error.h"

namespace peru {

CJsonParserError::CJsonParserError(const String& text) : CError(text, String("JSONParser Error")) {}

CJsonParserError::~CJsonParserError() = default;

P<CException> CJsonParserError::clone() const { return newObject<CJsonParserError>(*this); }

}  // namespace peru
