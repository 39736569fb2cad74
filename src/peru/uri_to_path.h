// peru/uri_to_path.h: conversions between "file" URIs and local paths, as the
// base library reaches them. Paths are POSIX paths.
#pragma once

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Flags of `uriToPathViaSystem`.
enum EUriToPathFlags : int {
    /// Answer the URI's text form for a URI that names no local file.
    kUriToPathFallback = 1,
};

/// The local path of a "file" URI or of a URI without a scheme (its decoded
/// path), through the path service (`IPathes::uriToPath`); for any other URI,
/// and a "file" URI naming another host, its text form with
/// `kUriToPathFallback`, else an empty text. A null URI gives an empty text.
PERU_EXPORT String uriToPathViaSystem(const IURI* uri, int flags);

/// The "file" URI of an absolute local path through the path service; a
/// relative path gives a relative URI. Blanks, "%", "#" and "?" are escaped, so that
/// `uriToPathViaSystem` gives the path back.
PERU_EXPORT P<IURI> pathToURIViaSystem(const String& path);

}  // namespace peru
