#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"

#include "peru/object_error.h"
#include "peru/pathes.h"
#include "peru/uri_error.h"

namespace peru::win32 {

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
