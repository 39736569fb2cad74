// peru/empty_enum.cpp: the enumeration without elements.
#include "peru/empty_enum.h"

#include "peru/object_error.h"

namespace peru {

CEmptyEnum::CEmptyEnum() = default;
CEmptyEnum::~CEmptyEnum() = default;

bool CEmptyEnum::hasNext() {
    return false;
}

int32_t CEmptyEnum::getCount() {
    return 0;
}

void CEmptyEnum::next(PC<IBase>&) {
    throw CEndOfEnumError(this);
}

void CEmptyEnum::next(P<IBase>&) {
    throw CEndOfEnumError(this);
}

void CEmptyEnum::reset() {}

}  // namespace peru
