// med/shell/i_credential_store.h: where the portal log-ins are kept.
#pragma once

#include <map>
#include <utility>

#include <wx/string.h>

#include "med_export.h"

namespace med {

/// Portal name -> (user name, password).
using PortalCredentials = std::map<wxString, std::pair<wxString, wxString>>;

/// The protected store of portal log-ins, one entry per portal. The
/// desktop keyring in the program (`CKeyringCredentialStore`); tests use an
/// in-memory one. Main thread. Failures are answered, never raised: a store
/// that cannot be reached reads nothing and keeps nothing.
class MED_EXPORT ICredentialStore {
public:
    virtual ~ICredentialStore() = default;
    /// Every stored entry; false (and nothing read) when the store cannot be
    /// reached.
    virtual bool readAll(PortalCredentials& entries) = 0;
    /// Stores or replaces the entry of `portal`; false when not kept.
    virtual bool store(const wxString& portal, const wxString& user, const wxString& password) = 0;
};

}  // namespace med
