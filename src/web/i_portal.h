// web/i_portal.h: `portal::IPortal`, a video portal the editor signs in to
// and uploads to, and `portal::IPortalOAuth2`, one that signs in by OAuth2.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_guid.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace oauth2 {
class COAuth2;
}

namespace portal {

class IPortalListener;

/// Property ids of `setProperty`.
enum EPortalProperty : int32_t {
    kPropertyClientId = 100,
    kPropertyClientSecret = 101,
    kPropertyRedirectPage = 102,
    kPropertyScope = 103,
};

class IPortal : public virtual peru::IBase {
public:
    virtual peru::String getName() = 0;
    virtual peru::P<peru::IURI> getHomeURI() = 0;
    virtual peru::P<peru::IGUID> getId() = 0;
    /// True when signed in afterwards, false when the user closed the login
    /// window. `parentWindow` (may be null) is disabled while it shows.
    virtual bool authorize(void* parentWindow) = 0;
    virtual bool getFlag() = 0;
    virtual void setProperty(int32_t id, const peru::String& value) = 0;
    virtual peru::String getProperty(int32_t id, const peru::String& defaultValue) = 0;
    virtual peru::P<peru::IBase> getObject() = 0;
    virtual void signOut() = 0;
    virtual void addListener(IPortalListener* listener) = 0;
    virtual void addOwnedListener(IPortalListener* listener) = 0;
    virtual bool removeListener(IPortalListener* listener) = 0;
    virtual void removeAllListeners() = 0;
};

class IPortalOAuth2 : public virtual IPortal {
public:
    /// Null before `authorize`.
    virtual peru::P<oauth2::COAuth2> getOAuth2() = 0;
};

}  // namespace portal
