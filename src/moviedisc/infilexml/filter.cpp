// moviedisc/infilexml/filter.cpp: reading and writing filters.
#include "moviedisc/infilexml/filter.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/float.h"
#include "moviedisc/infilexml/string.h"
#include "peru/object_error.h"

namespace moviedisc::infilexml {

CFilter::CFilter() = default;
CFilter::CFilter(double duration, const peru::String& src) : m_duration(duration), m_src(src) {}
CFilter::~CFilter() = default;

peru::String CFilter::getElementName() const { return "filter"; }

void CFilter::addParameter(const peru::P<CFilterParam>& param) {
    if (!param)
        throw peru::CInvalidArgError("param", "addParameter");
    m_params.push_back(param);
}

void CFilter::addStringParameter(const peru::String& name, const peru::String& text) {
    m_params.push_back(peru::newObject<CString>(name, text));
}

void CFilter::addFloatParameter(const peru::String& name, double value) {
    m_params.push_back(peru::newObject<CFloat>(name, value));
}

peru::P<CFilterParam> CFilter::getParameter(int32_t index) const {
    if (index < 0 || index >= getParameterCount())
        throw peru::CInvalidArgError("index", "getParameter");
    return m_params[size_t(index)];
}

void CFilter::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    queryDoubleAttribute(element, "duration", m_duration);
    m_src = utf8Attribute(element, "src");
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement())
        m_params.push_back(readFilterParam(*child));
}

void CFilter::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    setDoubleAttribute(element, "duration", m_duration);
    setUTF8Attribute(element, "src", m_src);
    for (const peru::P<CFilterParam>& param : m_params)
        writeFilterParam(element, *param);
}

}  // namespace moviedisc::infilexml
