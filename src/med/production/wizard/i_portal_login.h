// med/production/wizard/i_portal_login.h: what the production wizard needs of a
// video-portal uploader to log the user in before a production.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "peru/i_base.h"
#include "med_production_export.h"

namespace med {

/// A video-portal uploader as far as logging in goes. Made per login by the
/// wizard's portal factory and released after it; main thread. `authorize`
/// may show a login window and may raise the portal's errors.
class MED_PRODUCTION_EXPORT IPortalLogin : public virtual peru::IBase {
public:
    /// The client values: 100 client id, 101 client secret, 102 redirect
    /// page, 103 scope.
    virtual void setCallbackValue(int32_t id, const wxString& value) = 0;
    /// True when the user is logged in afterwards.
    virtual bool authorize(int32_t mode) = 0;
};

}  // namespace med
