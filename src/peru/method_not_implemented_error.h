// peru/method_not_implemented_error.h: the error of an operation that an
// object does not support.
#pragma once

#include "peru/object_error.h"

namespace peru {

/// Raised by operations an object cannot perform. Its type is that of
/// `CObjectError`; its text is "Method not implemented (<object description,
/// empty without an object>): <method>." or "...: unspecified method." when
/// the method name is empty.
class PERU_EXPORT CMethodNotImplementedError : public CObjectError {
public:
    explicit CMethodNotImplementedError(const String& method, IBase* object = nullptr,
                                        const std::type_info* objectClass = nullptr);
    CMethodNotImplementedError(const CMethodNotImplementedError& other) = default;
    ~CMethodNotImplementedError() override;
    P<CException> clone() const override;

    String getMethod() const { return m_method; }

private:
    String m_method;
};

}  // namespace peru
