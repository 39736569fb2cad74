// moviedisc/infilexml/boolean.h: the parameter kind "boolean", written "1"
// or "0" unless it was read as "true" or "false".
#pragma once

#include "moviedisc/infilexml/boolean_param_base.h"

namespace moviedisc::infilexml {

/// Rules of `CBooleanParamBase`; false when made without a value.
class MOVIEDISC_INFILEXML_EXPORT CBoolean : public CBooleanParamBase {
public:
    CBoolean();
    CBoolean(const peru::String& name, bool value);
    ~CBoolean() override;

    peru::String getElementName() const override;
};

}  // namespace moviedisc::infilexml
