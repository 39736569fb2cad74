// web/oauth_exception.cpp
#include "web/oauth_exception.h"

namespace oauth2 {

// Carries sign-in errors whose type name is the plain prefix or, through `fromServer`, the prefix
// plus the server's code.
COAuthException::COAuthException(const peru::String& text, const peru::String& type)
    : CException(text, type) {}

COAuthException::~COAuthException() = default;

peru::P<peru::CException> COAuthException::clone() const {
    // Copies the derived type, so nothing is sliced to the base.
    return peru::newObject<COAuthException>(*this);
}

COAuthException COAuthException::fromServer(const peru::String& code, const peru::String& text) {
    return COAuthException(text, peru::String(kOAuthExceptionType) + u"." + code);
}

}  // namespace oauth2
