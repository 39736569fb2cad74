// peru/wxutil/language_manager.cpp: the toolkit locale and translations of the
// current language.
#include "peru/wxutil/language_manager.h"

#include <atomic>

#include <wx/log.h>
#include <wx/translation.h>

#include "peru/global_obj_factory.h"
#include "peru/wxutil/translations_loader.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_manager.h"

namespace wxutil {

namespace {

// The first of the language ids we add to the toolkit's table; far above
// the toolkit's own.
const int kFirstOwnLanguageId = 9999999;

const char16_t kKeyPrefix[] = u"id:";

bool isStandardCatalogueLoaded(wxTranslations* translations) {
    return translations->IsLoaded(
               wxString::Format("wxstd-%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION)) ||
           translations->IsLoaded("wxstd");
}

}  // namespace

CLanguageManager::CLanguageManager() : m_locale(peru::newObject<CLocale>()) {}

CLanguageManager::~CLanguageManager() = default;

void CLanguageManager::onLanguageChanged(const tlm_lang::CLanguageCode& language) {
    setCurrentlanguageID(language);
}

wxString CLanguageManager::toLocaleName(const wxString& tag) {
    wxString name = tag;
    name.Replace("-", "_");
    int separator = name.Find('_');
    if (separator != wxNOT_FOUND)
        name = name.Left(static_cast<size_t>(separator) + 1) +
               name.Mid(static_cast<size_t>(separator) + 1).Upper();
    return name;
}

int CLanguageManager::languageIdFor(const wxString& name, int toolkitLanguage) {
    // The toolkit's table only grows and answers the first entry of an id,
    // so every locale name keeps the id it was first given.
    auto found = m_languageIds.find(name);
    if (found != m_languageIds.end())
        return found->second;
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(toolkitLanguage);
    if (!info)
        return kFirstOwnLanguageId - 1;  // known to nobody: initialising fails quietly
    int id = kFirstOwnLanguageId + static_cast<int>(m_languageIds.size());
    wxLanguageInfo copy = *info;
    copy.Language = id;
    copy.LayoutDirection = wxLayout_LeftToRight;
    wxLocale::AddLanguage(copy);
    m_languageIds[name] = id;
    return id;
}

void CLanguageManager::setCurrentlanguageID(const tlm_lang::CLanguageCode& language) {
    {
        wxCriticalSectionLocker lock(m_cacheLock);
        m_cache.clear();
    }
    std::u16string tag = language.getName();
    wxString name =
        toLocaleName(toWxString(peru::String::fromUTF16(tag.data(), static_cast<int>(tag.size()))));
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
    int toolkitLanguage = info ? info->Language : wxLANGUAGE_DEFAULT;

    m_locale = nullptr;  // the previous locale comes back
    m_locale = peru::newObject<CLocale>();
    int id = languageIdFor(name, toolkitLanguage);

    // Fresh translations each time, so that no catalogue of the previous
    // language answers texts the new one lacks. The locale keeps them
    // because they are not its own.
    auto* translations = new wxTranslations;
    translations->SetLoader(new CTranslationsLoader(name));
    wxTranslations::Set(translations);

    wxLogNull quiet;
    if (!m_locale->Init(id, wxLOCALE_LOAD_DEFAULT) && !isStandardCatalogueLoaded(translations)) {
        // Without the toolkit's knowledge of the language (or before the
        // locale got that far) the localizer's texts still apply.
        translations->SetLanguage(name);
        translations->AddStdCatalog();
    }
}

const wxString& CLanguageManager::getText(const peru::String& source) {
    peru::String key = peru::String(kKeyPrefix) + source;
    peru::String units = key.toUTF16();
    std::u16string cacheKey(static_cast<const char16_t*>(units->getData()),
                            static_cast<size_t>(units->getByteLength()) / 2);
    wxCriticalSectionLocker lock(m_cacheLock);
    auto found = m_cache.find(cacheKey);
    if (found == m_cache.end())
        found = m_cache.emplace(cacheKey, localizeWx(key, source)).first;
    return found->second;
}

const peru::P<CLanguageManager>& getLanguageManager() {
    static char key;
    return peru::getGlobalObject<CLanguageManager>(
        &key, +[] { return peru::newObject<CLanguageManager>(); });
}

bool IniWXLanguageManager::_init() {
    static std::atomic<bool> ran{false};
    if (ran.exchange(true))
        return false;
    const peru::P<CLanguageManager>& wxManager = getLanguageManager();
    tlm_lang::getLanguageManager()->addListener(wxManager);
    return true;
}

void CLanguageManager::releaseToolkitLocale() {
    {
        wxCriticalSectionLocker lock(m_cacheLock);
        m_cache.clear();
    }
    m_locale = nullptr;
}

namespace {

// This module translates through the toolkit (its locale and stock labels),
// so loading it makes both managers and the registration, before any
// application object exists; later modules' flags find the work done.
// Because the registry is then made during loading, it is released only
// after the toolkit's library has been finalised at exit; the toolkit
// locale therefore goes when this module is finalised, while the toolkit is
// still whole.
struct SToolkitTranslation {
    SToolkitTranslation() : ready(IniWXLanguageManager::_init()), manager(getLanguageManager()) {}
    ~SToolkitTranslation() { manager->releaseToolkitLocale(); }

    bool ready;
    peru::P<CLanguageManager> manager;
};

const SToolkitTranslation s_toolkitTranslation;

}  // namespace

}  // namespace wxutil
