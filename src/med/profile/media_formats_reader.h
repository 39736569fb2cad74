// med/profile/media_formats_reader.h: reads the production profiles
// catalogue (XML root "mediaformats") from its bytes.
#pragma once

#include <string>
#include <string_view>

#include "med/profile/i_media_formats.h"
#include "peru/p.h"

namespace med::profile {

/// The catalogue of `bytes` (UTF-8 XML). Null, with `reason` set, when the
/// bytes are not well-formed XML or the root is not exactly
/// "mediaformats". A "quality" attribute that is not a number in full raises
/// `peru::CParseError`; other malformed numbers read as their leading digits
/// (or 0). Numbers never depend on the user's locale. Any thread.
MED_PROFILE_EXPORT peru::P<IMediaFormats> readMediaFormats(std::string_view bytes,
                                                           std::string& reason);

}  // namespace med::profile
