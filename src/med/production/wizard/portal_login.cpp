// med/production/wizard/portal_login.cpp
#include "med/production/wizard/portal_login.h"

#include <exception>

#include "med/core/localize.h"
#include "med/production/wizard/i_portal_login.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/registry_key.h"
#include "peru/exception.h"
#include "peru/log_manager.h"
#include "peru/string.h"

namespace med {

// Reads the portal's OAuth2 client from the machine settings and uses it to sign the user in. The
// four values travel in one SPortalClient from the registry key to the portal, and a login is
// tried only when all of them are set. Failures end in a plain false and a log line without any
// client value, while the caption and message functions supply the text for a missing client.
SPortalClient readPortalClient(CRegistryKey& machineKey) {
    SPortalClient client;
    try {
        // An exception at any of the four reads also drops the values read before it, so no
        // half-filled client comes out of a failed read.
        machineKey.queryValue("med.portal.oauth2.clientid", client.clientId);
        machineKey.queryValue("med.portal.oauth2.clientsecret", client.clientSecret);
        machineKey.queryValue("med.portal.oauth2.redirectpage", client.redirectPage);
        machineKey.queryValue("med.portal.oauth2.scope", client.scope);
    } catch (const peru::CException&) {
        // An unreadable machine file leaves the client unset: the login then
        // refuses with its own log line.
        return SPortalClient();
    }
    return client;
}

SPortalClient readPortalClient() {
    CRegistryKey machineKey =
        CRegistryKey::open(wxString("HKEY_LOCAL_MACHINE\\") + CMovieEditorApp::kSettingsKey);
    return readPortalClient(machineKey);
}

wxString portalClientMissingCaption() {
    return localizeToWx("med.portal.noclient.title", "No video portal client");
}

// The default text quotes the value names that readPortalClient queries, so a name changed there
// must be changed here as well.
wxString portalClientMissingMessage() {
    return localizeToWx(
        "med.portal.noclient.message",
        "No video portal client is configured, so the program cannot sign in to the video "
        "portal and upload.\n\nTo configure one, register an OAuth2 client with the portal "
        "and set its values \"med.portal.oauth2.clientid\", "
        "\"med.portal.oauth2.clientsecret\", \"med.portal.oauth2.redirectpage\" and "
        "\"med.portal.oauth2.scope\" in the machine settings file \"HKLM.xml\" beside the "
        "program.");
}

bool logInToPortal(IPortalLogin& portal, const SPortalClient& client) {
    // One blank value is enough to refuse, and the portal has then not been called at all.
    if (!client.isConfigured()) {
        peru::logError("med", peru::String("video portal login: no OAuth2 client is configured"));
        return false;
    }
    try {
        // All four values must be handed over before authorize, which starts the login with them.
        portal.setCallbackValue(103, client.scope);
        portal.setCallbackValue(100, client.clientId);
        portal.setCallbackValue(101, client.clientSecret);
        portal.setCallbackValue(102, client.redirectPage);
        // A false from the portal is passed on without a log line here.
        return portal.authorize(0);
    } catch (const std::exception&) {
        // The portal's text may quote what it was given, the secret included:
        // the log says only that the login broke off; the wizard refuses.
        peru::logError("med", peru::String("video portal login: the portal raised an error"));
        return false;
    }
}

}  // namespace med
