#include "peru/win32/file_system_paths.h"

#include <string>

#include "peru/hex_text.h"
#include "peru/object_error.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/uri_text.h"
#include "peru/utf8_codec.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

/// The length of the UTF-8 sequence at `at`, or 0 when it is no valid one
/// (surrogates included: no name holds them).
size_t validSequenceLength(const std::string& text, size_t at) {
    uint32_t codePoint = 0;
    const int next =
        utf8Decode(codePoint, text.data(), static_cast<int>(text.size()), static_cast<int>(at));
    if (next < 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return static_cast<size_t>(next) - at;
}

bool isValidUTF8(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = validSequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

/// The "file" URI of a path with bytes that are not UTF-8: those bytes stay
/// percent escapes in the text (as GLib writes them), so that the URI leads
/// back to this very name; the characters are escaped as in a built path.
P<IURI> fileURIKeepingBytes(const std::string& path) {
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::u16string text = u"file://";
    std::u16string characters;  // since the last byte that is no UTF-8
    auto appendCharacters = [&] {
        text += *uri_text::escape(characters, uri_text::kPathAllowed);
        characters.clear();
    };
    for (size_t at = 0; at < path.size();) {
        const size_t length = validSequenceLength(path, at);
        if (length == 0) {
            appendCharacters();
            const auto byte = static_cast<unsigned char>(path[at++]);
            text += {u'%', static_cast<char16_t>(kHexDigits[byte >> 4]),
                     static_cast<char16_t>(kHexDigits[byte & 15])};
            continue;
        }
        uint32_t c = 0;
        utf8Decode(c, path.data(), static_cast<int>(path.size()), static_cast<int>(at));
        at += length;
        if (c < 0x10000) {
            characters.push_back(static_cast<char16_t>(c));
        } else {
            characters.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            characters.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    appendCharacters();
    return makeURI(String::fromUTF16(text.data(), static_cast<int>(text.size())));
}

}  // namespace

String fromLocal(const std::string& text) {
    if (isValidUTF8(text))
        return String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const size_t length = validSequenceLength(text, at);
        if (length == 0) {
            shown += "\xEF\xBF\xBD";
            ++at;
        } else {
            shown.append(text, at, length);
            at += length;
        }
    }
    return String::fromUTF8(shown.c_str(), static_cast<int>(shown.size()));
}

std::string localPathBytes(const IURI& uri) {
    const std::string raw = toUTF8Bytes(uri.getRawPath());
    std::string bytes;
    bytes.reserve(raw.size());
    for (size_t at = 0; at < raw.size(); ++at) {
        const int high = at + 2 < raw.size() && raw[at] == '%' ? hexDigitValue(raw[at + 1]) : -1;
        const int low = high >= 0 ? hexDigitValue(raw[at + 2]) : -1;
        if (low >= 0) {
            bytes.push_back(static_cast<char>(high * 16 + low));
            at += 2;
        } else {
            bytes.push_back(raw[at]);
        }
    }
    // Dot segments are ASCII: each byte stands in as one character meanwhile.
    std::u16string wide(bytes.size(), u'\0');
    for (size_t at = 0; at < bytes.size(); ++at)
        wide[at] = static_cast<unsigned char>(bytes[at]);
    uri_text::removeDotSegments(wide);
    bytes.resize(wide.size());
    for (size_t at = 0; at < wide.size(); ++at)
        bytes[at] = static_cast<char>(wide[at]);
    return bytes;
}

bool isFileURI(const IURI* uri) {
    return uri != nullptr && (!uri->hasScheme() || uri->isScheme(u"file"));
}

std::string toLocalPath(const IURI* uri) {
    if (!isFileURI(uri))
        throw CURITypeNotSupportedError(uri);
    String path = uriToPath(uri, false);
    if (path->isNull() || path->isEmpty())
        throw CInvalidArgError(u"uri", u"toLocalPath");
    // The raw path, not the decoded one: it keeps bytes that are not UTF-8.
    std::string local = localPathBytes(*uri);
    if (local.empty() || local[0] != '/')
        throw CInvalidArgError(u"uri", u"toLocalPath");
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    return local;
}

P<IURI> toFileURI(const std::string& path, bool folder) {
    std::string text = path;
    if (folder && (text.empty() || text.back() != '/'))
        text += '/';
    if (!isValidUTF8(text))
        return fileURIKeepingBytes(text);
    return pathToURI(fromLocal(text));
}

}  // namespace peru::win32
