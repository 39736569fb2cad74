// peru/win32/icon_uris.h: making icon URIs and loading icon handles from
// them.
#pragma once

#include <cstdint>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

class CWin32IconHandleURI;

/// Side of the small and of the large icons, in pixels.
constexpr int32_t kSmallIconSize = 16;
constexpr int32_t kLargeIconSize = 32;

/// A new "winHandle" URI that owns `handle` (`CWin32IconHandleURI`).
PERU_EXPORT P<IURI> makeIconHandleURI(HICON handle);
/// "winsysicon:<index>": an entry of the system image list.
PERU_EXPORT P<IURI> makeSystemIconURI(int32_t index);
/// The "iconfile" URI of the file at `path` with `index` as its fragment.
PERU_EXPORT P<IURI> makeIconFileURI(const String& path, int32_t index);
/// The handle URI behind `object`, or null.
PERU_EXPORT CWin32IconHandleURI* castToIconHandleURI(IBase* object);
/// The decoded path without its leading "/", each "*" made "#"; null for a
/// URI without path.
PERU_EXPORT String getResourceNameFromURI(const IURI* uri);
/// The decimal number of a "winHandle:/<n>" path; 0 when there is none
/// (raises `CParseError` for a path that is no number).
PERU_EXPORT uint64_t getHandleFromURI(const IURI* uri);
/// An icon handle of `width` x `height` pixels at most for the URI, owned by
/// the caller, or null: a "winHandle" URI gives its live icon (taken over
/// from a `CWin32IconHandleURI`, else a copy of it), a "winModRes" URI
/// nothing (no resources are compiled into the program), any other URI the
/// picture file its path names (PNG, ICO or BMP). Never raises for a scheme
/// it does not serve.
PERU_EXPORT HICON loadImageFromURI(const IURI* uri, int32_t width, int32_t height, uint32_t flags);
PERU_EXPORT HICON loadSmallIconFromURI(const IURI* uri, uint32_t flags);
PERU_EXPORT HICON loadLargeIconFromURI(const IURI* uri, uint32_t flags);

}  // namespace peru::win32
