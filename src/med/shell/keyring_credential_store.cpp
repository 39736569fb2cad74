// med/shell/keyring_credential_store.cpp: the portal schema over the credential
// store stand-in.
#include "med/shell/keyring_credential_store.h"

#include <string>

#include "lumi_secret.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Maps portal log-ins to keyring items of one schema, with the portal and user name as attributes
// and the password as the secret. Reading gathers the items through a callback into a scratch map,
// while storing clears the portal's items before it writes the new one. Both turn a failing
// library code into false and share one flag that limits the log to a single line per store
// object.
const char* const kPortalSchema = "org.lumivista.Portal";

void collectPortalEntry(const lumi_secret_attribute* attributes, int count, const char* secret,
                        void* user) {
    wxString portal, name;
    for (int i = 0; i < count; ++i) {
        std::string attribute = attributes[i].name;
        if (attribute == "portal")
            portal = wxString::FromUTF8(attributes[i].value);
        else if (attribute == "user")
            name = wxString::FromUTF8(attributes[i].value);
    }
    // An item without a portal attribute is dropped, and a later item of the same portal replaces
    // the earlier one in the map.
    if (!portal.empty())
        (*static_cast<PortalCredentials*>(user))[portal] = {name, wxString::FromUTF8(secret)};
}

}  // namespace

void CKeyringCredentialStore::logUnavailable(int code) {
    if (m_reportedUnavailable)
        return;
    // Never reset, so later failures stay silent even when their code differs.
    m_reportedUnavailable = true;
    wxString text = wxString("portal log-ins are not kept: ") + lumi_secret_strerror(code);
    peru::logError("med", wxutil::fromWxString(text));
}

bool CKeyringCredentialStore::readAll(PortalCredentials& entries) {
    PortalCredentials found;
    int code = lumi_secret_search(kPortalSchema, nullptr, 0, &collectPortalEntry, &found);
    if (code != LUMI_SECRET_OK) {
        logUnavailable(code);
        return false;
    }
    // The caller's map is replaced only after a successful search; on failure it keeps what it
    // held.
    entries = std::move(found);
    return true;
}

bool CKeyringCredentialStore::store(const wxString& portal, const wxString& user,
                                    const wxString& password) {
    // The attribute arrays below hold bare pointers into these strings, which therefore have to
    // live until both library calls are done.
    std::string portalText(portal.utf8_str().data());
    std::string userText(user.utf8_str().data());
    // One item per portal: an entry of an earlier user name goes first.
    const lumi_secret_attribute byPortal[] = {{"portal", portalText.c_str()}};
    int code = lumi_secret_clear(kPortalSchema, byPortal, 1);
    if (code == LUMI_SECRET_OK) {
        const lumi_secret_attribute attributes[] = {{"portal", portalText.c_str()},
                                                    {"user", userText.c_str()}};
        std::string label = "Lumivista portal log-in (" + portalText + ")";
        code = lumi_secret_store(kPortalSchema, attributes, 2, label.c_str(),
                                 password.utf8_str().data());
    }
    if (code != LUMI_SECRET_OK) {
        logUnavailable(code);
        return false;
    }
    return true;
}

}  // namespace med
