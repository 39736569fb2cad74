// peru/wxutil/stream_base64.h: the Base64 text of a toolkit stream's content, as
// graphic documents embed pictures (no "=" at the end).
#pragma once

#include <wx/string.h>

#include "peru_wxutil_export.h"

class wxInputStream;

namespace wxutil {

/// Empties `out`, reads the stream up to its size (or its end, whichever
/// comes first) and stores the unpadded Base64 text of the bytes read.
/// Raises `peru::CInvalidArgError` for a stream of 2 GiB or more, and the
/// allocator's error when the text cannot be had.
PERU_WXUTIL_EXPORT void readStreamBase64(wxInputStream& stream, wxString& out);

}  // namespace wxutil
