// med/recording/recording_manager.cpp: keeping, copying and deleting the recordings.
#include "med/recording/recording_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <system_error>

#include <wx/filefn.h>
#include <wx/log.h>

#include "med/core/error.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "peru/exception.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/os/file_lock.h"
#include "peru/win32/os/temp_file.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

namespace fs = std::filesystem;

peru::P<peru::IURI> recordingUri(const wxString& path) {
    return peru::pathToURIViaSystem(wxutil::fromWxString(path));
}

fs::path recordingFsPath(const wxString& path) { return fs::path(path.utf8_string()); }

/// The path with links and "." / ".." resolved as far as it exists.
fs::path resolvedRecordingPath(const fs::path& path) {
    // weakly_canonical resolves the existing part and normalises the rest, so a file not yet
    // written can be compared too. On an error only the text is normalised: "/a/b/../c" gives
    // "/a/c", with links left as they are.
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : result;
}

/// A file name that stays inside the folder it is joined to.
bool isPlainRecordingName(const wxString& name) {
    // A slash or ".." would lead to another folder once joined, and a NUL would cut the path short
    // in a system call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == wxString::npos &&
           name.find('\0') == wxString::npos;
}

/// Makes `folder` private (0700, ours, no link); false when `mustBeNew` and
/// the name is taken. Raises `CError` (kCouldNotCreateDirectory) naming it.
bool makeRecordingFolder(const wxFileName& folder, bool mustBeNew) {
    const wxString path = folder.GetPath();
    try {
        return peru::win32::os::makePrivateFolder(path.utf8_string(), mustBeNew);
    } catch (const peru::CException& error) {
        throw CError(kCouldNotCreateDirectory,
                     "Could not create directory " + path + ": " +
                         wxutil::toWxString(error.getText()));
    }
}

/// "<8 hex digits>.lock", the lock file of an editor's folder.
bool isEditorLockName(const std::string& name, std::string& folderName) {
    // The name must be 8 + 5 = 13 characters long: "0A1B2C3D.lock" answers true with folderName
    // "0A1B2C3D", while "notes.lock" fails by its length. folderName counts only when the answer
    // is true, as it is set before the digits are checked.
    constexpr size_t kDigits = 8;
    if (name.size() != kDigits + 5 || name.compare(kDigits, 5, ".lock") != 0)
        return false;
    folderName = name.substr(0, kDigits);
    return std::all_of(folderName.begin(), folderName.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

CRecordingManager::CRecordingManager(const wxFileName& folder, TLog log)
    : m_root(folder), m_log(std::move(log)) {}

// Defined here, where CFileLock is a complete type, since the header only declares it and
// unique_ptr needs the full type to delete it. The folders stay on disk; deleteRecordingFolder
// removes them.
CRecordingManager::~CRecordingManager() = default;

void CRecordingManager::log(const wxString& text) const {
    if (m_log)
        m_log(text);
    else
        peru::win32::outputDebugText(wxutil::fromWxString(text + "\n"));
}

void CRecordingManager::createFolder() {
    if (!m_folder.IsOk()) {
        m_folder = makeProjectFolder();
        return;
    }
    // A cleaner of temporary files may have taken it.
    if (isOwnProjectFolder(m_folder))
        createEditorFolder();
    // Also reached for a folder from openProject that is not inside the editor's folder; then only
    // this one folder is made.
    makeRecordingFolder(m_folder, false);
}

void CRecordingManager::createSharedFolder() {
    {
        wxLogNull quiet;  // the check below names the folder
        wxFileName parent = m_root;
        parent.RemoveLastDir();
        if (parent.IsOk() && !parent.DirExists())
            parent.Mkdir(0700, wxPATH_MKDIR_FULL);
    }
    makeRecordingFolder(m_root, false);
}

void CRecordingManager::createEditorFolder() {
    if (m_editorFolder.IsOk()) {
        // Ours by its lock; made again when a cleaner took it.
        if (!wxFileName::DirExists(m_editorFolder.GetPath())) {
            createSharedFolder();
            makeRecordingFolder(m_editorFolder, false);
        }
        return;
    }
    createSharedFolder();
    // Runs before this editor has a lock file, so the sweep cannot meet its own.
    removeAbandonedEditorFolders();
    std::random_device entropy;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The padding to eight digits is what isEditorLockName expects: 0x1A2B becomes "00001A2B".
        // A shorter name would never be swept.
        const wxString name = wxString::Format("%08X", unsigned(entropy()));
        wxFileName folder = m_root;
        folder.AppendDir(name);
        std::unique_ptr<peru::win32::os::CFileLock> lock;
        try {
            // The lock is taken before the folder is made. From its first moment the folder is
            // thus covered by a held lock, and another editor's sweep passes it by.
            lock = std::make_unique<peru::win32::os::CFileLock>(
                wxFileName(m_root.GetPath(), name + ".lock").GetFullPath().utf8_string());
        } catch (const peru::CException& error) {
            throw CError(kCouldNotCreateDirectory,
                         "Could not create directory " + folder.GetPath() + ": " +
                             wxutil::toWxString(error.getText()));
        }
        // A held lock is another editor's; a folder without one is left over.
        if (!lock->tryLockExclusive() || !makeRecordingFolder(folder, true))
            continue;
        // Set only after both lock and folder were obtained, so a valid m_editorFolder means that
        // this editor holds its lock. isOwnProjectFolder and the deletions rely on that.
        m_editorFolder = folder;
        m_editorLock = std::move(lock);
        return;
    }
    throw CError(kCouldNotCreateDirectory, "Could not create directory in " + m_root.GetPath());
}

void CRecordingManager::removeAbandonedEditorFolders() {
    const fs::path root = recordingFsPath(m_root.GetPath());
    std::error_code error;
    // With the error code a shared folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
        std::string folderName;
        if (!isEditorLockName(entry.path().filename().string(), folderName))
            continue;
        try {
            peru::win32::os::CFileLock lock(entry.path().string());
            if (!lock.tryLockExclusive())
                continue;  // its editor runs
            std::error_code ignored;
            // The folder goes first, while `lock` is still held. The sweep finds folders only
            // through their lock files, so a folder that outlived its lock file would never be
            // found again.
            fs::remove_all(root / folderName, ignored);
            fs::remove(entry.path(), ignored);
            log("recordings of an editor that has ended removed: " +
                wxString::FromUTF8((root / folderName).string()));
        } catch (const peru::CException&) {
            // A lock file that cannot be opened (a link) is no editor's: it stays.
        }
    }
}

wxFileName CRecordingManager::makeProjectFolder() {
    createEditorFolder();
    for (int attempt = 0; attempt < 10000; ++attempt) {
        wxFileName folder = m_editorFolder;
        // The counter is never set back, so a number is not handed out twice: after folder "1" was
        // deleted the next project gets "2". A number already taken on disk is skipped by the
        // loop.
        folder.AppendDir(wxString::Format("%d", ++m_projectCount));
        if (makeRecordingFolder(folder, true))
            return folder;
    }
    throw CError(kCouldNotCreateDirectory,
                 "Could not create directory in " + m_editorFolder.GetPath());
}

bool CRecordingManager::isOwnProjectFolder(const wxFileName& folder) const {
    if (!m_editorFolder.IsOk() || !folder.IsOk())
        return false;
    wxFileName parent = folder;
    parent.RemoveLastDir();
    // Only direct children count: with the editor folder "<root>/0A1B2C3D", "<root>/0A1B2C3D/2" is
    // a project folder, but neither "<root>/0A1B2C3D/2/x" nor the editor folder itself is.
    return parent.GetPath() == m_editorFolder.GetPath();
}

void CRecordingManager::openProject(const wxFileName& folder) {
    // Opening the folder that is already in place keeps its files, and a previous folder outside
    // the editor's own is only forgotten. The check needs the old m_folder, so it comes before the
    // assignment.
    if (m_folder.IsOk() && m_folder.GetPath() != folder.GetPath() && isOwnProjectFolder(m_folder))
        deleteFolderTree(m_folder);
    m_recordings.clear();
    m_discarded.clear();
    m_folder = folder;
}

void CRecordingManager::removeProjectFolder(const wxFileName& folder) {
    // The open project's folder is refused here; `clear` is the way to delete that one.
    if (isOwnProjectFolder(folder) && folder.GetPath() != m_folder.GetPath())
        deleteFolderTree(folder);
}

bool CRecordingManager::isInFolder(const wxFileName& file) const {
    const fs::path path = recordingFsPath(file.GetFullPath());
    if (!m_folder.IsOk() || !path.is_absolute() || !isPlainRecordingName(file.GetFullName()))
        return false;
    // Only the parent is resolved, so a file is judged by where its entry lies and not by where a
    // link of that name points. For the folder "/r/1", "/r/1/../1/a.mp3" is inside and
    // "/r/1/sub/a.mp3" is not.
    return resolvedRecordingPath(path.parent_path()) ==
           resolvedRecordingPath(recordingFsPath(m_folder.GetPath()));
}

void CRecordingManager::add(const peru::P<CMusicItem>& item) {
    // Recordings are told apart by file, not by item: a second item for the same file is dropped
    // and the first one stays.
    if (!item || isCurrentFile(item->getFile()))
        return;
    m_recordings.push_back(item);
}

bool CRecordingManager::isCurrentFile(const wxFileName& file) const {
    return std::any_of(m_recordings.begin(), m_recordings.end(),
                       [&](const peru::P<CMusicItem>& item) { return item->getFile() == file; });
}

void CRecordingManager::remove(const peru::P<CMusicItem>& item) {
    if (!item)
        return;
    // Taken before the lists change. Since files are compared, an item that is not in the list
    // itself still removes the recording of its file.
    const wxFileName file = item->getFile();
    std::vector<peru::P<CMusicItem>> kept;
    for (const peru::P<CMusicItem>& recording : m_recordings)
        (recording->getFile() == file ? m_discarded : kept).push_back(recording);
    m_recordings.swap(kept);
    // Called even when nothing matched, so each removal also retries the files left over from
    // earlier ones.
    deleteDiscardedFiles();
}

void CRecordingManager::removeAt(int index) {
    // The local pointer keeps the item alive while `remove` rebuilds the list it came from.
    if (peru::P<CMusicItem> item = getItem(index))
        remove(item);
}

void CRecordingManager::deleteDiscardedFiles() {
    const peru::P<peru::ISystem>& system = peru::getSystem();
    // Entries stay in m_discarded after their file is gone, and the existence check passes over
    // them. One outside the folder stays too and is therefore logged again at each removal.
    for (const peru::P<CMusicItem>& discarded : m_discarded) {
        const wxFileName file = discarded->getFile();
        // A new recording may have taken the name of a removed one.
        if (isCurrentFile(file))
            continue;
        peru::P<peru::IURI> uri = recordingUri(file.GetFullPath());
        if (!system->exists(uri))
            continue;
        if (!isInFolder(file)) {
            log("recording left in place, it lies outside the recording folder: " +
                file.GetFullPath());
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
        // Recordings can come from a project file, so the name is checked and the joined path is
        // compared with the target folder as well.
        if (!isPlainRecordingName(name) ||
            resolvedRecordingPath(recordingFsPath(target.GetFullPath()).parent_path()) !=
                resolvedRecordingPath(recordingFsPath(folder))) {
            log("recording not copied, its name leaves the folder: " + name);
            continue;
        }
        // The first file of a name wins: of "/x/s.mp3" and "/y/s.mp3" only the first is copied,
        // and the second is passed over without a log line.
        if (system->exists(recordingUri(target.GetFullPath())))
            continue;
        wxLogNull quiet;  // a failed copy is logged below and the next one follows
        if (!wxCopyFile(source.GetFullPath(), target.GetFullPath(), true))
            log("recording could not be copied to " + target.GetFullPath());
    }
}

void CRecordingManager::deleteFolderTree(const wxFileName& folder) {
    // A folder that is already gone is no failure and is not logged.
    if (!wxFileName::DirExists(folder.GetPath()))
        return;
    if (!peru::getSystem()->deleteFolderTree(recordingUri(folder.GetPath())))
        log("recording folder could not be deleted: " + folder.GetPath());
}

void CRecordingManager::deleteRecordingFolder() {
    if (!m_editorFolder.IsOk())
        return;
    deleteFolderTree(m_editorFolder);
    // Has to happen while m_editorFolder is still set, because isOwnProjectFolder compares with
    // it. A project folder elsewhere stays open.
    if (isOwnProjectFolder(m_folder))
        m_folder = wxFileName();
    // The folder goes before its lock, so that no other editor takes it meanwhile.
    wxLogNull quiet;  // a lock file left behind is swept by the next editor
    wxRemoveFile(wxFileName(m_root.GetPath(), m_editorFolder.GetDirs().Last() + ".lock")
                     .GetFullPath());
    // Released after the lock file was removed, so no other editor can lock that file in between.
    // With m_editorFolder emptied, the next createEditorFolder draws a new name.
    m_editorLock.reset();
    m_editorFolder = wxFileName();
}

void CRecordingManager::clear() {
    // Only the project's folder goes; the editor's folder and its lock remain, and the next
    // createFolder makes the next number inside it.
    if (isOwnProjectFolder(m_folder))
        deleteFolderTree(m_folder);
    m_folder = wxFileName();
    m_recordings.clear();
    m_discarded.clear();
}

namespace {

THeld<CRecordingManager> createRecordingManager(const wxFileName& folder) {
    return THeld<CRecordingManager>::of(
        peru::newObject<CRecordingManager>(folder, [](const wxString& text) {
            // The application object is looked up at each message instead of being captured. While
            // there is none the text is dropped, as the debugger output serves only a manager
            // without a log function.
            if (const peru::P<CMovieEditorApp>& app = getMovieEditorApp())
                app->writeLog(text);
        }));
}

}  // namespace

// Only stores the factory; no manager or folder is made until the hook is called.
void registerRecordingManager() { getAppHooks().createRecordingManager = &createRecordingManager; }

}  // namespace med
