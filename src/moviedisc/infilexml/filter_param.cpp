// moviedisc/infilexml/filter_param.cpp: the parameter base and the table of
// parameter kinds.
#include "moviedisc/infilexml/filter_param.h"

#include <cstring>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/bool.h"
#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/float.h"
#include "moviedisc/infilexml/integer.h"
#include "moviedisc/infilexml/pass_through.h"
#include "moviedisc/infilexml/string.h"
#include "moviedisc/infilexml/uri.h"
#include "peru/exception.h"

namespace moviedisc::infilexml {

namespace {

template <class T>
peru::P<CFilterParam> make() {
    return peru::newObject<T>();
}

struct SParamKind {
    const char* elementName;
    peru::P<CFilterParam> (*create)();
};

const SParamKind kParamKinds[] = {
    {"string", &make<CString>}, {"passthrough", &make<CPassThrough>},
    {"boolean", &make<CBoolean>}, {"bool", &make<CBool>},
    {"uri", &make<CUri>},       {"float", &make<CFloat>},
    {"integer", &make<CInteger>},
};

peru::P<CFilterParam> createByName(const char* elementName) {
    for (const SParamKind& kind : kParamKinds)
        if (std::strcmp(kind.elementName, elementName) == 0)
            return kind.create();
    throw peru::CError("unknown filter param type");
}

}  // namespace

CFilterParam::CFilterParam() = default;
CFilterParam::CFilterParam(const peru::String& name) : m_name(name) {}
CFilterParam::~CFilterParam() = default;

void CFilterParam::readXml(const TiXmlElement& element) {
    m_name = codePageAttribute(element, "name");
}

void CFilterParam::writeXml(TiXmlElement& element) const {
    setCodePageAttribute(element, "name", m_name);
}

peru::P<CFilterParam> createFilterParam(const peru::String& elementName) {
    return createByName(codePageBytes(elementName).c_str());
}

peru::P<CFilterParam> readFilterParam(const TiXmlElement& element) {
    peru::P<CFilterParam> param = createByName(element.Value());
    param->readXml(element);
    return param;
}

void writeFilterParam(TiXmlElement& parent, const CFilterParam& param) {
    TiXmlElement* child = new TiXmlElement(codePageBytes(param.getElementName()).c_str());
    parent.LinkEndChild(child);
    param.writeXml(*child);
}

}  // namespace moviedisc::infilexml
