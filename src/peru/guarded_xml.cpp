// peru/guarded_xml.cpp: byte checks in front of TinyXML's parser. The nesting
// scan follows TinyXML's own reading of markup (which construct ends where),
// so that it never counts fewer levels than the parser will descend.
#include "peru/guarded_xml.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <string>

#include "peru/localize.h"
#include "peru/parse_error.h"
#include "xmlscreen/xml_screen.h"

namespace peru {

namespace {

using Size = std::string_view::size_type;
constexpr Size npos = std::string_view::npos;

int rowOf(std::string_view bytes, Size position) {
    return 1 + int(std::count(bytes.begin(), bytes.begin() + position, '\n'));
}

/// Condensing is a process-wide TinyXML switch: set once, never toggled.
void condenseWhiteSpaceOnce() {
    static std::once_flag once;
    std::call_once(once, [] { TiXmlBase::SetCondenseWhiteSpace(true); });
}

}  // namespace

bool parseXmlGuarded(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding,
                     int& errorRow) {
    errorRow = 0;
    if (bytes.size() > size_t(INT_MAX) - 1)
        return false;
    condenseWhiteSpaceOnce();
    Size refusedAt = npos;
    switch (xmlscreen::parseScreened(document, bytes, encoding, refusedAt)) {
    case xmlscreen::EParseResult::kParsed:
        return true;
    case xmlscreen::EParseResult::kRefused:
        errorRow = rowOf(bytes, refusedAt);
        return false;
    case xmlscreen::EParseResult::kMalformed:
        errorRow = std::max(document.ErrorRow(), 0);
        return false;
    }
    return false;
}

void raiseXmlParseError(const String& file, int row) {
    String text = localize("peru.gui.CGUIBuilder.XMLParseError",
                           "XML Parse Error in file '%FILE%', line %LINE%.");
    text = text.replace("%LINE%", row > 0 ? String::fromInt(row) : String("?"));
    text = text.replace("%FILE%", file);
    throw CParseError(text);
}

}  // namespace peru
