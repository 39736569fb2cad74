// moviedisc/infilexml/pass_through.cpp: the "passthrough" parameter.
#include "moviedisc/infilexml/pass_through.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

CPassThrough::CPassThrough() = default;
CPassThrough::CPassThrough(const peru::String& name, const peru::String& text)
    : CFilterParam(name), m_text(text) {}
CPassThrough::~CPassThrough() = default;

peru::String CPassThrough::getElementName() const { return "passthrough"; }

void CPassThrough::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    const TiXmlNode* child = element.FirstChild();
    const TiXmlText* text = child ? child->ToText() : nullptr;
    m_text = text ? codePageText(text->Value(), text->ValueStr().size())
                  : peru::String(peru::SNull());
}

void CPassThrough::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    element.LinkEndChild(new TiXmlText(codePageBytes(m_text).c_str()));
}

}  // namespace moviedisc::infilexml
