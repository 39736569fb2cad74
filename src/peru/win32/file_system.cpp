/*
 * Turns each URI into a local path or a shell item list, lets the `os` functions or a new object
 * do the work, and turns their error codes into localised exceptions. The deletes report a missing
 * item as false and raise for other failures. Volume changes take a longer way: the first listener
 * starts a watch, whose thread posts a message to a window; `onMessage` then compares the mounted
 * volumes with the last known ones and calls the listeners. The lock covers changes to the
 * listener list and the start of the watch, but is not held while listeners run.
 */
#include "peru/win32/file_system.h"

#include <cerrno>

#include "peru/cast.h"
#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/localize.h"
#include "peru/method_not_implemented_error.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/uri_error.h"
#include "peru/win32/desktop_file_object.h"
#include "peru/win32/error_text.h"
#include "peru/win32/file_information.h"
#include "peru/win32/file_system_file_object.h"
#include "peru/win32/file_system_folder_cursor.h"
#include "peru/win32/file_system_icon.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/file_system_volume.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/message_queue.h"
#include "peru/win32/os/mount_watch.h"
#include "peru/win32/os/trash.h"
#include "peru/win32/shell_file_object.h"
#include "peru/win32/shell_folder_cursor.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"

namespace peru::win32 {

namespace {

/// The localised text of `key` with one placeholder filled and "%MSG%"
/// replaced by `message`.
String errorText(const char16_t* key, const char16_t* defaultText, const char16_t* placeholder,
                 const String& value, const String& message) {
    return localize(String(key), String(defaultText))
        .replace(String(placeholder), value)
        .replace(u"%MSG%", message);
}

String errnoText(int error) { return getErrorText(static_cast<uint32_t>(error)); }

// ENOTDIR means that a parent in the path is no folder: if "/a" is a file, "/a/b" cannot exist
// either, so both codes count as missing.
bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

[[noreturn]] void raiseCopyFailed(const IURI* source, const IURI* target, const String& message) {
    String text = localize(u"peru.CFileSystem.CopyFileFailed",
                           u"Error copying file '%SRC%' to '%DEST%' (%MSG%).")
                      .replace(u"%SRC%", source->getDescription())
                      .replace(u"%DEST%", target->getDescription())
                      .replace(u"%MSG%", message);
    throw CFileError(text, nullptr);
}

[[noreturn]] void raiseFolderDeleteFailed(const std::string& path, int error) {
    throw CError(errorText(u"peru.CFileSystem.DeleteFolderFailed",
                           u"Error deleting the folder '%FOLDER%' (%MSG%).", u"%FOLDER%",
                           fromLocal(path), errnoText(error)));
}

bool entryExists(const std::string& path) {
    os::SEntryStatus status;
    return os::readEntryStatus(path, status);
}

/// Sends an item to the trash: true when moved, false when there was
/// nothing to move; a `CError` when it exists and could not be moved (it
/// is never deleted for good instead).
bool moveToTrash(const std::string& path) {
    if (!entryExists(path))
        return false;
    std::string message;
    if (os::moveToTrash(path, message))
        return true;
    // The item may have gone between the first check and the move; that counts as nothing to move,
    // not as a failure.
    if (!entryExists(path))
        return false;
    throw CError(errorText(u"peru.CFileSystem.shellDeleteUndoable",
                           u"Error deleting the file '%FILE%' (%MSG%).", u"%FILE%", fromLocal(path),
                           fromLocal(message)));
}

/// The path of a URI for the deletes: null for URIs of other schemes.
bool deletablePath(const IURI* uri, std::string& path) {
    // The null test must come first, as the other two use the pointer. On false, `path` is left
    // untouched and the deletes return false without an error.
    if (uri == nullptr || uri->isEmpty() || !isFileURI(uri))
        return false;
    path = toLocalPath(uri);
    return true;
}

}  // namespace

CFileSystem::CFileSystem(const SVolumeSources& sources) : m_volumeManager(sources) {
    newMutex(m_lock);
}

CFileSystem::~CFileSystem() {
    // The watch's thread posts to the window: stop it first.
    m_mountWatch.reset();
    // The window exists once a listener has been added; without one there is nothing to
    // unregister.
    if (m_window)
        m_window->removeMessageListener(this);
}

bool CFileSystem::isURISupported(const IURI* uri) {
    return uri != nullptr && (uri->isScheme(u"file") || uri->isScheme(u"shellid"));
}

bool CFileSystem::isVolumeIdSupported(const String& volumeId) {
    return !volumeId->isNull() && volumeId.startsWith("osfs:");
}

P<IFileSystemVolume> CFileSystem::getVolume(const IURI* uri) {
    // Going through `toFileURI` lets a "shellid" URI of an item with a path work too. An empty
    // mount point falls back to the root volume.
    std::string point = m_volumeManager.getVolumePathName(toLocalPath(toFileURI(uri).get()));
    return newObject<CFileSystemVolume>(point.empty() ? std::string("/") : point,
                                        m_volumeManager.getSources());
}

P<IFileSystemVolume> CFileSystem::getVolumeById(const String& volumeId) {
    return CFileSystemVolume::fromId(volumeId, m_volumeManager.getSources());
}

P<IConstArray> CFileSystem::getVolumeIds(const String& scheme) {
    P<CConstArray> ids = CConstArray::create();
    // A null scheme asks for the volumes as "file" does, in any case of letters; another scheme
    // gets an empty array, not null.
    if (!scheme->isNull() && scheme->compareIgnoreCase("file", 0) != 0)
        return ids;
    for (const std::string& point : m_volumeManager.listVolumes()) {
        // The "osfs:" prefix is what `isVolumeIdSupported` looks for, so the two must change
        // together.
        String id = fromLocal("osfs:" + CVolumeManager::withTrailingSlash(point));
        ids->add(id.get());
    }
    return ids;
}

void CFileSystem::addVolumeListener(IFileSystemVolumeListener* listener) {
    CMutexLocker lock(m_lock);
    m_listeners.add(listener, false);
    startMountWatch();
}

void CFileSystem::addVolumeListener(const P<IFileSystemVolumeListener>& listener) {
    CMutexLocker lock(m_lock);
    m_listeners.add(listener.get(), true);
    startMountWatch();
}

// Both callers hold `m_lock`, so two threads adding their first listeners cannot start two
// watches. Later calls return at once.
void CFileSystem::startMountWatch() {
    if (m_window)
        return;
    // The known volumes are read before the watch starts. A mount made in between is then missing
    // from this list and shows up as new at the next message.
    m_knownMountPoints = m_volumeManager.listVolumes();
    P<CMessageWindow> window = newObject<CMessageWindow>();
    window->addMessageListener(this);
    HWND handle = window->getHandle();
    // The watch's thread only posts; the window's thread does the rest.
    m_mountWatch = std::make_unique<os::CMountTableWatch>(
        m_volumeManager.getSources().mountTable, m_volumeManager.getSources().mountTableCheckMs,
        [handle] { os::postMessage(handle, WM_DEVICECHANGE, 0, 0); });
    // Set last: if a step above throws, it stays null and the next added listener tries the start
    // again.
    m_window = window;
}

void CFileSystem::onMessage(uint32_t message, WPARAM, LPARAM) {
    if (message != WM_DEVICECHANGE)
        return;
    std::vector<std::string> now;
    try {
        now = m_volumeManager.listVolumes();
    } catch (const CException&) {
        // `m_knownMountPoints` is still the old list here, so changes missed now are found by the
        // next comparison that succeeds.
        return;  // the table cannot be read now; the next change reads it again
    }
    auto contains = [](const std::vector<std::string>& points, const std::string& point) {
        for (const std::string& p : points) {
            if (p == point)
                return true;
        }
        return false;
    };
    std::vector<std::string> known = m_knownMountPoints;
    // Stored before any listener is called: if one runs a message loop and a further change
    // arrives, the nested call compares with the new list and does not report the same change
    // twice.
    m_knownMountPoints = now;
    const SVolumeSources& sources = m_volumeManager.getSources();
    // With "/" and "/a" known and "/" and "/b" mounted now, this loop reports "/a" as removed and
    // the next one reports "/b" as added; "/" is in both lists and causes no call.
    for (const std::string& point : known) {
        if (!contains(now, point))
            notifyVolumeChange(newObject<CFileSystemVolume>(point, sources).get(), false);
    }
    for (const std::string& point : now) {
        if (!contains(known, point))
            notifyVolumeChange(newObject<CFileSystemVolume>(point, sources).get(), true);
    }
}

void CFileSystem::removeVolumeListener(IFileSystemVolumeListener* listener) {
    CMutexLocker lock(m_lock);
    m_listeners.remove(listener);
}

void CFileSystem::notifyVolumeChange(IFileSystemVolume* volume, bool added) {
    // Called without the lock: a listener may add or remove listeners.
    std::vector<P<IFileSystemVolumeListener>> listeners;
    {
        CMutexLocker lock(m_lock);
        // Counting down puts the listener added last first. The copy is fixed from here on: a
        // listener removed by an earlier one during the calls below is still told of this change.
        for (int32_t i = m_listeners.getCount() - 1; i >= 0; --i)
            listeners.push_back(m_listeners.get(i));
    }
    for (const P<IFileSystemVolumeListener>& listener : listeners) {
        // An entry of the array can come back null and is skipped.
        if (!listener)
            continue;
        if (added) {
            listener->volumeAdded(this, volume);
        } else {
            listener->volumeRemoved(this, volume);
        }
    }
}

int64_t CFileSystem::getFreeSpace(const IURI* uri) {
    return cast<IWin32FileSystemVolume>(getVolume(uri).get())->getFreeSpaceAvailable();
}

P<IConstArray> CFileSystem::getRootObjects() {
    P<CConstArray> roots = CConstArray::create();
    roots->add(newObject<CDesktopFileObject>()->getURI().get());
    return roots;
}

P<IConstArray> CFileSystem::getObjectChain(const IURI* uri) {
    // The desktop, then each item of the list in folder form: the "file"
    // URI where the item has a path, else its "shellid" URI.
    P<CItemIDList> list = itemIDListFromURI(uri);
    P<CConstArray> chain = CConstArray::create();
    CItemIDList growing;
    growing.append(CItemIDList());
    chain->add(itemIDListToShellURI(growing, true).get());
    for (int32_t i = 0; i < list->getItemCount(); ++i) {
        // `growing` gains one item per pass, so it names each ancestor in turn and at last the
        // item itself. A list of two items gives three URIs, counting the desktop.
        growing.appendItem(list->getItemData(i));
        SShellLocation location;
        resolveShellList(growing, location);
        if (location.kind == SShellLocation::EKind::kPath) {
            chain->add(toFileURI(location.path, true).get());
        } else {
            chain->add(itemIDListToShellURI(growing, true).get());
        }
    }
    return chain;
}

P<IFileObjectCursor> CFileSystem::createFolderCursor(const IURI* uri, const String& filter) {
    return newObject<CFileSystemFolderCursor>(toFileURI(uri).get(), filter);
}

P<IFileObjectCursor> CFileSystem::createShellFolderCursor(const IURI* uri) {
    return newObject<CShellFolderCursor>(uri);
}

bool CFileSystem::isVirtualURI(const IURI* uri) { return !uri->isScheme(u"file"); }

P<IFileObject> CFileSystem::getFileObject(const IURI* uri) {
    if (isFileURI(uri))
        return newObject<CFileSystemFileObject>(uri);
    P<CItemIDList> list = itemIDListFromURI(uri);
    SShellLocation location;
    resolveShellList(*list, location);
    os::SEntryStatus status;
    // The status is read just to learn whether the item exists. Items without a path skip this
    // test, as there is nothing on disk to look for.
    if (location.kind == SShellLocation::EKind::kPath &&
        !os::readEntryStatus(location.path, status)) {
        throw CFileNotFoundError(uri);
    }
    P<CItemIDList> parent;
    P<CItemIDList> last;
    // A list that cannot be split into a parent and a last item is taken as the desktop itself.
    // Otherwise the parent becomes the folder and the last item the entry within it.
    if (!list->split(parent, last))
        return newObject<CDesktopFileObject>();
    return newObject<CShellFileObject>(newObject<CShellFolder>(*parent), *last);
}

P<IBase> CFileSystem::getIcon() { return makeFileSystemIconURI(); }

P<IBase> CFileSystem::queryURIObject(const IURI*) { return nullptr; }

P<IFileInformation> CFileSystem::getFileInformation(const IURI* uri) {
    return newObject<CFileInformation>(uri);
}

void CFileSystem::copyFile(const IURI* source, const IURI* target, bool overwrite,
                           IFileCopyListener* listener) {
    // The null tests come first because the later ones call the URIs. Folder URIs are refused as
    // invalid arguments before the schemes are looked at.
    if (source == nullptr || target == nullptr || source->isEmpty() || target->isEmpty() ||
        source->isFolder() || target->isFolder()) {
        throw CInvalidArgError(u"source, target", u"CFileSystem::copyFile");
    }
    if (!source->isScheme(u"file") || !target->isScheme(u"file")) {
        throw CMethodNotImplementedError(u"CFileSystem::copyFile");
    }
    // Holds the listener for the whole copy, since the progress function below captures just the
    // raw pointer.
    P<IFileCopyListener> keptListener(listener);
    std::string sourcePath = toLocalPath(source);
    std::string targetPath = toLocalPath(target);
    // Stays empty without a listener. With one, the listener's answer is handed back to the
    // copying code.
    std::function<bool(int64_t, int64_t)> progress;
    if (listener != nullptr) {
        progress = [listener](int64_t done, int64_t total) {
            return listener->onCopyProgress(done, total);
        };
    }
    int error = 0;
    String message;
    switch (os::copyFile(sourcePath, targetPath, overwrite, progress, error)) {
    case os::ECopyResult::kCopied:
    // A cancelled copy returns like a finished one, without an exception; a caller that must tell
    // them apart has to remember what its listener answered.
    case os::ECopyResult::kCancelled:
        return;
    case os::ECopyResult::kSameFile:
        message = localize(u"peru.CFileSystem.CopyFileFailed.SameFile",
                           u"the source and the target are the same file");
        break;
    case os::ECopyResult::kTargetExists:
        // The existing target comes back as a result of its own, not in `error`, so the text is
        // made from EEXIST.
        message = errnoText(EEXIST);
        break;
    case os::ECopyResult::kFailed:
        message = errnoText(error);
        break;
    }
    raiseCopyFailed(source, target, message);
}

bool CFileSystem::deleteFile(const IURI* uri, bool undoable) {
    std::string path;
    if (!deletablePath(uri, path))
        return false;
    // The trash branch returns or throws, so an undoable delete cannot fall through to the
    // permanent removal below. The folder deletes are built the same way.
    if (undoable)
        return moveToTrash(path);
    int error = os::removeFileEntry(path);
    if (error == 0)
        return true;
    if (isMissing(error))
        return false;
    throw CError(errorText(u"peru.CFileSystem.DeleteFileFailed",
                           u"Error deleting the file '%FILE%' (%MSG%).", u"%FILE%", fromLocal(path),
                           errnoText(error)));
}

bool CFileSystem::deleteFolder(const IURI* uri, bool undoable) {
    std::string path;
    if (!deletablePath(uri, path))
        return false;
    if (undoable)
        return moveToTrash(path);
    // Unlike `deleteFolderTree`, this does not remove the contents; a failure other than a missing
    // folder raises `CError`.
    int error = os::removeEmptyFolder(path);
    if (error == 0)
        return true;
    if (isMissing(error))
        return false;
    raiseFolderDeleteFailed(path, error);
}

bool CFileSystem::deleteFolderTree(const IURI* uri, bool undoable) {
    std::string path;
    if (!deletablePath(uri, path))
        return false;
    // Tested before `undoable` is looked at, so the root is refused for the trash as well as for
    // removal.
    if (path == "/")
        throw CInvalidArgError(u"uri", u"CFileSystem::deleteFolderTree");
    if (undoable)
        return moveToTrash(path);
    int error = os::removeTree(path);
    if (error == 0)
        return true;
    if (isMissing(error))
        return false;
    raiseFolderDeleteFailed(path, error);
}

void CFileSystem::copyLink(const IURI* source, const IURI* target, bool overwrite) {
    // Both ends must be local files here; a "shellid" URI is not converted, even if its item has a
    // path.
    if (!isFileURI(source) || !isFileURI(target))
        throw CMethodNotImplementedError(u"CFileSystem::copyLink");
    std::string sourcePath = toLocalPath(source);
    std::string targetPath = toLocalPath(target);
    int error = os::copyLink(sourcePath, targetPath, overwrite);
    if (error == 0)
        return;
    raiseCopyFailed(source, target, errnoText(error));
}

void CFileSystem::renameEntry(const IURI* source, const IURI* target, bool overwrite) {
    if (!isFileURI(source) || !isFileURI(target))
        throw CMethodNotImplementedError(u"CFileSystem::renameEntry");
    std::string sourcePath = toLocalPath(source);
    std::string targetPath = toLocalPath(target);
    int error = os::renameEntry(sourcePath, targetPath, overwrite);
    if (error == 0)
        return;
    String text =
        localize(u"peru.CFileSystem.RenameFailed", u"Error renaming '%SRC%' to '%DEST%' (%MSG%).")
            .replace(u"%SRC%", source->getDescription())
            .replace(u"%DEST%", target->getDescription())
            .replace(u"%MSG%", errnoText(error));
    throw CFileError(text, nullptr);
}

bool CFileSystem::createFolder(const IURI* uri, bool failIfExists) {
    std::string path = toLocalPath(uri);
    // Always throws. The `bool` return type lets it stand in the conditional and return
    // expressions below.
    auto fail = [uri](int error) -> bool {
        throw CError(errorText(u"peru.CFileSystem.CreateFolderFailed",
                               u"Error creating the folder '%DIR%' (%MSG%).", u"%DIR%",
                               uri->getDescription(), errnoText(error)));
    };
    os::SEntryStatus status;
    // The root has no parent to create and exists already, so it is answered without a system
    // call.
    if (path == "/")
        return failIfExists ? fail(EEXIST) : true;
    // Every missing parent first; only the last creation counts.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        os::makeFolder(path.substr(0, slash));
    }
    int error = os::makeFolder(path);
    if (error == 0)
        return true;
    // False means that the folder was there before, true that this call made it. The status is
    // read before `failIfExists` is tested because the next condition needs it in both cases.
    if (error == EEXIST && os::readEntryStatus(path, status) && status.isFolder && !failIfExists) {
        return false;
    }
    // Something other than a folder holds the name; ENOTDIR gives a message that says so, where
    // EEXIST would suggest that the folder is there.
    if (error == EEXIST && !status.isFolder)
        error = ENOTDIR;
    return fail(error);
}

}  // namespace peru::win32
