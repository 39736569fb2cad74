// xmlscreen/xml_screen.cpp: the byte and markup checks in front of TinyXML.
#include "xmlscreen/xml_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace xmlscreen {

namespace {

constexpr Size npos = std::string_view::npos;

/// Length of the UTF-8 sequence at `p` with `left` bytes left, or 0 when it is
/// invalid, overlong, cut off or above U+10FFFF. Surrogates pass like any
/// other value: the base library writes them so, and they are no hazard.
Size sequenceLength(const unsigned char* p, Size left) {
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    Size n;
    uint32_t codePoint, minimum;
    if ((c & 0xE0) == 0xC0)
        n = 2, codePoint = c & 0x1F, minimum = 0x80;
    else if ((c & 0xF0) == 0xE0)
        n = 3, codePoint = c & 0x0F, minimum = 0x800;
    else if ((c & 0xF8) == 0xF0)
        n = 4, codePoint = c & 0x07, minimum = 0x10000;
    else
        return 0;
    if (left < n)
        return 0;
    for (Size i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    return codePoint < minimum || codePoint > 0x10FFFF ? 0 : n;
}

/// The position of the first NUL byte or invalid UTF-8 sequence, or npos.
Size findBadByte(std::string_view bytes) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (Size i = 0; i < bytes.size();) {
        Size n = p[i] ? sequenceLength(p + i, bytes.size() - i) : 0;
        if (n == 0)
            return i;
        i += n;
    }
    return npos;
}

/// Walks the markup as TinyXML reads it and finds the first element that
/// nests too deep or holds too many attributes, alone or with the elements
/// before it. Where TinyXML would stop with
/// an error the walk may go on: it can then only refuse more, never less.
class CMarkupWalk {
public:
    explicit CMarkupWalk(std::string_view text) : m_text(text) {}

    /// The position of the offending '<' (or declaration), or npos.
    Size findExcess() {
        Size p = 0;
        int depth = 0;
        while ((p = m_text.find('<', p)) != npos) {
            const Size start = p;
            if (startsWith(p, "</") && depth > 0) {
                --depth;
                p = after(p, ">");
            } else if (startsWithNoCase(p, "<?xml")) {
                p = afterDeclaration(p + 5);
                if (p == kRefused)
                    return start;
            } else if (startsWith(p, "<!--")) {
                p = after(p + 4, "-->");
            } else if (startsWith(p, "<![CDATA[")) {
                p = after(p + 9, "]]>");
            } else if (p + 1 < m_text.size() && startsElement(m_text[p + 1])) {
                bool empty = false;
                int attributes = 0;
                p = afterStartTag(p + 1, empty, attributes);
                if (attributes > kFreeAttributes)
                    m_attributePairs += int64_t(attributes) * (attributes - 1) / 2;
                if (attributes > kMaxAttributes || m_attributePairs > kMaxAttributePairs ||
                    (!empty && ++depth > kMaxNesting))
                    return start;
            } else {
                // "<!DOCTYPE", "<?other", "</" outside any element and
                // anything else TinyXML keeps as an unknown node, up to '>'.
                p = after(p + 1, ">");
            }
            if (p == npos)
                return npos;
        }
        return npos;
    }

private:
    static constexpr Size kRefused = npos - 1;

    // TinyXML takes every byte from 127 up as a letter.
    static bool startsElement(char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 127 || std::isalpha(u) || c == '_';
    }
    static bool isNameChar(char c) {
        auto u = static_cast<unsigned char>(c);
        return startsElement(c) || std::isdigit(u) || c == '-' || c == '.' || c == ':';
    }
    static bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    bool startsWith(Size p, const char* tag) const {
        return m_text.substr(p, std::strlen(tag)) == tag;
    }
    bool startsWithNoCase(Size p, const char* tag) const {
        const Size length = std::strlen(tag);
        if (m_text.size() - p < length)
            return false;
        for (Size i = 0; i < length; ++i)
            if (std::tolower(static_cast<unsigned char>(m_text[p + i])) != tag[i])
                return false;
        return true;
    }
    Size after(Size p, const char* tag) const {
        Size at = m_text.find(tag, p);
        return at == npos ? npos : at + std::strlen(tag);
    }

    // A start tag ends at the first '>' outside quoted values; TinyXML stops
    // with an error at a quote anywhere but at the start of a value, and at
    // "/" anywhere but right before that '>'. Every attribute needs a '='.
    Size afterStartTag(Size p, bool& empty, int& attributes) const {
        for (; p < m_text.size(); ++p) {
            const char c = m_text[p];
            if (c == '"' || c == '\'') {
                p = m_text.find(c, p + 1);
                if (p == npos)
                    return npos;
            } else if (c == '=') {
                ++attributes;
            } else if (c == '>') {
                empty = m_text[p - 1] == '/';
                return p + 1;
            }
        }
        return npos;
    }

    // "<?xml" ends at the first '>' outside the quoted values of its version,
    // encoding and standalone attributes, which alone it reads as attributes.
    // Its white space depends on the encoding TinyXML has settled on so far;
    // a declaration that is not plain ASCII is refused instead of guessed.
    Size afterDeclaration(Size p) const {
        auto skipSpace = [&](Size q) {
            while (q < m_text.size() && isSpace(m_text[q]))
                ++q;
            return q;
        };
        while (p < m_text.size()) {
            if (static_cast<unsigned char>(m_text[p]) >= 0x80)
                return kRefused;
            if (m_text[p] == '>')
                return p + 1;
            p = skipSpace(p);
            if (startsWithNoCase(p, "version") || startsWithNoCase(p, "encoding") ||
                startsWithNoCase(p, "standalone")) {
                while (p < m_text.size() && isNameChar(m_text[p]))
                    ++p;
                p = skipSpace(p);
                if (p >= m_text.size() || m_text[p] != '=')
                    return npos;  // TinyXML stops here
                p = skipSpace(p + 1);
                if (p < m_text.size() && (m_text[p] == '"' || m_text[p] == '\'')) {
                    const Size quote = m_text.find(m_text[p], p + 1);
                    if (quote == npos)
                        return npos;
                    if (std::any_of(m_text.begin() + p, m_text.begin() + quote,
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                        return kRefused;
                    p = quote + 1;
                } else {
                    for (; p < m_text.size() && !isSpace(m_text[p]) && m_text[p] != '/' &&
                           m_text[p] != '>';
                         ++p)
                        if (m_text[p] == '"' || m_text[p] == '\'')
                            return npos;  // TinyXML stops here
                }
            } else {
                while (p < m_text.size() && m_text[p] != '>' && !isSpace(m_text[p])) {
                    if (static_cast<unsigned char>(m_text[p]) >= 0x80)
                        return kRefused;
                    ++p;
                }
            }
        }
        return npos;
    }

    std::string_view m_text;
    /// Attribute pairs of the elements with more than kFreeAttributes.
    int64_t m_attributePairs = 0;
};

}  // namespace

Size findUnsafeXmlByte(std::string_view bytes) {
    Size bad = findBadByte(bytes);
    return bad != npos ? bad : CMarkupWalk(bytes).findExcess();
}

EParseResult parseScreened(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding,
                           Size& refusedAt) {
    refusedAt = findUnsafeXmlByte(bytes);
    if (refusedAt != npos)
        return EParseResult::kRefused;
    // Parse reads up to a terminating zero: give it its own terminated copy.
    std::string text(bytes);
    document.Parse(text.c_str(), nullptr, encoding);
    return document.Error() ? EParseResult::kMalformed : EParseResult::kParsed;
}

}  // namespace xmlscreen
