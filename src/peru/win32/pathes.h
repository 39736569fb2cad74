// peru/win32/pathes.h: the platform's path service over POSIX paths.
#pragma once

#include "peru/i_pathes.h"
#include "peru/object.h"

namespace peru::win32 {

/// "file" URIs map to POSIX paths: the decoded URI path is the path. There
/// are no drive letters or long-path forms; a URI naming another host (not
/// empty, not "localhost") names no local file and is treated like a URI of
/// another scheme. Made by `createPathes`, held by the registry; any thread
/// may use it (it has no state).
class PERU_EXPORT CPathes : public CObject, public virtual IPathes {
public:
    String uriToPath(const IURI* uri, bool otherAsText) override;
    P<IURI> pathToURI(const String& path) override;
    bool exists(const IURI* uri) override;
    bool checkNameCharacters(const String& name, String& found) override;
    bool isSameOrInside(const IURI* uri, const IURI* base) override;
    String expandEnvironment(const String& text) override;
    String unexpandEnvironment(const String& path) override;
};

}  // namespace peru::win32
