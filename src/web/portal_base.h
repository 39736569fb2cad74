// web/portal_base.h: `portal::CPortalBase`, the properties and listeners of
// every portal, and `portal::CPortalBaseOAuth2`, the sign-in state of a
// portal that signs in by OAuth2.
#pragma once

#include <map>

#include "peru/frail_array.h"
#include "peru/object.h"
#include "web/i_portal.h"
#include "web/i_portal_listener.h"
#include "web/oauth2.h"
#include "web_export.h"

namespace portal {

/// Leaves the portal's own operations to subclasses. Confined to one thread
/// at a time (the wizard's, then the upload thread's).
class WEB_EXPORT CPortalBase : public peru::CObject, public virtual IPortal {
public:
    CPortalBase();
    ~CPortalBase() override;

    /// A later value replaces an earlier one.
    void setProperty(int32_t id, const peru::String& value) override;
    peru::String getProperty(int32_t id, const peru::String& defaultValue) override;
    void addListener(IPortalListener* listener) override;
    void addOwnedListener(IPortalListener* listener) override;
    bool removeListener(IPortalListener* listener) override;
    void removeAllListeners() override;

protected:
    /// Asks the listeners in registration order; false at the first false.
    bool notifyProgress(ICallbackData* data);

private:
    std::map<int32_t, peru::String> m_properties;
    peru::TFrailArray<IPortalListener> m_listeners;
};

/// Holds the one set of sign-in members that its subclasses fill, so that
/// `signOut` forgets the token they signed in with.
class WEB_EXPORT CPortalBaseOAuth2 : public CPortalBase, public virtual IPortalOAuth2 {
public:
    CPortalBaseOAuth2();
    ~CPortalBaseOAuth2() override;

    /// Forgets the stored token; nothing before the first `authorize`.
    void signOut() override;
    peru::P<oauth2::COAuth2> getOAuth2() override { return m_oauth; }

protected:
    peru::String m_clientId;
    peru::String m_clientSecret;
    peru::P<oauth2::COAuth2> m_oauth;
};

}  // namespace portal
