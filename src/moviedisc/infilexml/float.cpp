// moviedisc/infilexml/float.cpp: the "float" parameter.
#include "moviedisc/infilexml/float.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

CFloat::CFloat() = default;
CFloat::CFloat(const peru::String& name, double value) : CFilterParam(name), m_value(value) {}
CFloat::~CFloat() = default;

peru::String CFloat::getElementName() const { return "float"; }

void CFloat::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    queryDoubleAttribute(element, "value", m_value);
}

void CFloat::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    setDoubleAttribute(element, "value", m_value);
}

}  // namespace moviedisc::infilexml
