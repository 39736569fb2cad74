// peru/file_system_manager.h: the file-system manager, its accessor and the
// creator that registers the platform's file system.
#pragma once

#include <vector>

#include "peru/frail_array.h"
#include "peru/i_file_system_manager.h"
#include "peru/i_mutex.h"
#include "peru/object.h"

namespace peru {

/// Hands each operation to the file system responsible for the URI: the
/// newest registered one for most operations, the oldest for
/// `isVirtualURI`, `getFileInformation`, the deletes and `createFolder`.
/// Copies between file systems go through streams. Any thread may use it;
/// one recursive mutex guards both lists and is held while a file system
/// works (and for a whole generic copy).
class PERU_EXPORT CFileSystemManager : public CObject,
                                       public virtual IFileSystemManager,
                                       public virtual IFileSystemVolumeListener {
public:
    CFileSystemManager();
    ~CFileSystemManager() override;

    bool isURISupported(const IURI* uri) override;
    bool isVolumeIdSupported(const String& volumeId) override;
    P<IFileSystemVolume> getVolume(const IURI* uri) override;
    P<IFileSystemVolume> getVolumeById(const String& volumeId) override;
    P<IConstArray> getVolumeIds(const String& scheme) override;
    void addVolumeListener(IFileSystemVolumeListener* listener) override;
    void addVolumeListener(const P<IFileSystemVolumeListener>& listener) override;
    void removeVolumeListener(IFileSystemVolumeListener* listener) override;
    int64_t getFreeSpace(const IURI* uri) override;
    P<IConstArray> getRootObjects() override;
    P<IConstArray> getObjectChain(const IURI* uri) override;
    P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) override;
    P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) override;
    bool isVirtualURI(const IURI* uri) override;
    P<IFileObject> getFileObject(const IURI* uri) override;
    P<IBase> getIcon() override;
    P<IBase> queryURIObject(const IURI* uri) override;
    P<IFileInformation> getFileInformation(const IURI* uri) override;
    void copyFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    bool deleteFile(const IURI* uri, bool undoable) override;
    bool deleteFolder(const IURI* uri, bool undoable) override;
    bool deleteFolderTree(const IURI* uri, bool undoable) override;
    bool createFolder(const IURI* uri, bool failIfExists) override;
    /// Asks the file system of the target, newest first.
    void copyLink(const IURI* source, const IURI* target, bool overwrite) override;
    /// Asks the file system of the target, newest first.
    void renameEntry(const IURI* source, const IURI* target, bool overwrite) override;

    void addFileSystem(IFileSystem* fileSystem) override;
    /// The file systems, in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();
    void removeFileSystem(IFileSystem* fileSystem) override;
    int64_t getFileSize(const IURI* uri) override;
    P<IFileTimes> getFileTimes(const IURI* uri) override;
    bool fileExists(const IURI* uri) override;
    bool folderExists(const IURI* uri) override;
    bool moveFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    bool moveFile(const IURI* source, const IURI* target, bool overwrite) override;
    bool moveFolder(const IURI* source, const IURI* target, bool overwrite) override;

    void volumeAdded(IFileSystem* fileSystem, IFileSystemVolume* volume) override;
    void volumeRemoved(IFileSystem* fileSystem, IFileSystemVolume* volume) override;

private:
    /// The first file system, in the given direction, that serves `uri`;
    /// null when none does. Called with m_mutex held.
    P<IFileSystem> findOwner(const IURI* uri, bool newestFirst);
    P<IFileSystem> findOwnerOrRaise(const IURI* uri, bool newestFirst);
    /// The file object, or null when getting it fails.
    P<IFileObject> findFileObject(const IURI* uri);
    /// Copies through streams. An existing target is replaced only by a
    /// complete copy: the data go to a sibling first. Answers the partial
    /// file a cancel left behind (to be deleted once the mutex is free), or
    /// null when the copy completed.
    P<IURI> copyThroughStreams(const IURI* source, const IURI* target, bool overwrite,
                               IFileCopyListener* listener);
    /// The stream copy itself; a failure removes what it wrote. False when
    /// the listener cancelled.
    bool streamCopy(const IURI* source, const IURI* target, IFileCopyListener* listener);
    /// Copies the tree into `target`; an existing target is replaced only
    /// after the whole tree was copied beside it.
    void copyFolderTree(const IURI* source, const IURI* target, bool overwrite);
    void copyFolderEntries(const IURI* source, const IURI* target, bool overwrite);
    /// A free sibling name for `uri` ("name.partial1", "name.partial2" ...),
    /// in folder form for a folder URI.
    P<IURI> makePartialSibling(const IURI* uri);
    /// Copies a link that a folder cursor listed (in folder form when it
    /// names a folder) as a link.
    void copyLinkEntry(const IURI* source, const IURI* target, bool overwrite);
    void addVolumeListenerEntry(IFileSystemVolumeListener* listener, bool owns);

    P<IMutex> m_mutex;
    std::vector<P<IFileSystem>> m_fileSystems;                 // guarded by m_mutex
    TFrailArray<IFileSystemVolumeListener> m_volumeListeners;  // guarded by m_mutex
};

/// The process-wide manager, made on first request by
/// `createFileSystemManager`.
PERU_EXPORT const P<IFileSystemManager>& getFileSystemManager();

/// The registry's creator: a `CFileSystemManager` holding the platform's
/// file system.
PERU_EXPORT P<IFileSystemManager> createFileSystemManager();

}  // namespace peru
