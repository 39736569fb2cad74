// tlm_lang_manager/language_manager.cpp: language packs, the current language
// and its listeners.
#include "tlm_lang_manager/language_manager.h"

#include <exception>

#include "peru/exception.h"
#include "peru/global_obj_factory.h"
#include "peru/localize.h"
#include "peru/log_manager.h"
#include "peru/string_format.h"
#include "tlm_lang_manager/locale_ids.h"

namespace tlm_lang {

namespace {

const char16_t kComponent[] = u"tlm_lang::manager";

void logInfo(const peru::String& text) { peru::getLogManager()->logInfo(kComponent, text); }

// The length is passed along with the pointer, so the conversion does not have to search for a
// terminator.
peru::String nameOf(const CLanguageCode& language) {
    std::u16string name = language.getName();
    return peru::String::fromUTF16(name.data(), static_cast<int>(name.size()));
}

}  // namespace

CLanguageManager::CLanguageManager() = default;

CLanguageManager::~CLanguageManager() = default;

void CLanguageManager::addLanguagePack(const peru::String& folder, const peru::String& prefix,
                                       const peru::String& applicationId) {
    // The search comes first because making a pack lists the folder and reads the header of its
    // language files; a repeated call for the same module costs only this lookup.
    if (findPack(applicationId))
        return;
    addPack(peru::newObject<CLanguagePack>(folder, prefix, applicationId));
}

// Unlike addLanguagePack, this does not look for an existing pack. Of two packs with one id,
// findPack answers the earlier, while setCurrentLanguageID still activates both. The pack is read
// for the log line, so it must not be null.
void CLanguageManager::addPack(const peru::P<CLanguagePack>& pack) {
    peru::CStringFormat format(u"Added '%s' (files=%d)");
    format.doString(pack->getApplicationId());
    format.doInt(pack->getFileCount());
    logInfo(format.toString());
    m_packs.push_back(pack);
}

peru::P<CLanguagePack> CLanguageManager::findPack(const peru::String& applicationId) const {
    for (const peru::P<CLanguagePack>& pack : m_packs)
        if (pack->getApplicationId()->equalsIgnoreCase(applicationId.get()))
            return pack;
    return nullptr;
}

int CLanguageManager::getFileCount(const peru::String& applicationId) const {
    peru::P<CLanguagePack> pack = findPack(applicationId);
    return pack ? pack->getFileCount() : 0;
}

peru::P<CLanguageFile> CLanguageManager::getFile(const peru::String& applicationId,
                                                 int index) const {
    peru::P<CLanguagePack> pack = findPack(applicationId);
    return pack ? pack->getFile(index) : nullptr;
}

void CLanguageManager::addListener(const peru::P<ILanguageManagerListener>& listener) {
    m_listeners.push_back(listener);
}

// The order of steps matters. The current language is stored before listeners are told, so one
// that calls getCurrentLanguage gets the new value. The localizer is emptied before the packs fill
// it, since otherwise keys that the new files lack would keep texts of the previous language.
bool CLanguageManager::setCurrentLanguageID(const CLanguageCode& language) {
    peru::CStringFormat format(u"Setting Language: %s");
    format.doString(nameOf(language));
    logInfo(format.toString());
    m_current = language;
    peru::getStringLocalizer()->clear();
    bool found = false;
    for (const peru::P<CLanguagePack>& pack : m_packs) {
        int index = pack->findBestFile(language);
        if (index >= 0) {
            // The answer of activate is dropped: found records that a file matched, not that its
            // texts were loaded. A pack without a match adds nothing, and the others are still
            // handled.
            pack->activate(index);
            found = true;
        }
    }
    // A copy, so that a listener may add listeners while it is told.
    std::vector<peru::P<ILanguageManagerListener>> listeners = m_listeners;
    for (const peru::P<ILanguageManagerListener>& listener : listeners)
        listener->onLanguageChanged(language);
    return found;
}

CLanguageCode CLanguageManager::detectSystemLanguage() {
    try {
        logInfo(u"--------------------------");
        logInfo(u"Getting system language ID");
        logInfo(u"--------------------------");
        // With LC_ALL and LC_MESSAGES unset and LANG=de_DE.UTF-8 this gives 1031; a locale outside
        // the table gives 0.
        uint32_t localeId = getUserDefaultLocaleId();
        peru::CStringFormat format(u"LCID: %d");
        format.doInt(localeId, false);
        logInfo(format.toString());
        CLanguageCode language(localeId, CLanguageCode::byLocaleId);
        if (language.isValid()) {
            peru::CStringFormat found(u"System Language ID: %s");
            found.doString(nameOf(language));
            logInfo(found.toString());
            return language;
        }
        logInfo(u"could not detect systemm language");
    } catch (const std::exception& error) {
        // Our own errors are standard exceptions too; their text is what the
        // log needs.
        peru::logException(
            kComponent, peru::CException(peru::String(error.what()), peru::String(peru::SNull())));
    } catch (...) {
        // The handlers stand outside the try block, so an error raised by the logging here is not
        // caught again and leaves the method.
        peru::logError(kComponent,
                       u"An unknown an error occurred while detecting the system language");
    }
    // Reached when the record is not valid and after either handler, so a failed detection still
    // answers a usable language.
    return languageCodeEnUS();
}

const peru::P<CLanguageManager>& getLanguageManager() {
    // The variable's address serves as the key of the registry entry; its value is never used. It
    // is static so that the address is the same on each call.
    static char key;
    return peru::getGlobalObject<CLanguageManager>(&key, &createLanguageManager);
}

peru::P<CLanguageManager> createLanguageManager() { return peru::newObject<CLanguageManager>(); }

}  // namespace tlm_lang
