// peru/no_such_object_error.cpp: the error of a lookup that found nothing.
#include "peru/no_such_object_error.h"

#include "peru/localize.h"

namespace peru {

CNoSuchObjectError::CNoSuchObjectError(const String& text) {
    setText(text->isNull() ? localize("peru.CNoSuchObjectError.desc", "No such object.") : text);
}

CNoSuchObjectError::~CNoSuchObjectError() = default;

P<CException> CNoSuchObjectError::clone() const {
    P<CException> copy;
    copy.attach(new CNoSuchObjectError(*this));
    return copy;
}

}  // namespace peru
