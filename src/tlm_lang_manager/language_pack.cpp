// tlm_lang_manager/language_pack.cpp: finding, ranking and activating the
// language files of one module.
#include "tlm_lang_manager/language_pack.h"

#include "peru/exception.h"
#include "peru/file_system_manager.h"
#include "peru/i_file_object.h"
#include "peru/localize.h"
#include "peru/log_manager.h"
#include "peru/string_format.h"
#include "peru/uri_to_path.h"
#include "tlm_lang_manager/resource_file.h"

namespace tlm_lang {

namespace {

const char16_t kComponent[] = u"tlm_lang::manager";

// Keeps "no text" apart from an empty text: a null input becomes a null string, while a present
// text of length 0 goes through the conversion.
peru::String fromResString(const CResString& text) {
    return text.isNull()
               ? peru::String(peru::SNull())
               : peru::String::fromUTF16(text.getText(), static_cast<int>(text.getLength()));
}

}  // namespace

void logLoadingError(const peru::String& path) {
    peru::CStringFormat format(u"error while loading '%s'");
    format.doString(path);
    peru::logException(kComponent,
                       peru::CException(format.toString(), peru::String(peru::SNull())));
}

CLanguagePack::CLanguagePack(const peru::String& folder, const peru::String& prefix,
                             const peru::String& applicationId)
    : m_folder(folder), m_prefix(prefix), m_applicationId(applicationId) {
    load();
}

CLanguagePack::~CLanguagePack() = default;

void CLanguagePack::load() {
    m_files.clear();
    peru::String folder = m_folder;
    // The separator is added to a local copy, "lang" becoming "lang/", so getFolder still answers
    // the path as it was given.
    if (!folder->endsWith("/"))
        folder = folder + "/";
    peru::P<peru::IURI> folderURI = peru::pathToURIViaSystem(folder);
    peru::P<peru::IFileObjectCursor> cursor =
        peru::getFileSystemManager()->createFolderCursor(folderURI.get(), u"*.tlmLang");
    // A null cursor is taken as an empty listing and leaves the pack without files.
    while (cursor && cursor->moveToNext()) {
        if (cursor->isFolder())
            continue;
        peru::P<peru::IURI> uri = cursor->getURI();
        // The try block sits inside the loop, so one unreadable file costs only itself and the
        // listing goes on.
        try {
            peru::P<CLanguageFile> file = peru::newObject<CLanguageFile>(uri.get());
            // The application id is in the file's header, so a file has to be read before it can
            // be turned away; a broken file of another module is therefore logged too.
            if (m_applicationId->isEmpty() ||
                file->getApplicationId()->equalsIgnoreCase(m_applicationId.get()))
                m_files.push_back(file);
        } catch (...) {
            // The file is left out; the log keeps the reason.
            logLoadingError(peru::uriToPathViaSystem(uri.get(), peru::kUriToPathFallback));
        }
    }
}

peru::P<CLanguageFile> CLanguagePack::getFile(int index) const {
    if (index < 0 || index >= getFileCount())
        return nullptr;
    return m_files[static_cast<size_t>(index)];
}

int CLanguagePack::findBestFile(const CLanguageCode& language) const {
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < getFileCount(); ++i) {
        const CLanguageCode& candidate = m_files[static_cast<size_t>(i)]->getLanguage();
        int score = language.matchScore(candidate);
        if (score == 0 || score < bestScore)
            continue;
        // At the first match best is still -1, but any positive score exceeds the starting 0, so
        // the second test never indexes with -1. On a tie the two files are compared: if both
        // score 2 against the language but only 1 against each other, the later one wins; if they
        // also score 2 against each other, the earlier one stays.
        if (score > bestScore ||
            candidate.matchScore(m_files[static_cast<size_t>(best)]->getLanguage()) < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// Takes the answer of findBestFile as it is, where -1 means that no file fits. Another index
// outside the list gives false without a log entry.
bool CLanguagePack::activate(int index) {
    if (index == -1)
        return true;
    peru::P<CLanguageFile> file = getFile(index);
    if (!file)
        return false;
    // Made before the try block because the handler needs the path for its message; an error
    // raised here goes to the caller.
    std::u16string path = languageFilePath(file->getURI().get());
    try {
        CResourceFile resources;
        // The whole table is read before the first text is stored, so a damaged file changes
        // nothing in the localizer. Only an error in the loop below can leave part of the texts
        // behind.
        resources.readStringTables(path.c_str());
        const peru::P<peru::IStringLocalizer>& localizer = peru::getStringLocalizer();
        // The cursor walks entries owned by resources, which therefore has to live until the loop
        // ends.
        CStringTable::CCursor entry(resources.getStringTable());
        while (entry.next()) {
            // An entry without a key cannot be looked up; it is passed over.
            if (!entry.getKey().isNull())
                localizer->setText(fromResString(entry.getKey()), fromResString(entry.getText()));
        }
        return true;
    } catch (...) {
        // Reported through the log; the caller learns it from the answer.
        logLoadingError(peru::String(path.c_str()));
        return false;
    }
}

}  // namespace tlm_lang
