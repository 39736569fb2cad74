// quorvane/xml_guard.cpp: byte and depth checks in front of TinyXML.
#include "platform/moviedisc/core/xml_guard.h"

#include <climits>
#include <string>

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane {

namespace {

/// Length of the valid UTF-8 sequence at p (no overlongs, surrogates or code points
/// above U+10FFFF), or 0.
size_t utf8SequenceLength(const unsigned char* p, size_t left) {
    unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    size_t n;
    unsigned int minimum, cp;
    if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (left < n)
        return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

/// Rough nesting depth: opening tags minus closing and empty ones, outside comments,
/// CDATA and declarations. It may over-count in odd texts, which only refuses them.
int maxDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '<')
            continue;
        char next = text[i + 1];
        if (next == '/') {
            --depth;
        } else if (next == '!' || next == '?') {
            std::string_view end = text.compare(i, 9, "<![CDATA[") == 0 ? "]]>"
                                   : text.compare(i, 4, "<!--") == 0    ? "-->"
                                                                        : ">";
            size_t close = text.find(end, i + 2);
            if (close == std::string_view::npos)
                return deepest;
            i = close;
        } else {
            size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos)
                return deepest;
            if (text[close - 1] != '/')
                deepest = std::max(deepest, ++depth);
            i = close;
        }
    }
    return deepest;
}

}  // namespace

void parseXmlChecked(TiXmlDocument& document, std::string_view text, const char* what) {
    if (text.size() > size_t(INT_MAX) - 1)
        throw EngineError(std::string(what) + " is too large");
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        size_t n = p[i] ? utf8SequenceLength(p + i, text.size() - i) : 0;
        if (n == 0)
            throw EngineError(std::string(what) + " is no valid UTF-8 text (byte " +
                              std::to_string(i) + ")");
        i += n;
    }
    if (maxDepth(text) > kMaxXmlDepth)
        throw EngineError(std::string(what) + " nests elements too deeply");
    std::string copy(text);
    document.Parse(copy.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        throw EngineError(std::string(what) + " does not parse: " + document.ErrorDesc() +
                          " (line " + std::to_string(document.ErrorRow()) + ")");
}

}  // namespace quorvane
