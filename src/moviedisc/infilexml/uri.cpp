// moviedisc/infilexml/uri.cpp: the "uri" parameter.
#include "moviedisc/infilexml/uri.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Adds a text value to the shared filter parameter: both directions let CFilterParam handle its
// part first, then carry "value" as UTF-8, and writing hands the value over even when it is empty.
CUri::CUri() = default;
CUri::CUri(const peru::String& name, const peru::String& value)
    : CFilterParam(name), m_value(value) {}
CUri::~CUri() = default;

peru::String CUri::getElementName() const { return "uri"; }

void CUri::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    m_value = utf8Attribute(element, "value");
}

void CUri::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    setUTF8Attribute(element, "value", m_value);
}

}  // namespace moviedisc::infilexml
