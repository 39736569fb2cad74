// peru/temp_file.h: temporary files of the base library: made exclusively in
// the user's private temporary folder, and removed again. They serve the
// stream tools until the system object offers the same operations.
#pragma once

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// A new empty file "<prefix><8 hex digits><suffix>" (null texts count as
/// empty) in the private 0700 temporary folder, created exclusively with
/// mode 0600; its "file" URI. Raises `CError` when no file can be made.
PERU_EXPORT P<IURI> createTempFile(const String& prefix, const String& suffix);

/// The same in `folder` (a "file" URI; null: the private temporary folder),
/// which is made (mode 0700) when it is missing. Raises `CError` when the
/// folder or the file cannot be made.
PERU_EXPORT P<IURI> createUniqueFile(const IURI* folder, const String& prefix,
                                     const String& suffix);

/// Removes the file of a "file" URI; false when it could not be removed.
PERU_EXPORT bool deleteFile(const IURI* uri);

}  // namespace peru
