// med/shell/keyring_credential_store.h: portal log-ins in the desktop keyring.
#pragma once

#include "med/shell/i_credential_store.h"

namespace med {

/// One keyring item per portal: schema "org.lumivista.Portal", attributes
/// "portal" and "user", the password as the secret. Without a keyring
/// nothing is kept (there is no file fallback) and one log line, which names
/// no user and no password, says so. Main thread.
class MED_EXPORT CKeyringCredentialStore : public ICredentialStore {
public:
    bool readAll(PortalCredentials& entries) override;
    bool store(const wxString& portal, const wxString& user, const wxString& password) override;

private:
    void logUnavailable(int code);

    bool m_reportedUnavailable = false;
};

}  // namespace med
