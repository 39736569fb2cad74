// moviedisc/infilexml/boolean.cpp: the "boolean" parameter.
#include "moviedisc/infilexml/boolean.h"

namespace moviedisc::infilexml {

// Supplies the base class with the texts "1" and "0" and the element name; the default constructor
// delegates with false.
CBoolean::CBoolean() : CBoolean(peru::String(), false) {}
CBoolean::CBoolean(const peru::String& name, bool value)
    : CBooleanParamBase(name, value, "1", "0") {}
CBoolean::~CBoolean() = default;

peru::String CBoolean::getElementName() const { return "boolean"; }

}  // namespace moviedisc::infilexml
