// peru/method_not_implemented_error.cpp: the text of the error.
#include "peru/method_not_implemented_error.h"

namespace peru {

// Composes the text of the error from the object's description and the method name, and clones the
// error as its full type.
CMethodNotImplementedError::CMethodNotImplementedError(const String& method, IBase* object,
                                                       const std::type_info* objectClass)
    : CObjectError(object, objectClass, String(SNull())), m_method(method) {
    setText(String("Method not implemented (") + describeObject(String()) +
            "): " + (method->isEmpty() ? String("unspecified method.") : method + "."));
}

CMethodNotImplementedError::~CMethodNotImplementedError() = default;

P<CException> CMethodNotImplementedError::clone() const {
    P<CException> copy;
    // Copying as the derived type keeps m_method for a caller who holds a CException.
    copy.attach(new CMethodNotImplementedError(*this));
    return copy;
}

}  // namespace peru
