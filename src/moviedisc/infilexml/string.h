// moviedisc/infilexml/string.h: the parameter kind "string": a text in the
// "value" attribute, or, for a parameter read with "usesmime", Base64 of its
// UTF-8 bytes in a CDATA section, which keeps line breaks and blanks.
#pragma once

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// A text parameter. The uses-mime flag is false on every new parameter and
/// is set only by reading a document that has it. Reading raises
/// `peru::CError` for Base64 text holding a character outside the alphabet;
/// a uses-mime element without text reads the empty value, and decoded
/// bytes that are not UTF-8 become U+FFFD. Rules of `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CString : public CFilterParam {
public:
    CString();
    CString(const peru::String& name, const peru::String& value);
    ~CString() override;

    peru::String getElementName() const override;
    peru::String getValue() const { return m_value; }
    void setValue(const peru::String& value) { m_value = value; }
    bool getUsesMime() const { return m_usesMime; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::String m_value;
    bool m_usesMime = false;
};

}  // namespace moviedisc::infilexml
