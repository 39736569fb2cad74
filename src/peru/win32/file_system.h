// peru/win32/file_system.h: the platform's file system: "file" URIs are
// local paths, "shellid" URIs items of our shell namespace (the desktop and
// below it, shell_namespace.h); volumes are the mounted file systems.
#pragma once

#include <memory>
#include <vector>
#include <string>

#include "peru/frail_array.h"
#include "peru/i_file_system.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/win32/message_window.h"
#include "peru/win32/volume_manager.h"

namespace peru::win32 {

namespace os {
class CMountTableWatch;
}

/// Serves "file" and "shellid" URIs (and URIs without scheme for the
/// deletes). Operations on files take a "shellid" URI of an item with a
/// path as that path. Any thread may use it; the lock guards the listener
/// list and the watch. The first volume listener starts a watch of the
/// mount table: its changes arrive as messages of a window of the thread
/// that added that listener, which tells the listeners there (that thread's
/// loop must run).
class PERU_EXPORT CFileSystem : public CObject,
                                public virtual IFileSystem,
                                public virtual CMessageWindow::IMessageListener {
public:
    explicit CFileSystem(const SVolumeSources& sources = SVolumeSources());
    ~CFileSystem() override;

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
    /// A new "embeddedresourceicon" URI (`IURI`) of the file system's own
    /// 16 x 16 icon.
    P<IBase> getIcon() override;
    P<IBase> queryURIObject(const IURI* uri) override;
    P<IFileInformation> getFileInformation(const IURI* uri) override;
    void copyFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    bool deleteFile(const IURI* uri, bool undoable) override;
    bool deleteFolder(const IURI* uri, bool undoable) override;
    bool deleteFolderTree(const IURI* uri, bool undoable) override;
    bool createFolder(const IURI* uri, bool failIfExists) override;
    void copyLink(const IURI* source, const IURI* target, bool overwrite) override;
    /// Renames within the local file system ("file" URIs only; the folder
    /// form of a URI names the same entry).
    void renameEntry(const IURI* source, const IURI* target, bool overwrite) override;

    /// Tells the listeners, last added first, that a volume came or went.
    void notifyVolumeChange(IFileSystemVolume* volume, bool added);

    /// A change of the mount table (`WM_DEVICECHANGE`): tells the listeners
    /// of the volumes that went, then of those that came.
    void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    void startMountWatch();

    CVolumeManager m_volumeManager;
    P<IMutex> m_lock;
    TFrailArray<IFileSystemVolumeListener> m_listeners;  // guarded by m_lock
    P<CMessageWindow> m_window;                           // guarded by m_lock
    std::vector<std::string> m_knownMountPoints;          // on the window's thread
    std::unique_ptr<os::CMountTableWatch> m_mountWatch;   // guarded by m_lock
};

}  // namespace peru::win32
