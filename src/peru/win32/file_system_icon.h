// peru/win32/file_system_icon.h: the local file system's own 16 x 16 icon
// (a drive), as the "embeddedresourceicon" URI that carries its pixels.
#pragma once
#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru::win32 {

/// A new "embeddedresourceicon" URI of the file system's icon, made by the
/// global icon factory. Every call makes a new URI.
PERU_EXPORT P<IURI> makeFileSystemIconURI();

}  // namespace peru::win32
