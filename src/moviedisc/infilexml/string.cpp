// moviedisc/infilexml/string.cpp: the "string" parameter and its Base64 form.
#include "moviedisc/infilexml/string.h"

#include <cstring>
#include <string>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "peru/base64.h"
#include "peru/exception.h"

namespace moviedisc::infilexml {

namespace {

// Reads and writes a text parameter in one of two forms, chosen by a flag that reading sets and
// writing follows, so a parameter keeps the form it was read in. The plain form is one attribute.
// The other goes from text to UTF-8 bytes to Base64 on writing, and back through decodeMimeValue
// on reading.
bool isBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '+' || c == '/' || c == '=';
}

/// The value held by the first child as Base64 text.
peru::String decodeMimeValue(const TiXmlElement& element) {
    const TiXmlNode* child = element.FirstChild();
    // Only the first child counts: if it is no text node, the value is empty, whatever follows it.
    const TiXmlText* text = child ? child->ToText() : nullptr;
    if (!text)
        return peru::String();
    const std::string& encoded = text->ValueStr();
    // Blanks and line breaks are refused as well, so Base64 wrapped over several lines raises the
    // error.
    for (char c : encoded)
        if (!isBase64Character(c))
            throw peru::CError("invalid Base64 text in string parameter");
    peru::P<peru::IMemoryBlock> bytes = peru::decodeBase64(encoded.data(), int32_t(encoded.size()));
    return decodeUTF8(reinterpret_cast<const char*>(bytes->getData()), size_t(bytes->getSize()));
}

}  // namespace

CString::CString() = default;
CString::CString(const peru::String& name, const peru::String& value)
    : CFilterParam(name), m_value(value) {}
CString::~CString() = default;

peru::String CString::getElementName() const { return "string"; }

void CString::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    int32_t usesMime = 0;
    // A missing attribute, one that is no integer, and 0 all select the plain form. The flag is
    // set before decoding, so it has already changed if decoding throws.
    m_usesMime = queryIntAttribute(element, "usesmime", usesMime) && usesMime != 0;
    m_value = m_usesMime ? decodeMimeValue(element) : utf8Attribute(element, "value");
}

void CString::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    if (!m_usesMime) {
        setUTF8Attribute(element, "value", m_value);
        return;
    }
    setIntAttribute(element, "usesmime", 1);
    const std::string bytes = utf8Bytes(m_value);
    peru::String encoded = peru::encodeBase64(bytes.data(), int32_t(bytes.size()));
    TiXmlText* text = new TiXmlText(codePageBytes(encoded).c_str());
    // The flag must be set for the Base64 text to be written as a CDATA section rather than as
    // escaped text.
    text->SetCDATA(true);
    element.LinkEndChild(text);
}

}  // namespace moviedisc::infilexml
