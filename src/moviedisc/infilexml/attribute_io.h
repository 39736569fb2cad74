// moviedisc/infilexml/attribute_io.h: attribute values of a movie description
// in their fixed encodings (code-page or UTF-8 text) and numbers in the "C"
// form ("%g" and "%d" written, "%lf" and "%d" read), whatever the locale.
// Shared with the disc-menu document, which embeds movie descriptions and
// writes its attributes in the same encodings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "moviedisc_infilexml_export.h"
#include "peru/string.h"

class TiXmlElement;

namespace moviedisc::infilexml {

/// The bytes of `text` in the system code page; the null string gives "".
MOVIEDISC_INFILEXML_EXPORT std::string codePageBytes(const peru::String& text);
/// The UTF-8 bytes of `text`; the null string gives "".
MOVIEDISC_INFILEXML_EXPORT std::string utf8Bytes(const peru::String& text);
/// UTF-8 bytes decoded into UTF-16; each byte that starts no valid sequence
/// becomes U+FFFD.
MOVIEDISC_INFILEXML_EXPORT peru::String decodeUTF8(const char* bytes, size_t length);
/// Code-page bytes as a code-page string. The code page is UTF-8: bytes
/// that are not (TinyXML writes character references above U+10FFFF as
/// such) are decoded with U+FFFD instead, so they print as valid text.
MOVIEDISC_INFILEXML_EXPORT peru::String codePageText(const char* bytes, size_t length);

MOVIEDISC_INFILEXML_EXPORT void setCodePageAttribute(TiXmlElement& element, const char* name,
                                                     const peru::String& value);
MOVIEDISC_INFILEXML_EXPORT void setUTF8Attribute(TiXmlElement& element, const char* name,
                                                 const peru::String& value);
/// "%g" under the "C" locale.
MOVIEDISC_INFILEXML_EXPORT void setDoubleAttribute(TiXmlElement& element, const char* name,
                                                   double value);
MOVIEDISC_INFILEXML_EXPORT void setIntAttribute(TiXmlElement& element, const char* name,
                                                int32_t value);

/// The attribute as code-page text; the null string when it is missing.
MOVIEDISC_INFILEXML_EXPORT peru::String codePageAttribute(const TiXmlElement& element,
                                                          const char* name);
/// The attribute decoded from UTF-8; the null string when it is missing.
MOVIEDISC_INFILEXML_EXPORT peru::String utf8Attribute(const TiXmlElement& element,
                                                      const char* name);
/// Reads a number from the start of the attribute (white space first is
/// passed over); false, with `value` unchanged, when the attribute is
/// missing, holds no number there, or the integer does not fit 32 bits.
MOVIEDISC_INFILEXML_EXPORT bool queryDoubleAttribute(const TiXmlElement& element, const char* name,
                                                     double& value);
MOVIEDISC_INFILEXML_EXPORT bool queryIntAttribute(const TiXmlElement& element, const char* name,
                                                  int32_t& value);

/// True when the element's name is exactly `name`.
MOVIEDISC_INFILEXML_EXPORT bool hasName(const TiXmlElement& element, const char* name);

}  // namespace moviedisc::infilexml
