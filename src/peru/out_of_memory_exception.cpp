/*
 * Builds an error of type "OutOfMemory" around the given text; `clone` copies it through
 * `newObject`, keeping this class.
 */
#include "peru/out_of_memory_exception.h"

namespace peru {

COutOfmemoryException::COutOfmemoryException(const String& message)
    : CError(message, String("OutOfMemory")) {}

COutOfmemoryException::~COutOfmemoryException() = default;

P<CException> COutOfmemoryException::clone() const {
    return newObject<COutOfmemoryException>(*this);
}

}  // namespace peru
