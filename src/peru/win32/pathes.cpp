// peru/win32/pathes.cpp: URIs and POSIX paths, name checks, environment
// variables in paths.
#include "peru/win32/pathes.h"

#include <cstdlib>

#include "peru/exception.h"
#include "peru/uri.h"
#include "peru/win32/creators.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

/// The limit of an expanded text, in characters.
constexpr int kMaxExpandedLength = 32000;

bool namesLocalFile(const IURI* uri) {
    if (uri->hasScheme() && !uri->isScheme("file"))
        return false;
    if (!uri->hasHost())
        return true;
    String host = uri->getHost();
    return host->isEmpty() || host->equalsIgnoreCase("localhost");
}

}  // namespace

// A null or empty URI gives an empty string, never a null one. For a URI that names no local file,
// `otherAsText` decides between its description and an empty string.
String CPathes::uriToPath(const IURI* uri, bool otherAsText) {
    if (!uri || uri->isEmpty())
        return String();
    if (!namesLocalFile(uri))
        return otherAsText ? uri->getDescription() : String();
    String path = uri->getPath();
    return path->isNull() ? String() : path;
}

// Null and empty parts differ here: "/a/b" gets the scheme "file" and an empty third part, while
// "a/b" gets null for both and so stays relative.
P<IURI> CPathes::pathToURI(const String& path) {
    bool absolute = path->startsWith("/");
    return makeURI(absolute ? String("file") : String(SNull()), path,
                   absolute ? String() : String(SNull()), String(SNull()), String(SNull()),
                   String(SNull()), String(SNull()));
}

bool CPathes::exists(const IURI* uri) {
    // With false, a URI of another scheme or host turns into an empty path, and the answer is
    // false without a look at the disk.
    String path = uriToPath(uri, false);
    return !path->isEmpty() && os::isExistingFile(toUTF8Bytes(path));
}

// Adds to `found` without clearing it: "a*b?" gives "*, ?", a repeated character is listed again,
// and text already there is continued after a comma.
bool CPathes::checkNameCharacters(const String& name, String& found) {
    static const char kForbidden[] = "\"*/:<>?\\|";
    bool clean = true;
    for (char c : toUTF8Bytes(name)) {
        // The 9 is the number of characters in `kForbidden` and must change with it. Going byte by
        // byte works because every byte of a longer UTF-8 sequence is above the ASCII range.
        if (c == '\0' || std::char_traits<char>::find(kForbidden, 9, c) == nullptr)
            continue;
        if (!found->isNull() && !found->isEmpty())
            found += ", ";
        found += fromUTF8Bytes(std::string(1, c));
        clean = false;
    }
    return clean;
}

bool CPathes::isSameOrInside(const IURI* uri, const IURI* base) {
    if (!uri || !base)
        return false;
    // Only the schemes and the paths take part; query and fragment do not.
    if (uri->getScheme() != base->getScheme())
        return false;
    if (uri->isRelative() || base->isRelative())
        return false;
    String path = uri->getRawPath();
    String basePath = base->getRawPath();
    // The trailing slash decides: base "/a/" accepts "/a/b", while base "/a" accepts only the path
    // itself. Letter case is ignored in both branches.
    if (basePath->endsWith("/"))
        return path->startsWithIgnoreCase(basePath.get());
    return path->equalsIgnoreCase(basePath.get());
}

// Scans the input once and never looks into inserted values, so a "%" inside a value is not
// expanded. A variable set to an empty text is replaced by nothing.
String CPathes::expandEnvironment(const String& text) {
    std::string input = toUTF8Bytes(text);
    std::string output;
    size_t i = 0;
    while (i < input.size()) {
        size_t open = input.find('%', i);
        if (open == std::string::npos) {
            output.append(input, i, std::string::npos);
            break;
        }
        output.append(input, i, open - i);
        size_t close = input.find('%', open + 1);
        if (close == std::string::npos) {
            output.append(input, open, std::string::npos);
            break;
        }
        std::string name = input.substr(open + 1, close - open - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value) {
            output += value;
            i = close + 1;
        } else {
            // An unknown name stays; its closing "%" may open the next one.
            output += '%';
            output += name;
            // With A=1 and X unset, "%X%A%" first yields "%X", then reads "%A%" from the shared
            // sign and ends as "%X1".
            i = close;
        }
    }
    String result = fromUTF8Bytes(output);
    // Checked on the finished text: 32000 characters pass, 32001 raise.
    if (result->getLength() > kMaxExpandedLength)
        throw CError("error expanding environmental string");
    return result;
}

String CPathes::unexpandEnvironment(const String& path) {
    const char* home = std::getenv("HOME");
    std::string text = toUTF8Bytes(path);
    std::string folder = home ? home : "";
    // "/home/u/" is cut to "/home/u". A home of "/" or none at all leaves the path unchanged, as
    // otherwise every absolute path would match.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.size() <= 1 || text.compare(0, folder.size(), folder) != 0)
        return path;
    // The match must end at a folder boundary: with home "/home/u", "/home/u/doc" becomes
    // "%HOME%/doc", but "/home/user2" is returned as it is.
    if (text.size() > folder.size() && text[folder.size()] != '/')
        return path;
    return fromUTF8Bytes("%HOME%" + text.substr(folder.size()));
}

P<IPathes> createPathes() {
    return newObject<CPathes>();
}

}  // namespace peru::win32
