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
/// The module a "winModRes" URI names: its authority, the module's number in
/// decimal, or the program itself without one. Programs here carry no
/// resources, and no module is known by number: only the program's own
/// number (`kProgramModule`) names a module; any other answers null. Raises
/// `CParseError` for an authority that is no number.
PERU_EXPORT HINSTANCE getModuleFromURI(const IURI* uri);
/// The number of the program's own module.
constexpr uint64_t kProgramModuleNumber = 1;
/// The decimal number of a "winHandle:/<n>" path; 0 when there is none
/// (raises `CParseError` for a path that is no number).
PERU_EXPORT uint64_t getHandleFromURI(const IURI* uri);
/// An icon handle of `width` x `height` pixels at most for the URI, owned by
/// the caller, or null: a "winHandle" URI gives its live icon (taken over
/// from a `CWin32IconHandleURI`, else a copy of it), a "winModRes" URI
/// nothing (no resources are compiled into the program), a "file" URI the
/// picture file its path names (PNG, ICO or BMP, or an SVG drawn at `width` x
/// `height`). Never raises for a scheme
/// it does not serve.
PERU_EXPORT HICON loadImageFromURI(const IURI* uri, int32_t width, int32_t height, uint32_t flags);
/// Picture `index` of the icon file at `path` (its pages, from 0; -1 or 0 is
/// the first; an SVG, drawn at `width` x `height`, has only the first), or
/// null when there is no such picture.
PERU_EXPORT HICON loadIconFileImage(const String& path, int32_t index, int32_t width,
                                    int32_t height);
/// The menu of a URI, or null. Menus are the toolkit's and programs carry no
/// resources here, so this is null for every URI; a "winModRes" URI with an
/// authority or a "winHandle" URI whose path is no number still raises
/// `CParseError`, as loading an icon from it does.
PERU_EXPORT HMENU loadMenuFromURI(const IURI* uri);
PERU_EXPORT HICON loadSmallIconFromURI(const IURI* uri, uint32_t flags);
PERU_EXPORT HICON loadLargeIconFromURI(const IURI* uri, uint32_t flags);

}  // namespace peru::win32
