// med/production/portal_login.cpp
#include "med/production/portal_login.h"

#include <exception>

#include "med/production/i_portal_login.h"
#include "peru/log_manager.h"
#include "peru/string.h"

namespace med {

bool logInToPortal(IPortalLogin& portal, const SPortalClient& client) {
    if (client.clientId.empty() || client.clientSecret.empty() || client.redirectPage.empty() ||
        client.scope.empty()) {
        peru::logError("med", peru::String("video portal login: no OAuth2 client is configured"));
        return false;
    }
    try {
        portal.setCallbackValue(103, client.scope);
        portal.setCallbackValue(100, client.clientId);
        portal.setCallbackValue(101, client.clientSecret);
        portal.setCallbackValue(102, client.redirectPage);
        return portal.authorize(0);
    } catch (const std::exception&) {
        // The portal's text may quote what it was given, the secret included:
        // the log says only that the login broke off; the wizard refuses.
        peru::logError("med", peru::String("video portal login: the portal raised an error"));
        return false;
    }
}

}  // namespace med
