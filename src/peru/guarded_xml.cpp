// peru/guarded_xml.cpp: byte check in front of TinyXML's parser.
#include "peru/guarded_xml.h"

#include <algorithm>
#include <climits>
#include <string>

#include "peru/utf8_codec.h"

namespace peru {

namespace {

/// The position of the first byte TinyXML cannot read safely, or npos.
std::string_view::size_type findUnsafeByte(std::string_view bytes) {
    const int length = int(bytes.size());
    int position = 0;
    while (position < length) {
        if (bytes[position] == '\0')
            return position;
        uint32_t codePoint = 0;
        int next = utf8Decode(codePoint, bytes.data(), length, position);
        if (next < 0)
            return position;
        position = next;
    }
    return std::string_view::npos;
}

}  // namespace

bool parseXmlGuarded(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding,
                     int& errorRow) {
    errorRow = 0;
    if (bytes.size() > size_t(INT_MAX) - 1)
        return false;
    std::string_view::size_type bad = findUnsafeByte(bytes);
    if (bad != std::string_view::npos) {
        errorRow = 1 + int(std::count(bytes.begin(), bytes.begin() + bad, '\n'));
        return false;
    }
    // Parse reads up to a terminating zero: give it its own terminated copy.
    std::string text(bytes);
    document.Parse(text.c_str(), nullptr, encoding);
    if (document.Error()) {
        errorRow = std::max(document.ErrorRow(), 0);
        return false;
    }
    return true;
}

}  // namespace peru
