// quorvane/xml_guard.cpp: byte and depth checks in front of TinyXML.
#include "platform/moviedisc/core/xml_guard.h"

#include <climits>
#include <string>

#include "platform/moviedisc/core/engine_error.h"
#include "xmlscreen/xml_screen.h"

namespace quorvane {

void parseXmlChecked(TiXmlDocument& document, std::string_view text, const char* what) {
    if (text.size() > size_t(INT_MAX) - 1)
        throw EngineError(std::string(what) + " is too large");
    size_t bad = xmlscreen::findUnsafeXmlByte(text);
    if (bad != std::string_view::npos)
        throw EngineError(std::string(what) + " is not safe to read (byte " +
                          std::to_string(bad) + ": invalid UTF-8, NUL, or too deep or wide)");
    std::string copy(text);
    document.Parse(copy.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        throw EngineError(std::string(what) + " does not parse: " + document.ErrorDesc() +
                          " (line " + std::to_string(document.ErrorRow()) + ")");
}

}  // namespace quorvane
