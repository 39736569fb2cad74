// peru/out_of_memory_exception.h: memory that could not be had.
#pragma once

#include "peru/exception.h"

namespace peru {

/// Raised where a large block (a picture buffer, a platform query's buffer)
/// cannot be allocated, in place of `std::bad_alloc`. Its type is
/// "OutOfMemory"; its text the message given, or "Unspecified error" for
/// the null String.
class PERU_EXPORT COutOfmemoryException : public CError {
public:
    explicit COutOfmemoryException(const String& message = String(SNull()));
    COutOfmemoryException(const COutOfmemoryException& other) = default;
    ~COutOfmemoryException() override;
    P<CException> clone() const override;
};

}  // namespace peru
