// peru/guarded_xml.h: the one way outside text reaches TinyXML. TinyXML 2.6
// skips a UTF-8 sequence by the length its first byte declares, so a sequence
// cut off at the end makes it read past the text; it parses nested elements
// by recursion, so deep nesting overflows the stack; and it looks up each
// attribute among the earlier ones, so thousands of attributes in one element
// take minutes, and many such elements add up. The bytes are checked for all three first.
#pragma once

#include <string_view>

#include <tinyxml.h>

#include "peru/string.h"
#include "xmlscreen/xml_screen.h"
#include "peru_export.h"

namespace peru {

/// Nesting and attribute limits of the check in front of TinyXML.
inline constexpr int kMaxXmlNesting = xmlscreen::kMaxNesting;
inline constexpr int kMaxXmlAttributes = xmlscreen::kMaxAttributes;

/// Parses `bytes` into `document` (which must be empty), with TinyXML's white
/// space condensing on, as every document of ours is read. Answers false when
/// the bytes were refused (invalid or cut-off UTF-8, a NUL byte, more than
/// 2 GiB, nesting or attributes over the limits above or over the
/// document's attribute budget, a declaration that is not ASCII) or TinyXML reported an error; `errorRow` is then the 1-based
/// line of the fault, or 0 when unknown. The caller raises its own parse error.
[[nodiscard]] PERU_EXPORT bool parseXmlGuarded(TiXmlDocument& document, std::string_view bytes,
                                               TiXmlEncoding encoding, int& errorRow);

/// Raises `CParseError` "XML Parse Error in file '%FILE%', line %LINE%." for
/// `file`, with "?" for a `row` below 1.
[[noreturn]] PERU_EXPORT void raiseXmlParseError(const String& file, int row);

}  // namespace peru
