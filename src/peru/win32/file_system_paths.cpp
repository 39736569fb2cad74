#include "peru/win32/file_system_paths.h"

#include <string>

#include "peru/object_error.h"
#include "peru/pathes.h"
#include "peru/uri_error.h"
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

bool isFileURI(const IURI* uri) {
    return uri != nullptr && (!uri->hasScheme() || uri->isScheme(u"file"));
}

std::string toLocalPath(const IURI* uri) {
    if (!isFileURI(uri))
        throw CURITypeNotSupportedError(uri);
    String path = uriToPath(uri, false);
    if (path->isNull() || path->isEmpty())
        throw CInvalidArgError(u"uri", u"toLocalPath");
    std::string local = toUTF8Bytes(path);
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
    return pathToURI(fromLocal(text));
}

}  // namespace peru::win32
