// peru/i_pathes.h: conversions between "file" URIs and local paths, and
// small path services.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// The process-wide path service, reached through `getPathes` (pathes.h).
/// Any thread may use it.
class PERU_EXPORT IPathes : public virtual IBase {
public:
    /// The local path of a "file" URI or a URI without a scheme; an empty
    /// URI gives an empty path. Any other URI gives its text form when
    /// `otherAsText` is set, else an empty path.
    virtual String uriToPath(const IURI* uri, bool otherAsText) = 0;
    /// The "file" URI of an absolute path; other text gives a relative URI.
    virtual P<IURI> pathToURI(const String& path) = 0;
    /// True when the URI names an existing file (not a folder).
    virtual bool exists(const IURI* uri) = 0;
    /// True when `name` holds none of the characters " * / : < > ? \ |;
    /// each one found is appended to `found`, separated by ", ".
    virtual bool checkNameCharacters(const String& name, String& found) = 0;
    /// True when `uri` names `base` or, for a `base` ending in "/", lies
    /// inside it; schemes must match and neither may be relative.
    virtual bool isSameOrInside(const IURI* uri, const IURI* base) = 0;
    /// "%NAME%" replaced by the environment variable's value; unknown names
    /// stay. Raises `CError` "error expanding environmental string" for a
    /// result above 32000 characters.
    virtual String expandEnvironment(const String& text) = 0;
    /// The user's home folder at the start of `path` replaced by "%HOME%".
    virtual String unexpandEnvironment(const String& path) = 0;
};

}  // namespace peru
