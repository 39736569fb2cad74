// peru/uri_to_path.cpp: "file" URIs to POSIX paths and back.
#include "peru/uri_to_path.h"

#include "peru/uri.h"

namespace peru {

// TODO(#5): route both conversions through the system object's path services
// once it exists; until then a "file" URI maps straight onto a POSIX path.

String uriToPathViaSystem(const IURI* uri, int flags) {
    if (!uri)
        return String();
    if (!uri->hasScheme() || uri->isScheme("file")) {
        String path = uri->getPath();
        return path->isNull() ? String() : path;
    }
    return (flags & kUriToPathFallback) ? uri->getDescription() : String();
}

P<IURI> pathToURIViaSystem(const String& path) {
    bool absolute = path->startsWith("/");
    return makeURI(absolute ? String("file") : String(SNull()), path,
                   absolute ? String() : String(SNull()), String(SNull()), String(SNull()),
                   String(SNull()), String(SNull()));
}

}  // namespace peru
