// med/recording_manager.cpp: keeping, copying and deleting the recordings.
#include "med/recording_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/filefn.h>
#include <wx/log.h>

#include "med/app_hooks.h"
#include "med/error.h"
#include "med/movie_editor_app.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

namespace fs = std::filesystem;

// `ISystem` works on URIs while the rest of the class works on wx names, so its existence checks
// and deletions pass through this conversion.
peru::P<peru::IURI> recordingUri(const wxString& path) {
    return peru::pathToURIViaSystem(wxutil::fromWxString(path));
}

// The name is handed over as UTF-8 bytes, so non-ASCII folder names do not depend on the current
// locale's conversion.
fs::path recordingFsPath(const wxString& path) { return fs::path(path.utf8_string()); }

/// The path with links and "." / ".." resolved as far as it exists.
fs::path resolvedRecordingPath(const fs::path& path) {
    // The overload with an error code keeps an unreadable folder from throwing. The fallback works
    // on the text alone, so "/a/b/../c" still compares as "/a/c".
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : result;
}

/// A file name that stays inside the folder it is joined to.
bool isPlainRecordingName(const wxString& name) {
    // "take1.wav" passes; "..", "a/b" and an empty name do not. An embedded NUL is refused because
    // C file calls would end the path there.
    return !name.empty() && name != "." && name != ".." && name.find('/') == wxString::npos &&
           name.find('\0') == wxString::npos;
}

}  // namespace

CRecordingManager::CRecordingManager(const wxFileName& folder, TLog log)
    : m_folder(folder), m_log(std::move(log)) {}

CRecordingManager::~CRecordingManager() = default;

void CRecordingManager::log(const wxString& text) const {
    if (m_log)
        m_log(text);
    else
        peru::win32::outputDebugText(wxutil::fromWxString(text + "\n"));
}

void CRecordingManager::createFolder() const {
    const wxString path = m_folder.GetPath();
    wxLogNull quiet;  // the error below says it
    if (!wxFileName::DirExists(path) && !m_folder.Mkdir(0700, wxPATH_MKDIR_FULL))
        throw CError(kCouldNotCreateDirectory, "Could not create directory " + path);
    // The disk has the last word, so a normal return means that the folder is there and `add` can
    // be given files inside it.
    if (!wxFileName::DirExists(path))
        throw CError(kCouldNotCreateDirectory, "Could not create directory " + path);
}

bool CRecordingManager::isInFolder(const wxFileName& file) const {
    const fs::path path = recordingFsPath(file.GetFullPath());
    // A relative path would be resolved against the working directory, which says nothing about
    // the recording folder.
    if (!path.is_absolute() || !isPlainRecordingName(file.GetFullName()))
        return false;
    // The parents are compared, not the file itself: "Recording/sub/a.wav" has the parent
    // "Recording/sub" and fails, and a link lying in the folder counts by where it lies, not by
    // its target.
    return resolvedRecordingPath(path.parent_path()) ==
           resolvedRecordingPath(recordingFsPath(m_folder.GetPath()));
}

void CRecordingManager::add(const peru::P<CMusicItem>& item) {
    if (!item || isCurrentFile(item->getFile()))
        return;
    m_recordings.push_back(item);
}

bool CRecordingManager::isCurrentFile(const wxFileName& file) const {
    // The comparison is that of `wxFileName`, which follows the platform's rules for names, so it
    // is not a plain comparison of strings.
    return std::any_of(m_recordings.begin(), m_recordings.end(),
                       [&](const peru::P<CMusicItem>& item) { return item->getFile() == file; });
}

void CRecordingManager::remove(const peru::P<CMusicItem>& item) {
    if (!item)
        return;
    const wxFileName file = item->getFile();
    std::vector<peru::P<CMusicItem>> kept;
    // The split keeps the order of both lists, so the indexes of the remaining recordings only
    // close up.
    for (const peru::P<CMusicItem>& recording : m_recordings)
        (recording->getFile() == file ? m_discarded : kept).push_back(recording);
    // The swap has to come before the deletion: `deleteDiscardedFiles` spares files of current
    // recordings, and with the old list in place it would spare the one just removed.
    m_recordings.swap(kept);
    deleteDiscardedFiles();
}

void CRecordingManager::removeAt(int index) {
    // The index only picks the item; `remove` then matches by file. The local pointer keeps the
    // item alive while the lists change.
    if (peru::P<CMusicItem> item = getItem(index))
        remove(item);
}

void CRecordingManager::deleteDiscardedFiles() {
    const peru::P<peru::ISystem>& system = peru::getSystem();
    for (const peru::P<CMusicItem>& discarded : m_discarded) {
        const wxFileName file = discarded->getFile();
        // A new recording may have taken the name of a removed one.
        if (isCurrentFile(file))
            continue;
        peru::P<peru::IURI> uri = recordingUri(file.GetFullPath());
        // Discarded items stay listed after their file is gone, so each pass meets old entries
        // again and skips them here.
        if (!system->exists(uri))
            continue;
        if (!isInFolder(file)) {
            log("recording left in place, it lies outside the recording folder: " +
                file.GetFullPath());
            // The item stays among the discarded ones, so this message comes again at every later
            // removal until `clear`.
            continue;
        }
        // A file that cannot be deleted now is tried again at the next removal.
        if (!system->deleteFile(uri))
            log("recording could not be deleted yet: " + file.GetFullPath());
    }
}

int CRecordingManager::find(const wxString& fullName) const {
    dumpCount();
    for (size_t i = 0; i < m_recordings.size(); ++i)
        if (m_recordings[i]->getFile().GetFullName() == fullName)
            return int(i);
    return -1;
}

int CRecordingManager::dumpCount() const {
    peru::win32::outputDebugText(
        wxutil::fromWxString(wxString::Format("RecordingManager-count: %d\n", getCount())));
    return getCount();
}

peru::P<CMusicItem> CRecordingManager::getItem(int index) const {
    if (index < 0 || index >= getCount())
        return nullptr;
    return m_recordings[size_t(index)];
}

void CRecordingManager::copyRecordingsTo(const wxString& folder) const {
    const peru::P<peru::ISystem>& system = peru::getSystem();
    for (const peru::P<CMusicItem>& recording : m_recordings) {
        const wxFileName source = recording->getFile();
        const wxString name = source.GetFullName();
        wxFileName target(folder, name);
        // The name is tested before joining and the joined path after it, since `wxFileName`
        // splits the text by its own rules. Both folders are resolved, so a target folder reached
        // through a link still matches.
        if (!isPlainRecordingName(name) ||
            resolvedRecordingPath(recordingFsPath(target.GetFullPath()).parent_path()) !=
                resolvedRecordingPath(recordingFsPath(folder))) {
            log("recording not copied, its name leaves the folder: " + name);
            continue;
        }
        // The first recording in the list wins a shared name: of "/a/take.wav" and "/b/take.wav"
        // only the first is copied. `fillRecordingsFolder` therefore removes old copies before
        // calling this.
        if (system->exists(recordingUri(target.GetFullPath())))
            continue;
        wxLogNull quiet;  // a failed copy is logged below and the next one follows
        if (!wxCopyFile(source.GetFullPath(), target.GetFullPath(), true))
            log("recording could not be copied to " + target.GetFullPath());
    }
}

void CRecordingManager::deleteRecordingFolder() {
    if (!wxFileName::DirExists(m_folder.GetPath()))
        return;
    // The whole tree goes, including files that no recording in the list refers to; the lists
    // themselves are left to `clear`.
    if (!peru::getSystem()->deleteFolderTree(recordingUri(m_folder.GetPath())))
        log("recording folder could not be deleted: " + m_folder.GetPath());
}

void CRecordingManager::clear() {
    deleteRecordingFolder();
    m_recordings.clear();
    // Without this, the next removal would go on trying files of the recordings that were just
    // forgotten.
    m_discarded.clear();
}

namespace {

THeld<CRecordingManager> createRecordingManager(const wxFileName& folder) {
    return THeld<CRecordingManager>::of(
        peru::newObject<CRecordingManager>(folder, [](const wxString& text) {
            // The application is looked up for each message instead of being captured, so a
            // message that comes when there is none is dropped.
            if (const peru::P<CMovieEditorApp>& app = getMovieEditorApp())
                app->writeLog(text);
        }));
}

}  // namespace

// This only sets the hook; no manager is made until the hook is called with a folder.
void registerRecordingManager() { getAppHooks().createRecordingManager = &createRecordingManager; }

}  // namespace med
