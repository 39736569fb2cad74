// moviedisc/infilexml/boolean_param_base.cpp: true-or-false parameters.
#include "moviedisc/infilexml/boolean_param_base.h"

#include <cstring>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Holds a flag together with the two words it is written in; reading can replace the words, and
// writing picks one by the flag.
CBooleanParamBase::CBooleanParamBase(const peru::String& name, bool value,
                                     const peru::String& trueText, const peru::String& falseText)
    : CFilterParam(name), m_value(value), m_trueText(trueText), m_falseText(falseText) {}

CBooleanParamBase::~CBooleanParamBase() = default;

void CBooleanParamBase::readXml(const TiXmlElement& element) {
    CFilterParam::readXml(element);
    const char* value = element.Attribute("value");
    if (!value) {
        // Resets a value held from before; strcmp below also needs a non-null text.
        m_value = false;
        return;
    }
    m_value = std::strcmp(value, "true") == 0 || std::strcmp(value, "1") == 0;
    // A CBoolean read from "false" and then set to true writes "true", not "1". Case counts:
    // "TRUE" reads as false and leaves the texts alone.
    if (std::strcmp(value, "true") == 0 || std::strcmp(value, "false") == 0) {
        m_trueText = "true";
        m_falseText = "false";
    }
}

void CBooleanParamBase::writeXml(TiXmlElement& element) const {
    CFilterParam::writeXml(element);
    setCodePageAttribute(element, "value", m_value ? m_trueText : m_falseText);
}

}  // namespace moviedisc::infilexml
