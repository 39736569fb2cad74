/*
 * Routes each file operation to a registered file system that supports the URI, and builds copies
 * and moves on top of those operations. Files are copied by the target's file system if it can,
 * otherwise block by block through streams; folders are copied entry by entry, recursing into
 * subfolders. Replacing an existing item goes through a sibling with a ".partial" name, which is
 * then renamed into place or, without rename support, copied there. The public operations call one
 * another while m_mutex is held, so that mutex has to stay recursive. The manager also listens to
 * its file systems and passes their volume events on to its own listeners.
 */
#include "peru/file_system_manager.h"

#include <memory>

#include "peru/cast.h"
#include "peru/close_quietly.h"
#include "peru/const_array.h"
#include "peru/file_error.h"
#include "peru/file_times.h"
#include "peru/global_obj_factory.h"
#include "peru/localize.h"
#include "peru/method_not_implemented_error.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/pathes.h"
#include "peru/stream_manager.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/file_system.h"

namespace peru {

namespace {

// Upper limit of one read in streamCopy, and so also the step between two progress calls. With
// full reads, a file of 150000 bytes is copied in blocks of 65536, 65536 and 18928 bytes.
constexpr int32_t kCopyBufferSize = 65536;

// The null test has to come first, since the other two dereference the pointer. Callers rely on
// this to pass an unchecked URI.
bool isEmptyOrFolder(const IURI* uri) {
    return uri == nullptr || uri->isEmpty() || uri->isFolder();
}

void requireFileURIs(const IURI* source, const IURI* target) {
    if (isEmptyOrFolder(source) || isEmptyOrFolder(target)) {
        throw CInvalidArgError(String(SNull()), String(SNull()));
    }
}

// Demands the folder form on both sides, because copyFolderEntries resolves entry names against
// these URIs, and that works only with a closing slash.
void requireFolderURIs(const IURI* source, const IURI* target) {
    if (source == nullptr || target == nullptr || source->isEmpty() || target->isEmpty() ||
        !source->isFolder() || !target->isFolder()) {
        throw CInvalidArgError(String(SNull()), String(SNull()));
    }
}

/// A `CFileError` without URI whose text names the source and the target.
CFileError makeCopyError(const char* key, const char* defaultText, const IURI* source,
                         const IURI* target) {
    // Both URIs are dereferenced here, so callers must have ruled out null before they report a
    // copy error.
    String text = localize(String::fromUTF8(key, -1), String::fromUTF8(defaultText, -1));
    text = text.replace(u"%SRC%", source->getDescription());
    text = text.replace(u"%DEST%", target->getDescription());
    return CFileError(text, nullptr);
}

/// True when both URIs name the same local file (by path); URIs of other
/// schemes count as the same when their texts are equal.
bool isSameItem(const IURI* a, const IURI* b) {
    String pathA = uriToPath(a, false);
    String pathB = uriToPath(b, false);
    // Paths decide only if both URIs have one. If either has none, the descriptions are compared
    // instead.
    if (!pathA->isNull() && !pathA->isEmpty() && !pathB->isNull() && !pathB->isEmpty()) {
        return pathA == pathB;
    }
    return a->getDescription() == b->getDescription();
}

/// The URI without the "/" that ends a folder URI.
P<IURI> withoutFolderSlash(const IURI* uri) {
    String text = uri->toEscapedString();
    if (!uri->isFolder() || !text->endsWith("/"))
        return uri->clone();
    return makeURI(text.substring(0, text->getLength() - 1));
}

}  // namespace

CFileSystemManager::CFileSystemManager() { newMutex(m_mutex); }

CFileSystemManager::~CFileSystemManager() = default;

// The direction settles which file system wins when several support the same URI. With three
// registered, newestFirst visits the indexes 2, 1, 0, otherwise 0, 1, 2.
P<IFileSystem> CFileSystemManager::findOwner(const IURI* uri, bool newestFirst) {
    size_t count = m_fileSystems.size();
    for (size_t i = 0; i < count; ++i) {
        const P<IFileSystem>& fileSystem = m_fileSystems[newestFirst ? count - 1 - i : i];
        if (fileSystem->isURISupported(uri))
            return fileSystem;
    }
    return nullptr;
}

// For operations that cannot do without an owner. The deletes and copyFile call findOwner instead,
// because they have an answer for a URI that nobody supports.
P<IFileSystem> CFileSystemManager::findOwnerOrRaise(const IURI* uri, bool newestFirst) {
    P<IFileSystem> owner = findOwner(uri, newestFirst);
    if (!owner)
        throw CURITypeNotSupportedError(uri);
    return owner;
}

bool CFileSystemManager::isURISupported(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwner(uri, true) != nullptr;
}

bool CFileSystemManager::isVolumeIdSupported(const String& volumeId) {
    CMutexLocker lock(m_mutex);
    for (auto it = m_fileSystems.rbegin(); it != m_fileSystems.rend(); ++it) {
        if ((*it)->isVolumeIdSupported(volumeId))
            return true;
    }
    return false;
}

P<IFileSystemVolume> CFileSystemManager::getVolume(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->getVolume(uri);
}

// Uses the same newest-first order as isVolumeIdSupported, so the file system that made that
// method answer true is the one asked here, as long as the list has not changed in between.
P<IFileSystemVolume> CFileSystemManager::getVolumeById(const String& volumeId) {
    CMutexLocker lock(m_mutex);
    for (auto it = m_fileSystems.rbegin(); it != m_fileSystems.rend(); ++it) {
        if ((*it)->isVolumeIdSupported(volumeId))
            return (*it)->getVolumeById(volumeId);
    }
    throw CInvalidVolumeIDError(volumeId);
}

// Collects from all file systems in the order they were added. One that answers null is skipped,
// and the result is an array even when nobody contributed; ids reported twice are not filtered
// out.
P<IConstArray> CFileSystemManager::getVolumeIds(const String& scheme) {
    CMutexLocker lock(m_mutex);
    P<CConstArray> all = CConstArray::create();
    for (const P<IFileSystem>& fileSystem : m_fileSystems) {
        if (P<IConstArray> ids = fileSystem->getVolumeIds(scheme))
            all->insertArray(-1, ids.get());
    }
    return all;
}

void CFileSystemManager::addVolumeListenerEntry(IFileSystemVolumeListener* listener, bool owns) {
    CMutexLocker lock(m_mutex);
    m_volumeListeners.add(listener, owns);
    // The manager registers with the file systems only once it has a listener of its own. A count
    // of 1 right after the add marks that moment; a second listener makes it 2 and must not
    // register the manager again. File systems that arrive later are connected by addFileSystem.
    if (m_volumeListeners.getCount() == 1) {
        for (auto it = m_fileSystems.rbegin(); it != m_fileSystems.rend(); ++it) {
            (*it)->addVolumeListener(static_cast<IFileSystemVolumeListener*>(this));
        }
    }
}

void CFileSystemManager::addVolumeListener(IFileSystemVolumeListener* listener) {
    addVolumeListenerEntry(listener, false);
}

void CFileSystemManager::addVolumeListener(const P<IFileSystemVolumeListener>& listener) {
    addVolumeListenerEntry(listener.get(), true);
}

void CFileSystemManager::removeVolumeListener(IFileSystemVolumeListener* listener) {
    CMutexLocker lock(m_mutex);
    // Without this return, removing an unknown listener from an empty list would find the count at
    // 0 and unregister the manager once more.
    if (!m_volumeListeners.remove(listener))
        return;
    if (m_volumeListeners.getCount() == 0) {
        for (auto it = m_fileSystems.rbegin(); it != m_fileSystems.rend(); ++it) {
            (*it)->removeVolumeListener(static_cast<IFileSystemVolumeListener*>(this));
        }
    }
}

int64_t CFileSystemManager::getFreeSpace(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->getFreeSpace(uri);
}

P<IConstArray> CFileSystemManager::getRootObjects() {
    CMutexLocker lock(m_mutex);
    P<CConstArray> all = CConstArray::create();
    for (const P<IFileSystem>& fileSystem : m_fileSystems) {
        if (P<IConstArray> roots = fileSystem->getRootObjects())
            all->insertArray(-1, roots.get());
    }
    return all;
}

P<IConstArray> CFileSystemManager::getObjectChain(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->getObjectChain(uri);
}

P<IFileObjectCursor> CFileSystemManager::createFolderCursor(const IURI* uri, const String& filter) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->createFolderCursor(uri, filter);
}

P<IFileObjectCursor> CFileSystemManager::createShellFolderCursor(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->createShellFolderCursor(uri);
}

bool CFileSystemManager::isVirtualURI(const IURI* uri) {
    // Deliberately without the mutex: asked from paint code while a long
    // copy may hold it. The list is copied under the mutex only briefly.
    std::vector<P<IFileSystem>> fileSystems;
    {
        CMutexLocker lock(m_mutex);
        fileSystems = m_fileSystems;
    }
    // Walks the local copy, so another thread may add or remove file systems meanwhile without
    // invalidating this loop.
    for (const P<IFileSystem>& fileSystem : fileSystems) {
        if (fileSystem->isURISupported(uri))
            return fileSystem->isVirtualURI(uri);
    }
    throw CURITypeNotSupportedError(uri);
}

P<IFileObject> CFileSystemManager::getFileObject(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, true)->getFileObject(uri);
}

P<IBase> CFileSystemManager::getIcon() { return nullptr; }

P<IBase> CFileSystemManager::queryURIObject(const IURI*) { return nullptr; }

P<IFileInformation> CFileSystemManager::getFileInformation(const IURI* uri) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, false)->getFileInformation(uri);
}

void CFileSystemManager::copyFile(const IURI* source, const IURI* target, bool overwrite,
                                  IFileCopyListener* listener) {
    requireFileURIs(source, target);
    // Holds a reference for the whole call, so the listener outlives it even if a callback makes
    // its owner let go.
    P<IFileCopyListener> keptListener(listener);
    P<IURI> partial;
    {
        CMutexLocker lock(m_mutex);
        // The file system of the target decides, not that of the source. No owner is no error at
        // this point: the streams get their chance.
        P<IFileSystem> owner = findOwner(target, true);
        if (owner) {
            try {
                owner->copyFile(source, target, overwrite, listener);
                // Leaves with partial still null, so nothing is deleted. Only
                // CMethodNotImplementedError leads on to the streams; other errors of the file
                // system reach the caller, and no second copy is tried.
                return;
            } catch (const CMethodNotImplementedError&) {
                // The target's file system leaves the copy to the streams.
            }
        }
        partial = copyThroughStreams(source, target, overwrite, listener);
    }
    // Set only after a cancelled stream copy. It names either the new target itself or the
    // sibling, never a target that existed before the copy.
    if (partial)
        deleteFile(partial.get(), false);
}

P<IURI> CFileSystemManager::copyThroughStreams(const IURI* source, const IURI* target,
                                               bool overwrite, IFileCopyListener* listener) {
    // A copy onto itself would truncate the source before reading it.
    if (isSameItem(source, target)) {
        throw makeCopyError("peru.CFileSystemManager.CopyFile.Error.SameFile",
                            "Error copying file '%SRC%' to '%DEST%'. A file cannot be copied "
                            "onto itself.",
                            source, target);
    }
    // With no file at the target there is nothing to protect, so the data go straight there. After
    // a cancel the target itself is the partial file to hand back.
    if (!fileExists(target))
        return streamCopy(source, target, listener) ? nullptr : target->clone();
    if (!overwrite) {
        throw makeCopyError("peru.CFileSystemManager.CopyFile.Error.FileExists",
                            "Error copying file '%SRC%' to '%DEST%'. The file already exists.",
                            source, target);
    }
    // The old target stays until a complete copy can take its place: a
    // cancel or a failure must not cost it.
    P<IURI> sibling = makePartialSibling(target);
    // A cancel at this stage leaves the old target untouched, since only the sibling was written.
    if (!streamCopy(source, sibling.get(), listener))
        return sibling;
    try {
        renameEntry(sibling.get(), target, true);
        return nullptr;
    } catch (const CMethodNotImplementedError&) {
        // No rename here: the complete copy replaces the target below.
    } catch (...) {
        // The old target has not been deleted yet, so after a failed rename the sibling is a mere
        // duplicate and can go.
        deleteFile(sibling.get(), false);
        throw;
    }
    // The order matters: the old target goes only after the sibling holds all the data, and the
    // sibling only after the second copy has completed.
    deleteFile(target, false);
    // Should this second copy fail, the complete copy stays at the sibling.
    if (!streamCopy(sibling.get(), target, nullptr))
        return target->clone();
    deleteFile(sibling.get(), false);
    return nullptr;
}

bool CFileSystemManager::streamCopy(const IURI* source, const IURI* target,
                                    IFileCopyListener* listener) {
    // The source is opened first: a missing source must not cost the target.
    P<IInStream> in = openInStream(source, 1);
    // Declared outside the try block so that the handler can tell whether the target was opened at
    // all.
    P<IOutStream> out;
    bool completed = false;
    try {
        out = openOutStream(target, 0, 2, false);
        std::unique_ptr<char[]> buffer(new char[kCopyBufferSize]);
        int64_t total = in->getLength();
        for (;;) {
            // Tested before the first read, so an empty source produces an empty target without a
            // progress call.
            if (in->isAtEnd()) {
                completed = true;
                break;
            }
            int32_t n = in->read(buffer.get(), kCopyBufferSize);
            // Asked after the read and before the write: the position reported counts the block
            // just read, and a cancel drops that block. The loop then ends with completed still
            // false.
            if (listener != nullptr && !listener->onCopyProgress(in->getPosition(), total))
                break;
            // A read may deliver nothing before the end is reached; the loop then simply asks
            // isAtEnd again.
            if (n > 0)
                out->write(buffer.get(), n);
        }
        // Closing belongs inside the try block: data may be written out as late as this, so a
        // failing close has to count as a failed copy and take the cleanup path. A cancel closes
        // both streams here too, but leaves the partial target to the caller.
        in->close();
        out->close();
    } catch (...) {
        closeQuietly(in);
        // Guards a file this call never touched: if openOutStream itself failed, whatever lies at
        // the target must not be deleted. Both streams are closed before the delete, because some
        // systems refuse to remove an open file.
        bool opened = out != nullptr;
        closeQuietly(out);
        // A partly written target is worth nothing: remove it.
        if (opened) {
            try {
                deleteFile(target, false);
            } catch (const CException&) {
                // The copy's own error is the one to report.
            }
        }
        // Rethrows the error of the copy, even if the delete above threw one too, since that inner
        // exception has been handled by then.
        throw;
    }
    return completed;
}

P<IURI> CFileSystemManager::makePartialSibling(const IURI* uri) {
    P<IURI> plain = withoutFolderSlash(uri);
    String base = plain->toEscapedString();
    for (int32_t n = 1;; ++n) {
        String text = base + String(".partial") + String::fromInt(n);
        if (uri->isFolder())
            text = text + String("/");
        P<IURI> candidate = makeURI(text);
        P<IURI> asFile = withoutFolderSlash(candidate.get());
        // A name is free only if neither a file nor a folder uses it, so both forms are looked up.
        // If "b.partial1" is taken in either form, n moves on to "b.partial2".
        if (!findFileObject(asFile.get()) && !findFileObject(candidate.get()))
            return candidate;
    }
}

bool CFileSystemManager::deleteFile(const IURI* uri, bool undoable) {
    CMutexLocker lock(m_mutex);
    P<IFileSystem> owner = findOwner(uri, false);
    // A URI without an owner counts as not deleted and raises nothing; the two folder deletes
    // below do the same.
    return owner ? owner->deleteFile(uri, undoable) : false;
}

bool CFileSystemManager::deleteFolder(const IURI* uri, bool undoable) {
    CMutexLocker lock(m_mutex);
    P<IFileSystem> owner = findOwner(uri, false);
    return owner ? owner->deleteFolder(uri, undoable) : false;
}

bool CFileSystemManager::deleteFolderTree(const IURI* uri, bool undoable) {
    CMutexLocker lock(m_mutex);
    P<IFileSystem> owner = findOwner(uri, false);
    return owner ? owner->deleteFolderTree(uri, undoable) : false;
}

bool CFileSystemManager::createFolder(const IURI* uri, bool failIfExists) {
    CMutexLocker lock(m_mutex);
    return findOwnerOrRaise(uri, false)->createFolder(uri, failIfExists);
}

void CFileSystemManager::addFileSystem(IFileSystem* fileSystem) {
    CMutexLocker lock(m_mutex);
    m_fileSystems.emplace_back(fileSystem);
    // Makes up for the registration that addVolumeListenerEntry does only for the file systems
    // present at the first listener.
    if (m_volumeListeners.getCount() > 0) {
        fileSystem->addVolumeListener(static_cast<IFileSystemVolumeListener*>(this));
    }
}

void CFileSystemManager::removeFileSystem(IFileSystem* fileSystem) {
    CMutexLocker lock(m_mutex);
    for (auto it = m_fileSystems.begin(); it != m_fileSystems.end(); ++it) {
        if (it->get() == fileSystem) {
            // Keeps the file system alive past the erase, which may drop the last reference to it,
            // so that the manager can still unregister itself. The erase also invalidates the
            // iterator, hence the return straight after.
            P<IFileSystem> removed = *it;
            m_fileSystems.erase(it);
            removed->removeVolumeListener(static_cast<IFileSystemVolumeListener*>(this));
            return;
        }
    }
}

// Turns a CError of the lookup into null, so the callers cannot tell a missing item from one that
// could not be queried. Other exceptions pass through.
P<IFileObject> CFileSystemManager::findFileObject(const IURI* uri) {
    try {
        return getFileObject(uri);
    } catch (const CError&) {
        return nullptr;
    }
}

int64_t CFileSystemManager::getFileSize(const IURI* uri) {
    if (isEmptyOrFolder(uri))
        throw CFileNotFoundError(uri);
    P<IFileObject> object = findFileObject(uri);
    // A URI without a closing slash can still name a folder, so the object found is asked as well.
    if (!object || object->isFolder())
        throw CFileNotFoundError(uri);
    return object->getSize();
}

P<IFileTimes> CFileSystemManager::getFileTimes(const IURI* uri) {
    if (isEmptyOrFolder(uri))
        throw CFileNotFoundError(uri);
    P<IFileObject> object = findFileObject(uri);
    // Unlike getFileSize, this accepts a folder that was named without its closing slash, and
    // answers its times.
    if (!object)
        throw CFileNotFoundError(uri);
    return newObject<CFileTimes>(object->getCreationTime() / 1000,
                                 object->getLastAccessTime() / 1000,
                                 object->getLastWriteTime() / 1000);
}

bool CFileSystemManager::fileExists(const IURI* uri) {
    if (isEmptyOrFolder(uri))
        return false;
    P<IFileObject> object = findFileObject(uri);
    return object && object->isFile();
}

bool CFileSystemManager::folderExists(const IURI* uri) {
    if (uri == nullptr || uri->isEmpty() || !uri->isFolder())
        return false;
    P<IFileObject> object = findFileObject(uri);
    return object && object->isFolder();
}

bool CFileSystemManager::moveFile(const IURI* source, const IURI* target, bool overwrite,
                                  IFileCopyListener* listener) {
    requireFileURIs(source, target);
    // Errors of the copy leave from here as exceptions, before the source is touched.
    copyFile(source, target, overwrite, listener);
    if (!fileExists(target))
        return false;
    // The source is removed for good: a moved file has its copy at the
    // target, and the trash refuses many mounts (tmpfs, removable media),
    // which would leave every such move half done.
    return deleteFile(source, false);
}

bool CFileSystemManager::moveFile(const IURI* source, const IURI* target, bool overwrite) {
    return moveFile(source, target, overwrite, nullptr);
}

bool CFileSystemManager::moveFolder(const IURI* source, const IURI* target, bool overwrite) {
    requireFolderURIs(source, target);
    // A target inside the source would be copied into itself without end,
    // and a source inside the target would be deleted by the overwrite.
    if (isInside(*source, *target) || isInside(*target, *source)) {
        throw makeCopyError("peru.CFileSystemManager.MoveFolderFailed.Nested",
                            "Error moving folder '%SRC%' to '%DEST%'. One folder lies inside "
                            "the other.",
                            source, target);
    }
    // Has to come before the copy: with overwrite set, a missing source must not set off the
    // replacement of an existing target.
    if (!folderExists(source))
        throw CFileNotFoundError(source);
    // Throws unless every entry was copied, so the source tree is deleted further down only when
    // its copy is complete.
    copyFolderTree(source, target, overwrite);
    if (!folderExists(target))
        return false;
    return deleteFolderTree(source, false);  // for good, as in moveFile
}

void CFileSystemManager::copyFolderTree(const IURI* source, const IURI* target, bool overwrite) {
    requireFolderURIs(source, target);
    // Covers two cases. A missing target is filled directly; an existing one without overwrite is
    // passed on as well, because copyFolderEntries raises the "already exists" error.
    if (!folderExists(target) || !overwrite) {
        copyFolderEntries(source, target, overwrite);
        return;
    }
    // The old target stays until the whole tree was copied beside it: a
    // failure must not cost it.
    P<IURI> sibling = makePartialSibling(target);
    try {
        copyFolderEntries(source, sibling.get(), false);
    } catch (...) {
        try {
            deleteFolderTree(sibling.get(), false);
        } catch (const CException&) {
            // The copy's own error is the one to report.
        }
        throw;
    }
    deleteFolderTree(target, false);
    try {
        // If the rename fails for another reason than missing support, the error passes on and the
        // sibling is kept. Unlike in copyThroughStreams, the old target is already deleted here,
        // so the sibling holds the only finished copy.
        renameEntry(sibling.get(), target, false);
        return;
    } catch (const CMethodNotImplementedError&) {
        // No rename here: copy the complete tree into place.
    }
    // Should this copy fail, the complete tree stays at the sibling.
    copyFolderEntries(sibling.get(), target, false);
    deleteFolderTree(sibling.get(), false);
}

// Creates the target and fills it; overwrite applies to the entries, never to the target itself.
// After a failure the entries copied so far stay, and removing them is up to the caller, as
// copyFolderTree does with its sibling.
void CFileSystemManager::copyFolderEntries(const IURI* source, const IURI* target, bool overwrite) {
    if (folderExists(target)) {
        throw makeCopyError("peru.CFileSystemManager.MoveFolderFailed.FolderExists",
                            "Error moving folder '%SRC%' to '%DEST%'. The folder already exists.",
                            source, target);
    }
    createFolder(target, false);
    // The result of createFolder is not used; what counts is whether the folder is there now.
    if (!folderExists(target)) {
        throw makeCopyError("peru.CFileSystemManager.MoveFolderFailed.CreateFolder",
                            "Error moving folder '%SRC%' to '%DEST%'. Could not create the "
                            "folder.",
                            source, target);
    }
    P<IFileObjectCursor> cursor = createFolderCursor(source, String(SNull()));
    bool failed = false;
    while (!failed && cursor->moveToNext()) {
        P<IURI> entry = cursor->getURI();
        P<IURI> entryTarget = entry->clone();
        entryTarget->makeRelativeTo(source);
        entryTarget->resolve(target);
        try {
            // Has to be tested before isFolder, since a link to a folder is listed in folder form
            // and would be followed there.
            if (cursor->isLink()) {
                // Links stay links: a link to an ancestor folder would
                // otherwise be copied into itself without end.
                copyLinkEntry(entry.get(), entryTarget.get(), overwrite);
                continue;
            }
        } catch (const CError&) {
            failed = true;
            // Goes back to the loop condition, which sees the flag and stops: the first failed
            // link or file ends the copy.
            continue;
        }
        if (cursor->isFolder()) {
            // Not wrapped in a try block: an error from a subfolder passes straight up through all
            // levels, so its text names the inner folder and not the outermost one.
            copyFolderTree(entry.get(), entryTarget.get(), overwrite);
            continue;
        }
        try {
            copyFile(entry.get(), entryTarget.get(), overwrite, nullptr);
        } catch (const CError&) {
            failed = true;
        }
    }
    if (failed) {
        // Replaces the caught CError of a link or file with one that names the two folders being
        // copied.
        throw makeCopyError("peru.CFileSystemManager.MoveFolderFailed",
                            "Error moving folder '%SRC%' to '%DEST%'.", source, target);
    }
}

void CFileSystemManager::copyLink(const IURI* source, const IURI* target, bool overwrite) {
    CMutexLocker lock(m_mutex);
    findOwnerOrRaise(target, true)->copyLink(source, target, overwrite);
}

void CFileSystemManager::renameEntry(const IURI* source, const IURI* target, bool overwrite) {
    CMutexLocker lock(m_mutex);
    findOwnerOrRaise(target, true)->renameEntry(source, target, overwrite);
}

void CFileSystemManager::copyLinkEntry(const IURI* source, const IURI* target, bool overwrite) {
    // A link to a folder is listed in folder form; the link itself is no
    // folder.
    copyLink(withoutFolderSlash(source).get(), withoutFolderSlash(target).get(), overwrite);
}

void CFileSystemManager::volumeAdded(IFileSystem*, IFileSystemVolume* volume) {
    CMutexLocker lock(m_mutex);
    // Counts down so that a listener may remove itself during the call: the indexes still to be
    // visited lie below it and do not shift. The mutex stays held meanwhile, so a listener must
    // not wait for another thread that needs this manager.
    for (int32_t i = m_volumeListeners.getCount() - 1; i >= 0; --i) {
        // Passes the manager on as the sender in place of the file system that reported the
        // volume, so listeners deal with one source only.
        m_volumeListeners.get(i)->volumeAdded(this, volume);
    }
}

void CFileSystemManager::volumeRemoved(IFileSystem*, IFileSystemVolume* volume) {
    CMutexLocker lock(m_mutex);
    for (int32_t i = m_volumeListeners.getCount() - 1; i >= 0; --i) {
        m_volumeListeners.get(i)->volumeRemoved(this, volume);
    }
}

const P<IFileSystemManager>& getFileSystemManager() {
    // Only the address matters, as the key of the global object. It has to be static so that each
    // call passes the same address.
    static char key;
    return getGlobalObject<IFileSystemManager>(&key, &createFileSystemManager);
}

P<IFileSystemManager> createFileSystemManager() {
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    // The temporary pointer lives until the end of this statement. By then the list in the manager
    // holds its own reference, which keeps the file system alive.
    manager->addFileSystem(newObject<win32::CFileSystem>().get());
    return manager;
}

std::vector<P<IBase>> CFileSystemManager::getPartsForTesting() {
    CMutexLocker locker(m_mutex);
    // Copies the list while the mutex is held, so the result does not follow later additions or
    // removals.
    return std::vector<P<IBase>>(m_fileSystems.begin(), m_fileSystems.end());
}

}  // namespace peru
