// peru/wxutil/language_manager.h: moves the toolkit's locale and translations
// along with the program's language.
#pragma once

#include <map>
#include <string>

#include <wx/string.h>
#include <wx/thread.h>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/wxutil/locale.h"
#include "peru_wxutil_export.h"
#include "tlm_lang_manager/i_language_manager_listener.h"
#include "tlm_lang_manager/language_code.h"

namespace wxutil {

/// Listens to the language manager; on every change of language it puts a
/// new `CLocale` in place and gives the toolkit translations that answer
/// from the string localizer, so a language file translates a toolkit text
/// ("&Cancel") by an entry "id:&Cancel". The process-wide one is a global
/// object of the registry (`getLanguageManager`), registered with the
/// language manager by `IniWXLanguageManager::_init`. The change of
/// language runs on the main thread; `getText` may be called from any
/// thread (guarded by the cache lock). Raises nothing of its own.
class PERU_WXUTIL_EXPORT CLanguageManager : public peru::CObject,
                                            public virtual tlm_lang::ILanguageManagerListener {
public:
    CLanguageManager();
    ~CLanguageManager() override;

    /// Empties the text cache, replaces the toolkit locale and its
    /// translations. Toolkit messages are switched off meanwhile: a language
    /// the toolkit or the C library does not know only leaves the toolkit's
    /// formats as they were.
    void setCurrentlanguageID(const tlm_lang::CLanguageCode& language);
    void onLanguageChanged(const tlm_lang::CLanguageCode& language) override;

    /// The translation of a toolkit text: the localizer's text of
    /// "id:" + `source`, else `source`. The reference stays valid until the
    /// next change of language.
    const wxString& getText(const peru::String& source);

    /// Lets go of the toolkit locale (the one before it comes back) and
    /// empties the cache; the next change of language makes a new one. For
    /// the end of the process, while the toolkit is still loaded.
    void releaseToolkitLocale();

    /// The toolkit's name of a language tag: "-" becomes "_" and the part
    /// after the first "_" is upper-cased ("de-de" and "de-DE" give de_DE).
    static wxString toLocaleName(const wxString& tag);

private:
    /// Our own toolkit language id for a locale name, added to the toolkit's
    /// table (left-to-right) on first use.
    int languageIdFor(const wxString& name, int toolkitLanguage);

    peru::P<CLocale> m_locale;
    std::map<std::u16string, wxString> m_cache;  // guarded by m_cacheLock
    wxCriticalSection m_cacheLock;
    std::map<wxString, int> m_languageIds;  // main thread only
};

/// The process-wide wx language manager, made on its first request.
PERU_WXUTIL_EXPORT const peru::P<CLanguageManager>& getLanguageManager();

/// The start-up registration of the wx language manager with the language
/// manager. Every module that translates through the toolkit holds a static
/// flag initialised by `_init`, so the registration exists once any of them
/// is loaded.
class PERU_WXUTIL_EXPORT IniWXLanguageManager {
public:
    /// Makes both managers and registers the wx one as a listener, once per
    /// process: true the first time, false (and nothing done) later.
    static bool _init();
};

}  // namespace wxutil
