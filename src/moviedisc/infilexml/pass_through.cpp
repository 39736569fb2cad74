// moviedisc/infilexml/pass_through.cpp: the "passthrough" parameter.
#include "moviedisc/infilexml/pass_through.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

namespace {

/// Whether TinyXML's parser would drop spaces at the ends of `bytes`: it drops the
/// leading and trailing white space of a text node (its printer writes every byte
/// below 32 as a character reference, which the parser decodes, so only plain spaces
/// are lost). An inner run of spaces reads as one, as it always has: the documents
/// that travel this way (a page's XML, indented) lose nothing by it, and they keep
/// their form.
bool losesEdgeSpaces(const std::string& bytes) {
    return !bytes.empty() && (bytes.front() == ' ' || bytes.back() == ' ');
}

/// Appends `bytes` as CDATA sections, which TinyXML reads as they stand: one section
/// ends inside each "]]>" that `bytes` holds, and the next begins with its ">".
void appendAsCData(TiXmlElement& element, const std::string& bytes) {
    size_t from = 0;
    for (size_t end = bytes.find("]]>"); end != std::string::npos;
         end = bytes.find("]]>", end + 1)) {
        auto* section = new TiXmlText(bytes.substr(from, end + 2 - from).c_str());
        section->SetCDATA(true);
        element.LinkEndChild(section);
        from = end + 2;
    }
    auto* section = new TiXmlText(bytes.substr(from).c_str());
    section->SetCDATA(true);
    element.LinkEndChild(section);
}

}  // namespace

CPassThrough::CPassThrough() = default;
CPassThrough::CPassThrough(const peru::String& name, const peru::String& text)
    : CFilterParam(name), m_text(text) {}
CPassThrough::~CPassThrough() = default;

peru::String CPassThrough::getElementName() const { return "passthrough"; }

void CPassThrough::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    // The text nodes from the first child on: one, or the CDATA sections of a text
    // with spaces at its ends.
    std::string bytes;
    bool hasText = false;
    for (const TiXmlNode* child = element.FirstChild(); child && child->ToText();
         child = child->NextSibling()) {
        bytes += child->ToText()->ValueStr();
        hasText = true;
    }
    m_text = hasText ? codePageText(bytes.data(), bytes.size()) : peru::String(peru::SNull());
}

void CPassThrough::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    const std::string bytes = codePageBytes(m_text);
    // A text with spaces at its ends comes back as written from CDATA sections.
    if (losesEdgeSpaces(bytes))
        appendAsCData(element, bytes);
    else
        element.LinkEndChild(new TiXmlText(bytes.c_str()));
}

}  // namespace moviedisc::infilexml
