// peru/i_system.h: the system object, hub of the platform's services: the
// periodic work on the GUI thread, actions handed to that thread, the
// registry of sub-systems and the program's place.
#pragma once

#include <cstdint>

#include "peru/callback_list.h"
#include "peru/i_action.h"
#include "peru/i_array.h"
#include "peru/i_const_array.h"
#include "peru/i_copy_local_progess_listener.h"
#include "peru/i_enum.h"
#include "peru/i_file_system.h"
#include "peru/i_file_times.h"
#include "peru/i_processor_information.h"
#include "peru/i_uri.h"
#include "peru/i_work_loop_listener.h"
#include "peru/i_worker_manager.h"
#include "peru/memory_status.h"
#include "peru/os_version.h"
#include "peru/p.h"
#include "peru/string.h"

namespace zede {
class DIzadivazOv;
}

namespace peru {

/// The process-wide system object, reached through `getSystem` (system.h) and
/// created on the thread that is to run its work (the GUI thread). Threads
/// other than that one may call `postAction`, `quit`, `isQuitting`, the exit
/// code, the sub-system and the worker manager operations. Volumes (with the
/// volume and device managers behind them) are the file systems' business:
/// ask the file-system manager (`getFileSystemManager`), which serves the
/// same "file" URIs as the file operations here.
class PERU_EXPORT ISystem : public virtual IWorkerManager {
public:
    /// Address of the head of the callback list run after a `doWork` that
    /// handled a message or an action.
    virtual SCallbackNode** getCallbackList() = 0;
    /// Registers `object` under `type`; an object may stand under several.
    virtual void addSubSystem(const String& type, IBase* object) = 0;
    /// A null `type` removes the object from every type. True when found.
    virtual bool removeSubSystem(const String& type, IBase* object) = 0;
    /// First object of `type`; raises `CNoSuchObjectError` when none.
    virtual P<IBase> getSubSystem(const String& type) = 0;
    /// First object of `type`, or null.
    virtual P<IBase> findSubSystem(const String& type) = 0;
    virtual P<IEnum> getSubSystems(const String& type) = 0;
    /// The "file" URI of the running program.
    virtual P<IURI> getExecutableURI() = 0;
    virtual String getLineSeparator() = 0;
    /// The object's own blocking loop until `quit`.
    virtual void runWorkLoop() = 0;
    /// Waits for one message and dispatches it.
    virtual void processNextMessage() = 0;
    /// Queues `action` (the queue takes a reference) for the next `doWork` on
    /// the system object's thread. Any thread.
    virtual void postAction(IAction* action) = 0;
    virtual void quit() = 0;
    virtual bool isQuitting() = 0;
    virtual void setExitCode(int32_t code) = 0;
    virtual int32_t getExitCode() = 0;
    /// False stops the work timer (queued actions then wait); true makes a
    /// new system window and timer.
    virtual void setWorkTimerEnabled(bool enabled) = 0;
    virtual void addWorkLoopListener(IWorkLoopListener* listener) = 0;
    virtual void addWorkLoopListenerOwned(IWorkLoopListener* listener) = 0;
    virtual bool removeWorkLoopListener(IWorkLoopListener* listener) = 0;
    /// The local path of a "file" URI (see `IPathes::uriToPath`).
    virtual String uriToPath(const IURI* uri, bool otherAsText) = 0;
    virtual P<IURI> pathToURI(const String& path) = 0;
    /// The "file" URI (ending with "/") of the private temporary folder.
    virtual P<IURI> getTempFolder() = 0;
    /// A new empty file "<prefix><8 hex digits><suffix>" in the temporary
    /// folder, made exclusively with mode 0600 and remembered for
    /// `deleteTempFiles`. Raises `CError` when none can be made.
    virtual P<IURI> createTempFile(const String& prefix, const String& suffix) = 0;
    /// Deletes the remembered temporary files that still exist; forgets all.
    virtual void deleteTempFiles() = 0;
    /// The three times of a file; all 0 when it cannot be read.
    virtual P<IFileTimes> getFileTimes(const IURI* uri) = 0;

    // File and folder operations (system_file_operations.cpp). "file" URIs
    // are served here, others by the file-system manager; errors of the file
    // systems reach the caller unchanged. Any thread.
    /// The "file" URI of the program that opens the file by default; null
    /// when there is none.
    virtual P<IURI> getAssociatedExecutable(const IURI* uri) = 0;
    /// A new empty file "<prefix><8 hex digits><suffix>" in `folder` (made
    /// first when missing). Prefix and suffix must not hold "/" or "..":
    /// `CInvalidArgError`.
    virtual P<IURI> createUniqueFile(const IURI* folder, const String& prefix,
                                     const String& suffix) = 0;
    /// A new folder in the temporary folder, not remembered for deletion.
    virtual P<IURI> createTempFolder(const String& prefix, const String& suffix) = 0;
    /// A new folder "<prefix><8 hex digits><suffix>/" in `folder`, which must
    /// exist (`CFileNotFoundError`); the URI ends with "/".
    virtual P<IURI> createUniqueFolder(const IURI* folder, const String& prefix,
                                       const String& suffix) = 0;
    /// True for an existing file (not a folder).
    virtual bool exists(const IURI* uri) = 0;
    /// True for an existing folder, named with or without a trailing "/".
    virtual bool isFolder(const IURI* uri) = 0;
    /// `CFileNotFoundError` when missing; 0 for a folder.
    virtual int64_t getFileSize(const IURI* uri) = 0;
    virtual P<IFileInformation> getFileInformation(const IURI* uri) = 0;
    /// Moves one file; `CFileNotFoundError` for a missing source, a
    /// `CFileError` when it cannot be moved (an existing target is kept
    /// without `overwrite`). Across file systems the file is copied with
    /// progress; a cancel then leaves the source and no target.
    virtual void moveFile(const IURI* source, const IURI* target, bool overwrite,
                          IFileCopyListener* listener) = 0;
    virtual void moveFile(const IURI* source, const IURI* target, bool overwrite) = 0;
    /// Moves a folder within its file system; refuses a folder onto itself
    /// or into its own subfolder. With `overwrite` an existing target folder
    /// is deleted once the source has taken its place.
    virtual void moveFolder(const IURI* source, const IURI* target, bool overwrite) = 0;
    /// Copies one file; a cancel leaves no target. A copy onto itself raises.
    virtual void copyFile(const IURI* source, const IURI* target, bool overwrite,
                          IFileCopyListener* listener) = 0;
    virtual void copyFile(const IURI* source, const IURI* target, bool overwrite) = 0;
    /// A local copy of a file of another file system in `folder` under a
    /// free name (the source's name, else with "-<number>" before its
    /// extension); a "file" URI is answered as it is. Null when the source is
    /// not found or the listener cancels (nothing of the copy is left then).
    virtual P<IURI> copyFileLocal(const IURI* folder, const IURI* source,
                                  ICopyLocalProgessListener* listener) = 0;
    /// The deletes answer false for an empty URI and when there was nothing
    /// to delete; the recycle operations move the item to the trash.
    virtual bool deleteFile(const IURI* uri) = 0;
    virtual bool recycleFile(const IURI* uri) = 0;
    virtual bool deleteFolder(const IURI* uri) = 0;
    virtual bool deleteFolderTree(const IURI* uri) = 0;
    virtual bool recycleFolder(const IURI* uri) = 0;
    /// Creates the folder and its missing parents; false when it existed.
    virtual bool createFolder(const IURI* uri, bool failIfExists) = 0;
    /// `uri` (relative, or below `oldBase`) re-based onto `newBase`; null for
    /// unfit arguments or a result outside `newBase`.
    virtual P<IURI> makeAbsoluteURI(const IURI* uri, const IURI* oldBase, const IURI* newBase) = 0;

    virtual uint32_t getProcessId() = 0;
    /// A readable name of the operating system, its kernel and word size,
    /// e.g. "Debian GNU/Linux 12 (bookworm) (kernel 6.1.0-13-amd64), 64-bit".
    virtual String getOSDescription() = 0;
    /// Raises `CError` when the figures cannot be read.
    virtual void getMemoryStatus(SMemoryStatus& status) = 0;
    /// Processors online now.
    virtual int getProcessorCount() = 0;
    /// A new record of the processor, read now.
    virtual P<IProcessorInformation> createProcessorInformation() = 0;
    /// The Ethernet and wireless adapters (`INetworkAdapterInformation`), read
    /// now; empty when they cannot be listed.
    virtual P<IConstArray> getNetworkAdapters() = 0;

    // The user, the well-known folders, safe names, displays, power and the
    // hardware identifier. Any thread; only `keepAwake` takes the system lock,
    // and only to swap its inhibitor lock.
    /// Opens a "file", "http", "https" or "mailto" URI with the user's
    /// default application for it; never runs the target as a program.
    /// Failures (and other schemes) go unreported.
    virtual void shellOpen(const IURI* uri) = 0;
    /// The per-user application data folder (the XDG data home); null when
    /// none is known.
    virtual P<IURI> getAppDataFolder() = 0;
    /// The user's desktop folder; null when none is known.
    virtual P<IURI> getDesktopFolder() = 0;
    /// Raises `CError` when the current folder cannot be read.
    virtual P<IURI> getCurrentFolder() = 0;
    /// "<host>\<user>". Raises `CError` when the user has no account entry.
    virtual String getUserName() = 0;
    /// The user folder of a folder id (0 and 4 documents, 1 music, 2 videos,
    /// 3 pictures, 5 start-up programs, 6 to 8 public pictures, videos and
    /// music, 9 the home folder, 10 network, 11 computer); the documents
    /// folder when that one does not exist and for other ids, then the home
    /// folder; null when none is known. User folders come from the XDG
    /// user-dirs configuration and must exist.
    virtual P<IURI> getDocumentsFolder(int32_t folderId) = 0;
    /// The folder of a folder id as above in its "shellid" form (the public
    /// music folder, 8, in its "file" form), without the home-folder
    /// fallback; ids from 10 on answer the documents folder.
    virtual P<IURI> getSpecialFolder(int32_t folderId) = 0;
    /// The root folder "/", the nearest thing to a system folder.
    virtual P<IURI> getWindowsFolder() = 0;
    /// Whether a touch screen is attached.
    virtual bool hasTouchInput() = 0;
    /// A new array of `IDisplayInformation`, one per active monitor output;
    /// empty without a display.
    virtual P<IArray> getDisplayDevices() = 0;
    /// `name` with the characters no file name may hold replaced (see
    /// win32/safe_names.h; the null String as `replacement` escapes them).
    virtual String checkFileName(const String& name, const String& replacement) = 0;
    /// The same for a path, which keeps its "/" and, with `keepDriveColon`,
    /// the colon of a leading drive letter.
    virtual String checkPath(const String& path, const String& replacement,
                             bool keepDriveColon) = 0;
    /// Flag 8: keep the system awake; 4: keep the display on; 2: continuous,
    /// i.e. the request holds (as a logind inhibitor lock) until the next
    /// continuous one replaces it, and 2 alone ends it. True when the request
    /// was applied: always for a request of nothing, never for a one-time
    /// (non-continuous) one, which has no counterpart here.
    virtual bool keepAwake(int32_t flags) = 0;
    /// A new hardware identifier of this machine.
    virtual P<zede::DIzadivazOv> getHardwareId() = 0;
    /// Fills and answers `version`.
    virtual SOSVersion& getOSVersion(SOSVersion& version) = 0;
};

}  // namespace peru
