// moviedisc/infilexml/bool.cpp: the "bool" parameter.
#include "moviedisc/infilexml/bool.h"

namespace moviedisc::infilexml {

CBool::CBool() : CBooleanParamBase(peru::String(), false, "true", "false") {}
CBool::~CBool() = default;

peru::String CBool::getElementName() const { return "bool"; }

}  // namespace moviedisc::infilexml
