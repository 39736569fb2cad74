// moviedisc/infilexml/attribute_io.h: attribute values of a movie description
// in their fixed encodings (code-page or UTF-8 text) and numbers in the "C"
// form ("%g" and "%d" written, "%lf" and "%d" read), whatever the locale.
// Used inside this library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "peru/string.h"

class TiXmlElement;

namespace moviedisc::infilexml {

/// The bytes of `text` in the system code page; the null string gives "".
std::string codePageBytes(const peru::String& text);
/// The UTF-8 bytes of `text`; the null string gives "".
std::string utf8Bytes(const peru::String& text);
/// UTF-8 bytes decoded into UTF-16; each byte that starts no valid sequence
/// becomes U+FFFD.
peru::String decodeUTF8(const char* bytes, size_t length);
/// Code-page bytes as a code-page string. The code page is UTF-8: bytes
/// that are not (TinyXML writes character references above U+10FFFF as
/// such) are decoded with U+FFFD instead, so they print as valid text.
peru::String codePageText(const char* bytes, size_t length);

void setCodePageAttribute(TiXmlElement& element, const char* name, const peru::String& value);
void setUTF8Attribute(TiXmlElement& element, const char* name, const peru::String& value);
/// "%g" under the "C" locale.
void setDoubleAttribute(TiXmlElement& element, const char* name, double value);
void setIntAttribute(TiXmlElement& element, const char* name, int32_t value);

/// The attribute as code-page text; the null string when it is missing.
peru::String codePageAttribute(const TiXmlElement& element, const char* name);
/// The attribute decoded from UTF-8; the null string when it is missing.
peru::String utf8Attribute(const TiXmlElement& element, const char* name);
/// Reads a number from the start of the attribute (white space first is
/// passed over); false, with `value` unchanged, when the attribute is
/// missing, holds no number there, or the integer does not fit 32 bits.
bool queryDoubleAttribute(const TiXmlElement& element, const char* name, double& value);
bool queryIntAttribute(const TiXmlElement& element, const char* name, int32_t& value);

/// True when the element's name is exactly `name`.
bool hasName(const TiXmlElement& element, const char* name);

}  // namespace moviedisc::infilexml
