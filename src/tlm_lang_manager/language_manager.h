// tlm_lang_manager/language_manager.h: the program's current language, its
// language packs and the listeners that follow a change of language.
#pragma once

#include <vector>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "tlm_lang_manager/i_language_manager_listener.h"
#include "tlm_lang_manager/language_code.h"
#include "tlm_lang_manager/language_file.h"
#include "tlm_lang_manager/language_pack.h"

namespace tlm_lang {

/// Keeps one language pack per module and fills the process-wide string
/// localizer with the texts of the chosen language. The process-wide one is
/// a global object of the registry (`getLanguageManager`); tests may make
/// their own with `newObject`. Takes no lock: it is used on the main thread
/// only (the localizer it fills guards itself). Logs under
/// "tlm_lang::manager"; errors of the log manager pass through, bad language
/// files never raise.
class TLM_LANG_EXPORT CLanguageManager : public peru::CObject {
public:
    CLanguageManager();
    ~CLanguageManager() override;

    /// Makes a pack of `folder` unless one with this application id exists
    /// already (ignoring case), in which case nothing happens.
    void addLanguagePack(const peru::String& folder, const peru::String& prefix,
                         const peru::String& applicationId);
    /// Logs "Added '<id>' (files=<n>)" and appends the pack.
    void addPack(const peru::P<CLanguagePack>& pack);
    /// The first pack whose application id equals `applicationId` ignoring
    /// case; null when none.
    peru::P<CLanguagePack> findPack(const peru::String& applicationId) const;
    /// 0 when there is no such pack.
    int getFileCount(const peru::String& applicationId) const;
    /// Null when there is no such pack or no file at `index`.
    peru::P<CLanguageFile> getFile(const peru::String& applicationId, int index) const;

    /// Listeners stay until the manager is released.
    void addListener(const peru::P<ILanguageManagerListener>& listener);

    CLanguageCode getCurrentLanguage() const { return m_current; }
    /// Clears the localizer, activates the best file of every pack, then
    /// tells every listener in the order they were added. True when at least
    /// one pack had a fitting file (even when reading it failed).
    bool setCurrentLanguageID(const CLanguageCode& language);

    /// The user's language from the environment's locale, "en-US" when it
    /// names no language and country that we know.
    CLanguageCode detectSystemLanguage();

private:
    std::vector<peru::P<CLanguagePack>> m_packs;  // in the order they were added
    CLanguageCode m_current;
    std::vector<peru::P<ILanguageManagerListener>> m_listeners;
};

/// The process-wide language manager, made on its first request by
/// `createLanguageManager`. The application shell's accessor answers it.
TLM_LANG_EXPORT const peru::P<CLanguageManager>& getLanguageManager();
/// The registry's creator: a manager without packs, current language the
/// default record.
TLM_LANG_EXPORT peru::P<CLanguageManager> createLanguageManager();

}  // namespace tlm_lang
