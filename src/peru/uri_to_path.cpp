// peru/uri_to_path.cpp: "file" URIs to POSIX paths and back.
#include "peru/uri_to_path.h"

#include "peru/pathes.h"

namespace peru {

// Both conversions go through the process-wide path service, so that one
// place decides how a URI maps onto a local path.
String uriToPathViaSystem(const IURI* uri, int flags) {
    return getPathes()->uriToPath(uri, (flags & kUriToPathFallback) != 0);
}

P<IURI> pathToURIViaSystem(const String& path) {
    return getPathes()->pathToURI(path);
}

}  // namespace peru
