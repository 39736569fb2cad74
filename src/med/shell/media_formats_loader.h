// med/shell/media_formats_loader.h: the production profiles catalogue from its
// file, with a failed load written to the log.
#pragma once

#include <wx/string.h>

#include "med/profile/i_media_formats.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// The catalogue in `fileName`; null (and one log line with the reason) when
/// the file cannot be read, is not XML or has another root. A "quality"
/// attribute that is not a number raises `peru::CParseError`.
MED_EXPORT peru::P<profile::IMediaFormats> loadMediaFormats(const wxString& fileName);

}  // namespace med
