// peru/i_uri.h: the read interface of a parsed URI. The implementation and the
// functions that make URIs are in uri.h.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

class IArray;

/// A generic URI: scheme, scheme-specific part, authority (user information,
/// host, port), path with its derived parts (file name, name, extension,
/// folder), query and fragment. Components with two forms answer the decoded
/// form from the plain getter and the text as written from the `Raw` getter;
/// a null string means absent, an empty one present and empty.
/// Any number of threads may read one URI; `resolve` and `makeRelativeTo`
/// change it in place and must not run while another thread uses it.
class PERU_EXPORT IURI : public virtual IBase {
public:
    /// No scheme, user information, host, port, query or fragment, and an
    /// absent or empty path.
    virtual bool isEmpty() const = 0;
    /// The URI has no scheme.
    virtual bool isRelative() const = 0;
    /// False for an opaque URI ("urn:a:b").
    virtual bool isHierarchical() const = 0;
    /// The decoded path ends with "/".
    virtual bool isFolder() const = 0;
    virtual bool hasScheme() const = 0;
    /// The scheme equals `name` ignoring case; false without a scheme.
    virtual bool isScheme(const String& name) const = 0;
    virtual String getScheme() const = 0;
    virtual String getSchemeSpecificPart() const = 0;
    virtual String getRawSchemeSpecificPart() const = 0;
    virtual bool hasAuthority() const = 0;
    virtual String getAuthority() const = 0;
    virtual String getRawAuthority() const = 0;
    virtual bool hasUserInfo() const = 0;
    virtual String getUserInfo() const = 0;
    virtual String getRawUserInfo() const = 0;
    virtual bool hasHost() const = 0;
    virtual String getHost() const = 0;
    virtual bool hasPort() const = 0;
    virtual String getPortText() const = 0;
    /// -1 when there is no valid port.
    virtual int32_t getPort() const = 0;
    virtual bool hasPath() const = 0;
    /// The decoded path, without "." and ".." segments where they can go.
    virtual String getPath() const = 0;
    virtual String getRawPath() const = 0;
    virtual bool hasFileName() const = 0;
    /// The last segment of a path that does not end with "/".
    virtual String getFileName() const = 0;
    virtual String getRawFileName() const = 0;
    virtual bool hasName() const = 0;
    /// The last segment, or the last folder's name for a path ending in "/".
    virtual String getName() const = 0;
    virtual String getRawName() const = 0;
    /// `extension` includes the dot (".xml") and is compared ignoring case;
    /// without an extension only "" matches.
    virtual bool isExtension(const String& extension) const = 0;
    virtual bool hasExtension() const = 0;
    /// From the file name's last "." to its end, the dot included.
    virtual String getExtension() const = 0;
    virtual String getRawExtension() const = 0;
    virtual bool hasFolder() const = 0;
    /// The path up to and including the "/" before the last segment.
    virtual String getFolder() const = 0;
    virtual String getRawFolder() const = 0;
    /// A new URI of the folder; null without a folder.
    virtual P<IURI> getParent() const = 0;
    /// A copy when this URI is a folder, else its parent (null without one).
    virtual P<IURI> getContainingFolder() const = 0;
    virtual bool hasQuery() const = 0;
    virtual String getQuery() const = 0;
    virtual String getRawQuery() const = 0;
    /// A new array of string objects: the parameter names of the decoded
    /// query in order.
    virtual P<IArray> getQueryParameterNames() const = 0;
    /// The value of the first parameter called `name`, decoded once more;
    /// null when there is none.
    virtual String getQueryParameter(const String& name) const = 0;
    virtual bool hasFragment() const = 0;
    virtual String getFragment() const = 0;
    virtual String getRawFragment() const = 0;
    /// The decoded path is "/".
    virtual bool isRoot() const = 0;
    /// The decoded folder is "/".
    virtual bool isInRoot() const = 0;
    /// Resolves this relative reference in place against `base`; an absolute
    /// URI stays as it is. The result is not confined to the base: callers
    /// that resolve outside input check it with `isInside` (uri.h).
    virtual void resolve(const IURI* base) = 0;
    /// Rewrites this absolute URI in place as a reference relative to `base`
    /// when both have the same scheme and share a first path segment.
    virtual void makeRelativeTo(const IURI* base) = 0;
    virtual P<IURI> clone() const = 0;
    /// The text form with every character above 127 written as the percent
    /// escapes of its UTF-8 bytes.
    virtual String toEscapedString() const = 0;
    /// The text form as a UTF-8 string.
    virtual String toUTF8String() const = 0;
};

}  // namespace peru
