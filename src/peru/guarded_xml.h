// peru/guarded_xml.h: the one way outside text reaches TinyXML. TinyXML 2.6
// skips a UTF-8 sequence by the length its first byte declares, so a sequence
// cut off at the end makes it read past the text; the bytes are checked first.
#pragma once

#include <string_view>

#include <tinyxml.h>

#include "peru_export.h"

namespace peru {

/// Parses `bytes` into `document` (which must be empty). Answers false when
/// the bytes were refused (invalid or cut-off UTF-8, a NUL byte, more than
/// 2 GiB) or TinyXML reported an error; `errorRow` is then the 1-based line
/// of the fault, or 0 when unknown. The caller raises its own parse error.
[[nodiscard]] PERU_EXPORT bool parseXmlGuarded(TiXmlDocument& document, std::string_view bytes,
                                               TiXmlEncoding encoding, int& errorRow);

}  // namespace peru
