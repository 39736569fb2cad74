// med/shell/registry_settings.h: reading and writing the settings record from and
// to the user's registry key, with the machine-wide default language and the
// portal log-ins in the credential store.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/shell/app_settings.h"
#include "med/shell/i_credential_store.h"
#include "med/shell/registry_key.h"
#include "med_export.h"

namespace med {

/// What reading the settings needs of the application object.
class MED_EXPORT ISettingsHost {
public:
    virtual ~ISettingsHost() = default;
    virtual wxFileName getHomeFolder() = 0;
    virtual wxFileName getUserMusicFolder() = 0;
    virtual wxFileName getUserPicturesFolder() = 0;
    /// Stores the code and makes the language current.
    virtual void setLanguage(const wxString& code) = 0;
    virtual ICredentialStore& getCredentialStore() = 0;
};

/// Fills the record from `userKey`; an absent or empty key leaves everything
/// but the four first defaults untouched and asks no machine language.
/// Legacy plain portal values are moved into the credential store and
/// deleted from the key. A hive that cannot be read keeps the defaults and
/// writes one log line. Main thread.
MED_EXPORT void readRegistrySettings(CRegistryKey& userKey, CRegistryKey& machineKey,
                                     SAppSettings& settings, SAppSettingsExtras& extras,
                                     ISettingsHost& host);

/// Applies "defaultLangID" of the machine key when it exists and is not
/// empty.
MED_EXPORT void readLanguageFromMachine(CRegistryKey& machineKey, ISettingsHost& host);

/// Writes the record to `userKey` in one atomic change (making the key) and
/// the complete portal entries to the credential store; nothing secret goes
/// to the key. A hive that cannot be written is logged once, not raised.
MED_EXPORT void writeRegistrySettings(CRegistryKey& userKey, const SAppSettings& settings,
                                      const SAppSettingsExtras& extras, ISettingsHost& host);

/// The text of a colour as the settings store it: its name where the toolkit
/// knows one, else "rgb(r, g, b)".
MED_EXPORT wxString colourToSettingText(const wxColour& colour);
/// The colour of a stored text; empty or unknown texts give white.
MED_EXPORT wxColour colourFromSettingText(const wxString& text);

}  // namespace med
