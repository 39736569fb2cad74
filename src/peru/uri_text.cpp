// peru/uri_text.cpp: escaping, decoding, dot segments and path parts of URIs.
#include "peru/uri_text.h"

#include "peru/hex_text.h"
#include "peru/utf8_codec.h"

#include <charconv>
#include <cstring>

namespace peru::uri_text {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool isAlnum(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool inSet(char16_t c, const char* set) {
    for (const char* p = set; *p; ++p) {
        if (c == static_cast<unsigned char>(*p))
            return true;
    }
    return false;
}

/// The byte of an escape at `i`, or -1 when no escape starts there.
int escapedByte(const std::u16string& text, size_t i) {
    if (i + 2 >= text.size() || text[i] != u'%')
        return -1;
    int high = hexDigitValue(text[i + 1]);
    int low = hexDigitValue(text[i + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

/// The length of the UTF-8 sequence that `lead` starts (0 when none) and
/// the allowed range of its second byte.
int sequenceLength(int lead, int& secondMin, int& secondMax) {
    secondMin = 0x80;
    secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            secondMin = 0xA0;
        if (lead == 0xED)
            secondMax = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            secondMin = 0x90;
        if (lead == 0xF4)
            secondMax = 0x8F;
        return 4;
    }
    return 0;
}

void appendChar(std::u16string& out, uint32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

bool isDotSegmentAt(const std::u16string& path, size_t i, size_t length) {
    if (path.compare(i, length, u"..", length) != 0)
        return false;
    bool startsSegment = i == 0 || path[i - 1] == u'/';
    bool endsSegment = i + length == path.size() || path[i + length] == u'/';
    return startsSegment && endsSegment;
}

/// The first "." (length 1) or ".." (length 2) segment at or after `from`.
size_t findDotSegment(const std::u16string& path, size_t from, size_t length) {
    for (size_t i = from; i + length <= path.size(); ++i) {
        if (isDotSegmentAt(path, i, length))
            return i;
    }
    return std::u16string::npos;
}

}  // namespace

Text escape(const Text& text, const char* allowed) {
    if (!text)
        return std::nullopt;
    std::u16string out;
    out.reserve(text->size());
    for (char16_t c : *text) {
        if (c < 128 && !isAlnum(c) && !inSet(c, kUnreserved) && !inSet(c, allowed)) {
            out.push_back(u'%');
            out.push_back(static_cast<char16_t>(kHexDigits[c >> 4]));
            out.push_back(static_cast<char16_t>(kHexDigits[c & 15]));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

Text decode(const Text& text, uint32_t lowerBound) {
    if (!text)
        return std::nullopt;
    const std::u16string& in = *text;
    std::u16string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        int lead = escapedByte(in, i);
        if (lead < 0) {
            out.push_back(in[i++]);
            continue;
        }
        uint32_t c = static_cast<uint32_t>(lead);
        size_t consumed = 3;
        int secondMin, secondMax;
        int length = lead < 0x80 ? 1 : sequenceLength(lead, secondMin, secondMax);
        if (length > 1) {
            uint32_t value = static_cast<uint32_t>(lead) & (0xFF >> (length + 1));
            bool valid = true;
            for (int k = 1; k < length && valid; ++k) {
                size_t at = i + 3 * static_cast<size_t>(k);
                int byte = escapedByte(in, at);
                int low = k == 1 ? secondMin : 0x80;
                int high = k == 1 ? secondMax : 0xBF;
                valid = byte >= low && byte <= high;
                value = (value << 6) | (static_cast<uint32_t>(byte) & 0x3F);
            }
            if (valid) {
                c = value;
                consumed = 3 * static_cast<size_t>(length);
            }
        }
        // A byte that starts no UTF-8 sequence names a byte, not a character
        // (a file name's byte, as GLib writes it): the raw forms (decoded
        // with a lower bound) keep its escape, so it survives the text form.
        const bool loneByte = lead >= 0x80 && consumed == 3;
        if (c >= lowerBound && !(loneByte && lowerBound > 0))
            appendChar(out, c);
        else
            out.append(in, i, consumed);
        i += consumed;
    }
    return out;
}

std::u16string escapeNonASCII(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c < 128) {
            out.push_back(static_cast<char16_t>(c));
            continue;
        }
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += percentEncode(c);
    }
    return out;
}

std::u16string percentEncode(uint32_t c) {
    unsigned char bytes[4];
    int count = utf8Encode(c > 0x10FFFF ? 0xFFFD : c, bytes, sizeof(bytes), 0);
    std::u16string out;
    for (int k = 0; k < count; ++k) {
        out.push_back(u'%');
        out.push_back(static_cast<char16_t>(kHexDigits[bytes[k] >> 4]));
        out.push_back(static_cast<char16_t>(kHexDigits[bytes[k] & 15]));
    }
    return out;
}

void removeDotSegments(std::u16string& path) {
    for (size_t i = findDotSegment(path, 0, 1); i != std::u16string::npos;
         i = findDotSegment(path, i, 1)) {
        path.erase(i, i + 1 == path.size() ? 1 : 2);
    }
    size_t start = 0;
    for (size_t i = findDotSegment(path, start, 2); i != std::u16string::npos;
         i = findDotSegment(path, start, 2)) {
        if (i == start || (i == start + 1 && path[start] == u'/')) {
            start = i + 2;
            continue;
        }
        // The segment before runs from after the previous "/" (never before
        // the start position) to the "/" in front of the "..".
        size_t slash = i >= 2 ? path.rfind(u'/', i - 2) : std::u16string::npos;
        size_t segmentStart =
            slash == std::u16string::npos || slash + 1 < start ? start : slash + 1;
        if (path.compare(segmentStart, i - 1 - segmentStart, u"..") == 0 &&
            i - 1 - segmentStart == 2) {
            start = i + 2;
            continue;
        }
        size_t end = i + 2 < path.size() ? i + 3 : i + 2;
        path.erase(segmentStart, end - segmentStart);
    }
}

SPathParts derivePathParts(const Text& path) {
    SPathParts parts;
    if (!path)
        return parts;
    const std::u16string& p = *path;
    if (p.empty() || p.back() != u'/') {
        size_t slash = p.rfind(u'/');
        std::u16string fileName = slash == std::u16string::npos ? p : p.substr(slash + 1);
        size_t dot = fileName.rfind(u'.');
        if (dot != std::u16string::npos)
            parts.extension = fileName.substr(dot);
        parts.fileName = fileName;
        parts.name = fileName;
        if (slash != std::u16string::npos)
            parts.folder = p.substr(0, slash + 1);
        return parts;
    }
    if (p.size() == 1) {
        parts.folder = p;
        return parts;
    }
    size_t slash = p.rfind(u'/', p.size() - 2);
    if (slash != std::u16string::npos) {
        parts.name = p.substr(slash + 1, p.size() - 2 - slash);
        parts.folder = p.substr(0, slash + 1);
    }
    return parts;
}

std::optional<int32_t> parsePort(const std::u16string& text) {
    std::string narrow;
    for (char16_t c : text) {
        if (c >= 128)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    int32_t value = 0;
    const char* end = narrow.data() + narrow.size();
    auto [ptr, error] = std::from_chars(narrow.data(), end, value);
    if (narrow.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::u16string ascii(const char* text) {
    std::u16string out;
    for (const char* p = text; *p; ++p)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return out;
}

}  // namespace peru::uri_text
