// moviedisc/infilexml/xml_text.h: the text form of movie descriptions. Printed
// with TinyXML's printer, one tab per level and "\n" after each line, without
// declaration; read back only through the guarded TinyXML entry.
#pragma once

#include <string>

#include "moviedisc_infilexml_export.h"
#include "peru/string.h"

class TiXmlDocument;
class TiXmlElement;

namespace moviedisc::infilexml {

class IInfileXmlNode;

/// Makes an element named `elementName` (code-page text), lets `node` fill
/// it and prints it. The bytes are answered as code-page text; converting
/// the answer to the code page gives them back exactly. What `writeXml`
/// raises passes through.
MOVIEDISC_INFILEXML_EXPORT peru::String xmlNodeToString(const IInfileXmlNode& node,
                                                        const peru::String& elementName);

/// The printed bytes of `xmlNodeToString`, for callers that want them without the
/// code-page text in between.
MOVIEDISC_INFILEXML_EXPORT std::string xmlNodeToBytes(const IInfileXmlNode& node,
                                                      const peru::String& elementName);

/// Prints `element` in the same form.
MOVIEDISC_INFILEXML_EXPORT peru::String printXmlElement(const TiXmlElement& element);

/// Parses the code-page bytes of `text` into the empty `document` as UTF-8.
/// Raises `peru::CError` when the text is refused or does not parse.
MOVIEDISC_INFILEXML_EXPORT void parseXmlText(TiXmlDocument& document, const peru::String& text);

}  // namespace moviedisc::infilexml
