// moviedisc/infilexml/boolean_param_base.h: what the two true-or-false
// parameter kinds share: the value and the words it is written in.
#pragma once

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// A true-or-false parameter. "value" is written as the true or the false
/// text. Reading takes "true" and "1" as true and anything else (a missing
/// value included) as false; "true" and "false" also become the texts, so
/// the parameter writes back in the words it was read in. Rules of
/// `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CBooleanParamBase : public CFilterParam {
public:
    ~CBooleanParamBase() override;

    bool getValue() const { return m_value; }
    void setValue(bool value) { m_value = value; }
    peru::String getTrueText() const { return m_trueText; }
    peru::String getFalseText() const { return m_falseText; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

protected:
    CBooleanParamBase(const peru::String& name, bool value, const peru::String& trueText,
                      const peru::String& falseText);

private:
    bool m_value;
    peru::String m_trueText;
    peru::String m_falseText;
};

}  // namespace moviedisc::infilexml
