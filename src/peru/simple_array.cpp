// peru/simple_array.cpp: the parts of the simple arrays that do not depend on
// the element type.
#include "peru/simple_array.h"

#include <string>

#include "peru/cleaning_simple_array.h"
#include "peru/object_error.h"

namespace peru {

CSimpleArrayTemplateBase::~CSimpleArrayTemplateBase() = default;

void CSimpleArrayTemplateBase::raiseBadIndex(const char* method, int64_t index) const {
    std::string argument = "index or size " + std::to_string(index);
    // Named by class only: arrays are often held by value, and an error that
    // kept a reference could outlive them.
    throw CInvalidArgError(String::fromUTF8(argument.c_str(), static_cast<int>(argument.size())),
                           String::fromUTF8(method, -1), nullptr, &typeid(*this));
}

CCleaningSimpleArrayTemplateBase::~CCleaningSimpleArrayTemplateBase() = default;

}  // namespace peru
