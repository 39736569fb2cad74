// moviedisc/infilexml/effect.cpp: reading and writing effects.
#include "moviedisc/infilexml/effect.h"

#include <cstring>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "peru/object_error.h"
#include "peru/uri.h"

namespace moviedisc::infilexml {

namespace {

template <class T>
void addTo(std::vector<peru::P<T>>& list, const peru::P<T>& param, const char* method) {
    if (!param)
        throw peru::CInvalidArgError("param", method);
    list.push_back(param);
}

template <class T>
peru::P<T> findIn(const std::vector<peru::P<T>>& list, const peru::String& name) {
    for (const peru::P<T>& param : list)
        if (param->getName() == name)
            return param;
    return nullptr;
}

template <class T>
peru::P<T> getFrom(const std::vector<peru::P<T>>& list, int32_t index, const char* method) {
    if (index < 0 || size_t(index) >= list.size())
        throw peru::CInvalidArgError("index", method);
    return list[size_t(index)];
}

/// Appends a `T` for every child of `parameter` named `name`.
template <class T>
void readAll(const TiXmlElement& parameter, const char* name, std::vector<peru::P<T>>& list) {
    for (const TiXmlElement* child = parameter.FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        peru::P<T> param = peru::newObject<T>();
        param->readXml(*child);
        list.push_back(param);
    }
}

template <class T>
void writeAll(TiXmlElement& parameter, const std::vector<peru::P<T>>& list) {
    for (const peru::P<T>& param : list)
        writeFilterParam(parameter, *param);
}

}  // namespace

CEffect::CEffect() = default;
CEffect::~CEffect() = default;

peru::String CEffect::getElementName() const { return "effect"; }

peru::P<peru::IURI> CEffect::getUri() const { return m_uri; }
void CEffect::setUri(const peru::IURI* uri) { m_uri = uri ? uri->clone() : nullptr; }

void CEffect::addFloatParameter(const peru::P<CFloat>& param) {
    addTo(m_floats, param, "addFloatParameter");
}
peru::P<CFloat> CEffect::findFloatParameter(const peru::String& name) const {
    return findIn(m_floats, name);
}
peru::P<CFloat> CEffect::getFloatParameter(int32_t index) const {
    return getFrom(m_floats, index, "getFloatParameter");
}
int32_t CEffect::getFloatParameterCount() const { return int32_t(m_floats.size()); }
bool CEffect::hasFloatParameter(const peru::String& name) const {
    return bool(findFloatParameter(name));
}

void CEffect::addIntegerParameter(const peru::P<CInteger>& param) {
    addTo(m_integers, param, "addIntegerParameter");
}
peru::P<CInteger> CEffect::findIntegerParameter(const peru::String& name) const {
    return findIn(m_integers, name);
}
peru::P<CInteger> CEffect::getIntegerParameter(int32_t index) const {
    return getFrom(m_integers, index, "getIntegerParameter");
}
int32_t CEffect::getIntegerParameterCount() const { return int32_t(m_integers.size()); }
bool CEffect::hasIntegerParameter(const peru::String& name) const {
    return bool(findIntegerParameter(name));
}

void CEffect::addStringParameter(const peru::P<CString>& param) {
    addTo(m_strings, param, "addStringParameter");
}
peru::P<CString> CEffect::findStringParameter(const peru::String& name) const {
    return findIn(m_strings, name);
}
peru::P<CString> CEffect::getStringParameter(int32_t index) const {
    return getFrom(m_strings, index, "getStringParameter");
}
int32_t CEffect::getStringParameterCount() const { return int32_t(m_strings.size()); }
bool CEffect::hasStringParameter(const peru::String& name) const {
    return bool(findStringParameter(name));
}

void CEffect::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    if (const char* uri = element.Attribute("uri"))
        m_uri = peru::makeURI(codePageText(uri, std::strlen(uri)));
    else
        m_uri = nullptr;
    m_floats.clear();
    const TiXmlElement* parameter = element.FirstChildElement("parameter");
    if (!parameter)
        return;
    readAll(*parameter, "float", m_floats);
    readAll(*parameter, "integer", m_integers);
    readAll(*parameter, "string", m_strings);
}

void CEffect::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    setCodePageAttribute(element, "uri", m_uri ? m_uri->toUTF8String() : peru::String());
    TiXmlElement* parameter = new TiXmlElement("parameter");
    element.LinkEndChild(parameter);
    writeAll(*parameter, m_floats);
    writeAll(*parameter, m_integers);
    writeAll(*parameter, m_strings);
}

}  // namespace moviedisc::infilexml
