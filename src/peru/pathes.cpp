// peru/pathes.cpp: the registry entry of the path service.
#include "peru/pathes.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IPathes>& getPathes() {
    static char key;
    return getGlobalObject<IPathes>(&key, &win32::createPathes);
}

String uriToPath(const IURI* uri, bool otherAsText) {
    return getPathes()->uriToPath(uri, otherAsText);
}

P<IURI> pathToURI(const String& path) {
    return getPathes()->pathToURI(path);
}

}  // namespace peru
