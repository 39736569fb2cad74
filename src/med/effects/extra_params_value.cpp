// med/effects/extra_params_value.cpp: the typed values and their nodes.
#include "med/effects/extra_params_value.h"

#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/float.h"
#include "moviedisc/infilexml/integer.h"
#include "moviedisc/infilexml/string.h"
#include "moviedisc/infilexml/uri.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace infilexml = moviedisc::infilexml;
using wxutil::fromWxString;

// Turns each typed parameter into the node class for its type, converting the wxString name on the
// way. The static create functions forward their arguments to a new reference-counted object.
// createNode reads the stored value when called and leaves it unchanged, so one value can feed
// several filters, with a separate node each time.
peru::P<CExtraParamsBooleanValue> CExtraParamsBooleanValue::create(const wxString& name,
                                                                   bool value) {
    return peru::newObject<CExtraParamsBooleanValue>(name, value);
}

peru::P<infilexml::CFilterParam> CExtraParamsBooleanValue::createNode() const {
    return peru::newObject<infilexml::CBoolean>(fromWxString(getName()), m_value);
}

peru::P<CExtraParamsFloatValue> CExtraParamsFloatValue::create(const wxString& name,
                                                               double value) {
    return peru::newObject<CExtraParamsFloatValue>(name, value);
}

peru::P<infilexml::CFilterParam> CExtraParamsFloatValue::createNode() const {
    return peru::newObject<infilexml::CFloat>(fromWxString(getName()), m_value);
}

peru::P<CExtraParamsIntegerValue> CExtraParamsIntegerValue::create(const wxString& name,
                                                                   int32_t value) {
    return peru::newObject<CExtraParamsIntegerValue>(name, value);
}

peru::P<infilexml::CFilterParam> CExtraParamsIntegerValue::createNode() const {
    return peru::newObject<infilexml::CInteger>(fromWxString(getName()), m_value);
}

peru::P<CExtraParamsStringValue> CExtraParamsStringValue::create(const wxString& name,
                                                                 const wxString& value) {
    return peru::newObject<CExtraParamsStringValue>(name, value);
}

// The text is read at the time of the call, so a setValue made before writing shows in the node.
peru::P<infilexml::CFilterParam> CExtraParamsStringValue::createNode() const {
    return peru::newObject<infilexml::CString>(fromWxString(getName()), fromWxString(m_value));
}

peru::P<CExtraParamsURIValue> CExtraParamsURIValue::create(const wxString& name,
                                                           const wxFileName& file) {
    return peru::newObject<CExtraParamsURIValue>(name, file);
}

// The URI text is worked out for each node, and m_file stays a plain file name. GetFullPath joins
// folder, name and extension as they are held; a relative name is not made absolute before the
// conversion.
peru::P<infilexml::CFilterParam> CExtraParamsURIValue::createNode() const {
    return peru::newObject<infilexml::CUri>(
        fromWxString(getName()), fromWxString(wxutil::pathToURIText(m_file.GetFullPath())));
}

}  // namespace med
