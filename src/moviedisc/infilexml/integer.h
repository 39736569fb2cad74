// moviedisc/infilexml/integer.h: the parameter kind "integer", a 32-bit
// whole number.
#pragma once

#include <cstdint>

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// 0 when new; a "value" that does not read keeps the value. Rules of
/// `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CInteger : public CFilterParam {
public:
    CInteger();
    CInteger(const peru::String& name, int32_t value);
    ~CInteger() override;

    peru::String getElementName() const override;
    int32_t getValue() const { return m_value; }
    void setValue(int32_t value) { m_value = value; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    int32_t m_value = 0;
};

}  // namespace moviedisc::infilexml
