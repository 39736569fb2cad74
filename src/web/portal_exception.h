// web/portal_exception.h: `portal::CPortalException`, an error of a portal's
// sign-in or upload with its code.
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "web_export.h"

namespace portal {

/// Codes besides the HTTP statuses of failed upload requests.
enum EPortalError : int32_t {
    kPortalBaseError = 1,
    kPortalNoClient = 100,
    kPortalOAuth2Error = 103,
};

/// Thrown by value; `clone` keeps the code and the portal. The portal (may
/// be null) is the one that raised it.
class WEB_EXPORT CPortalException : public peru::CException {
public:
    CPortalException(int32_t code, peru::IBase* portal, const peru::String& text,
                     const peru::String& type);
    CPortalException(const CPortalException& other) = default;
    ~CPortalException() override;
    peru::P<peru::CException> clone() const override;

    int32_t getCode() const { return m_code; }
    const peru::P<peru::IBase>& getPortal() const { return m_portal; }

private:
    int32_t m_code;
    peru::P<peru::IBase> m_portal;
};

}  // namespace portal
