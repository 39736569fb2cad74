// kvr/nodekit/uri_path.cpp: "file" URIs to POSIX paths.
#include "platform/kvr/nodekit/uri_path.h"

#include <cctype>

#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

namespace {
// Turns a URI or plain path into a file path: uriToPath strips scheme and host, then decodes
// percent escapes with hexValue, whose -1 marks a character that is no hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string uriToPath(const std::string &uri, bool unescape) {
    std::string rest = uri;
    size_t colon = uri.find(':');
    // A scheme needs at least two characters and no slash before its colon, so "c:/x" and "/a:b"
    // stay paths while "file:a" has a scheme.
    bool hasScheme = colon != std::string::npos && colon > 1 && uri.find('/') > colon;
    if (hasScheme) {
        std::string scheme = uri.substr(0, colon);
        for (char &c : scheme)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "file")
            throw NodeError("not a file URI: " + uri);
        rest = uri.substr(colon + 1);
        if (rest.compare(0, 2, "//") == 0) {
            // In "//localhost/a" the slash is at 11, which gives the host "localhost" and the path
            // "/a".
            size_t slash = rest.find('/', 2);
            std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
            if (!host.empty() && host != "localhost")
                throw NodeError("file URI on another host: " + uri);
            rest = slash == std::string::npos ? "/" : rest.substr(slash);
        }
    }
    // A plain path is not decoded, so a file name holding "%20" keeps it.
    if (!unescape || !hasScheme)
        return rest;
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // An incomplete or non-hex escape is copied as it stands; "%41" becomes 4 * 16 + 1 = 65,
        // an "A".
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            char c = static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            if (c == '\0')
                throw NodeError("file URI with an escaped zero byte: " + uri);
            path += c;
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

}  // namespace kvr::nodekit
