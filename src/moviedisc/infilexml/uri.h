// moviedisc/infilexml/uri.h: the parameter kind "uri", a URI text kept as
// text (UTF-8 in the document).
#pragma once

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// Empty when new; reads the null string when "value" is missing. Rules of
/// `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CUri : public CFilterParam {
public:
    CUri();
    CUri(const peru::String& name, const peru::String& value);
    ~CUri() override;

    peru::String getElementName() const override;
    peru::String getValue() const { return m_value; }
    void setValue(const peru::String& value) { m_value = value; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::String m_value;
};

}  // namespace moviedisc::infilexml
