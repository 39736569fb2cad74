// moviedisc/infilexml/pass_through.cpp: the "passthrough" parameter.
#include "moviedisc/infilexml/pass_through.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

namespace {

/// Whether TinyXML's parser would give back less than `bytes`: it drops the leading and
/// trailing spaces of a text node and reads each inner run as one. Its printer writes
/// every other byte below 32 as a character reference, which the parser decodes.
bool isCondensed(const std::string& bytes) {
    return !bytes.empty() &&
           (bytes.front() == ' ' || bytes.back() == ' ' || bytes.find("  ") != std::string::npos);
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
    const TiXmlNode* child = element.FirstChild();
    const TiXmlText* text = child ? child->ToText() : nullptr;
    m_text =
        text ? codePageText(text->Value(), text->ValueStr().size()) : peru::String(peru::SNull());
}

void CPassThrough::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    const std::string bytes = codePageBytes(m_text);
    // A text that TinyXML would condense comes back as written from CDATA sections.
    if (isCondensed(bytes))
        appendAsCData(element, bytes);
    else
        element.LinkEndChild(new TiXmlText(bytes.c_str()));
}

}  // namespace moviedisc::infilexml
