// med/production/wizard/portal_login.h: the production wizard's login to the video
// portal before an upload production, over any `IPortalLogin`.
#pragma once

#include <wx/string.h>

#include "med_production_export.h"

namespace med {

class CRegistryKey;
class IPortalLogin;

/// The OAuth2 client registered for the editor: installation settings,
/// shipped empty. Never logged.
struct SPortalClient {
    wxString clientId;
    wxString clientSecret;
    wxString redirectPage;
    wxString scope;

    /// Whether every value is set: only then can a login be tried.
    bool isConfigured() const {
        return !clientId.empty() && !clientSecret.empty() && !redirectPage.empty() &&
               !scope.empty();
    }
};

/// The caption and the message that no portal client is configured, naming the four
/// settings and the machine settings file that configure one.
MED_PRODUCTION_EXPORT wxString portalClientMissingCaption();
MED_PRODUCTION_EXPORT wxString portalClientMissingMessage();

/// The client of the machine's settings (the product key's values
/// "med.portal.oauth2.clientid", "med.portal.oauth2.clientsecret",
/// "med.portal.oauth2.redirectpage" and "med.portal.oauth2.scope"); empty
/// values for what is missing or cannot be read.
MED_PRODUCTION_EXPORT SPortalClient readPortalClient(CRegistryKey& machineKey);
/// The same from the editor's key of the machine's settings.
MED_PRODUCTION_EXPORT SPortalClient readPortalClient();

/// Hands `client` to `portal` and logs the user in. False, with one log
/// line that names no client value, when the client is not configured or
/// the portal raises; the portal reports its own refusals.
MED_PRODUCTION_EXPORT bool logInToPortal(IPortalLogin& portal, const SPortalClient& client);

}  // namespace med
