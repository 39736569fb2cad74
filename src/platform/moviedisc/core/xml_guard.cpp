// quorvane/xml_guard.cpp: byte and depth checks in front of TinyXML.
#include "platform/moviedisc/core/xml_guard.h"

#include <climits>
#include <string>

#include "platform/moviedisc/core/engine_error.h"
#include "xmlscreen/xml_screen.h"

namespace quorvane {

// The view need not end in a NUL, since its length travels with it; what only names the text in
// the errors.
void parseXmlChecked(TiXmlDocument& document, std::string_view text, const char* what) {
    // Lengths up to INT_MAX - 1 pass, so the length plus one still fits an int.
    if (text.size() > size_t(INT_MAX) - 1)
        throw EngineError(std::string(what) + " is too large");
    // Reported only for kRefused; a malformed text is located by the document's own error row
    // instead.
    size_t refusedAt = 0;
    auto result = xmlscreen::parseScreened(document, text, TIXML_ENCODING_UTF8, refusedAt);
    if (result == xmlscreen::EParseResult::kRefused)
        throw EngineError(std::string(what) + " is not safe to read (byte " +
                          std::to_string(refusedAt) + ": invalid UTF-8, NUL, or too deep or wide)");
    if (result == xmlscreen::EParseResult::kMalformed)
        throw EngineError(std::string(what) + " does not parse: " + document.ErrorDesc() +
                          " (line " + std::to_string(document.ErrorRow()) + ")");
}

}  // namespace quorvane
