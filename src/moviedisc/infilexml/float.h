// moviedisc/infilexml/float.h: the parameter kind "float", a double written
// with "%g" (six significant digits).
#pragma once

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// 0 when new; a "value" that does not read keeps the value. Rules of
/// `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CFloat : public CFilterParam {
public:
    CFloat();
    CFloat(const peru::String& name, double value);
    ~CFloat() override;

    peru::String getElementName() const override;
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    double m_value = 0;
};

}  // namespace moviedisc::infilexml
