// moviedisc/infilexml/integer.cpp: the "integer" parameter.
#include "moviedisc/infilexml/integer.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

CInteger::CInteger() = default;
CInteger::CInteger(const peru::String& name, int32_t value) : CFilterParam(name), m_value(value) {}
CInteger::~CInteger() = default;

peru::String CInteger::getElementName() const { return "integer"; }

void CInteger::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    queryIntAttribute(element, "value", m_value);
}

void CInteger::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    setIntAttribute(element, "value", m_value);
}

}  // namespace moviedisc::infilexml
