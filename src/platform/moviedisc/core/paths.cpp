// quorvane/paths.cpp: URI and path texts to local paths.
#include "platform/moviedisc/core/paths.h"

#include <strings.h>

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because a string_view need not end in a zero byte, so
    // strncasecmp could otherwise read past its end.
    return text.size() >= prefix.size() &&
           strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

std::string unescape(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A % without two hex digits after it stays as it stands: "100%" comes back unchanged,
        // while "a%20b" gives "a b".
        if (text[i] == '%' && i + 2 < text.size() + 0 && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            char c = char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            if (c == '\0')
                throw EngineError("a file name holds an escaped zero byte");
            out.push_back(c);
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

/// "file:///a/b" or "file://localhost/a/b" -> "/a/b"; other texts unchanged.
std::string localPart(std::string_view text) {
    // Only URIs are unescaped; a plain path keeps its percent signs, so "a%20b" still names a file
    // spelled that way.
    if (!startsWithNoCase(text, "file:"))
        return std::string(text);
    std::string_view rest = text.substr(5);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        size_t slash = rest.find('/');
        // Whatever host stands before the slash is dropped; with no slash after it the path is
        // empty.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return unescape(rest);
}

}  // namespace

bool isNoBase(std::string_view base) {
    return base.empty() || strcasecmp(std::string(base).c_str(), "C:\\") == 0 ||
           strcasecmp(std::string(base).c_str(), "file:///C:/") == 0;
}

std::string resolvePath(std::string_view srcOrUri, std::string_view base) {
    size_t colon = srcOrUri.find(':');
    size_t slash = srcOrUri.find('/');
    // A colon at index 1 is a drive letter, not a scheme, and one after a slash, as in "a/b:c",
    // belongs to a file name.
    bool hasScheme = colon != std::string_view::npos && colon > 1 &&
                     (slash == std::string_view::npos || colon < slash);
    if (hasScheme && !startsWithNoCase(srcOrUri, "file:"))
        throw EngineError("unsupported URI \"" + std::string(srcOrUri) + "\"");
    std::string path = localPart(srcOrUri);
    // An empty path is returned empty, not as the base folder.
    if (path.empty() || path[0] == '/' || isNoBase(base))
        return path;
    std::string folder = localPart(base);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + path;
}

}  // namespace quorvane
