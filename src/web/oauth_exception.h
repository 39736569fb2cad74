// web/oauth_exception.h: `oauth2::COAuthException`, an error of the OAuth2
// sign-in; server errors carry the server's code in their type name.
#pragma once

#include "peru/exception.h"
#include "web_export.h"

namespace oauth2 {

inline constexpr const char16_t* kOAuthExceptionType = u"oauth2.exception";

/// Thrown by value. Its type is "oauth2.exception", or "oauth2.exception."
/// followed by the server's error code. Texts never hold the token or the
/// client secret.
class WEB_EXPORT COAuthException : public peru::CException {
public:
    explicit COAuthException(const peru::String& text,
                             const peru::String& type = peru::String(kOAuthExceptionType));
    COAuthException(const COAuthException& other) = default;
    ~COAuthException() override;
    peru::P<peru::CException> clone() const override;

    /// The error the server reported with `code` (type "oauth2.exception.<code>").
    static COAuthException fromServer(const peru::String& code, const peru::String& text);
};

}  // namespace oauth2
