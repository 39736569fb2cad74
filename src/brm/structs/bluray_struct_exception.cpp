// brm/structs/bluray_struct_exception.cpp
#include "brm/structs/bluray_struct_exception.h"

namespace brm::structs {

namespace {
// Builds and throws the errors of the structures; orDefault replaces an empty message or type
// before it reaches peru::CException, so neither is stored empty.
peru::String orDefault(const peru::String& text, const char* fallback) {
    return text->isEmpty() ? peru::String(fallback) : text;
}
}  // namespace

CBlurayStructException::CBlurayStructException(const peru::String& text, const peru::String& type)
    : peru::CException(orDefault(text, "Unspecified error"), orDefault(type, "Error")) {}

CBlurayStructException::~CBlurayStructException() = default;

// Copies as the derived class, so a caller that holds only a CException reference still gets a
// CBlurayStructException.
peru::P<peru::CException> CBlurayStructException::clone() const {
    return peru::newObject<CBlurayStructException>(*this);
}

void raiseStructError(const peru::String& text) {
    throw CBlurayStructException(text, "Struct error");
}

void raiseInvalidCast(const peru::String& text) {
    throw CBlurayStructException(text, "invalid cast");
}

}  // namespace brm::structs
