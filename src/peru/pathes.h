// peru/pathes.h: the accessor of the process-wide path service and the two
// conversions that go through it.
#pragma once

#include "peru/i_pathes.h"

namespace peru {

/// Made on first request by `win32::createPathes`.
PERU_EXPORT const P<IPathes>& getPathes();
/// `uriToPath` of the path service.
PERU_EXPORT String uriToPath(const IURI* uri, bool otherAsText);
/// `pathToURI` of the path service.
PERU_EXPORT P<IURI> pathToURI(const String& path);

}  // namespace peru
