// moviedisc/infilexml/bool.h: the parameter kind "bool", written "true" or
// "false" unless it was read as "1" or "0".
#pragma once

#include "moviedisc/infilexml/boolean_param_base.h"

namespace moviedisc::infilexml {

/// Rules of `CBooleanParamBase`; made only empty (false), usually by the
/// parameter factory.
class MOVIEDISC_INFILEXML_EXPORT CBool : public CBooleanParamBase {
public:
    CBool();
    ~CBool() override;

    peru::String getElementName() const override;
};

}  // namespace moviedisc::infilexml
