// peru/win32/shell_icon.h: the small icons of files, folders and items of
// the shell namespace, found in the freedesktop icon themes through the
// system image list ("winsysicon" URIs).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "peru/i_icon.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/win32/shell_namespace.h"

namespace peru::win32 {

/// Theme icon names for an item, most specific first: the desktop, the
/// computer, the trash and the home folder have their own, folders
/// "folder-open" (open state) or "folder", files those of their content
/// type, ending in the generic document. Never raises.
PERU_EXPORT std::vector<std::string> shellIconNames(const SShellLocation& location, bool open);

/// The system image list's index of the item's icon (`shellIconNames`).
PERU_EXPORT int32_t shellIconIndex(const SShellLocation& location, bool open);

/// The "winsysicon" URI of the item's small icon; null when the item has
/// no icon names. Never raises.
PERU_EXPORT P<IURI> shellIconURIOf(const SShellLocation& location, bool open);

/// The item's small icon; null when no icon theme has one. Never raises.
PERU_EXPORT P<IIcon> shellIconOf(const SShellLocation& location, bool open);

/// The small icon of the item of a "file" or "shellid" URI in the open or
/// closed state; null for a missing item, a URI of another scheme or one
/// our namespace never makes, and when no icon theme has one.
PERU_EXPORT P<IIcon> getShellIconForURI(const IURI* uri, bool open);

/// The "winsysicon" URI of the icon `getShellIconForURI` loads; null where
/// that answers null for want of an item.
PERU_EXPORT P<IURI> getShellIconURIForURI(const IURI* uri, bool open);

}  // namespace peru::win32
