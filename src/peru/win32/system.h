// peru/win32/system.h: the platform's system object: periodic work on a
// window timer of the creating thread, actions posted from any thread, the
// sub-system registry.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "peru/frail_array.h"
#include "peru/i_mutex.h"
#include "peru/i_pathes.h"
#include "peru/win32/i_win32_system.h"
#include "peru/win32/i_win32_system_message_handler.h"
#include "peru/win32/message_window.h"
#include "peru/win32/window_timer.h"
#include "peru/worker_manager.h"

namespace peru::win32 {

/// Made by `createSystem` for `getSystem`, or directly (tests). Its window
/// and work timer belong to the creating thread, which must run its message
/// loop (a GLib main loop on the main thread, else `runWorkLoop`,
/// `processNextMessage` or `doWork`). `lock` (recursive) guards the workers,
/// the actions, the sub-systems, the quit flag, the exit code and the timer;
/// it is never held while a worker, an action or a message runs. Errors of
/// workers, actions and callbacks pass to the caller of `doWork`.
class PERU_EXPORT CSystem : public CWorkerManager,
                            public virtual IWin32System,
                            public CWindowTimer::ITimerListener {
public:
    /// The message that wakes a waiting loop after `quit`.
    static constexpr uint32_t kWakeMessage = WM_USER + 333;

    CSystem();
    ~CSystem() override;

    // IWorker and IWorkerManager, under `lock`.
    void doWork() override;
    int64_t getLastWorkTime() override;
    int32_t getWorkInterval() override;
    void addManager(IWorkerManager* manager) override;
    void removeManager(IWorkerManager* manager) override;
    void addWorker(IWorker* worker) override;
    void addOwnedWorker(IWorker* worker) override;
    void addWorkerManager(IWorkerManager* manager) override;
    void removeWorker(IWorker* worker) override;
    void workerIntervalChanged(IWorker* worker) override;
    void updateInterval() override;

    // ISystem.
    SCallbackNode** getCallbackList() override;
    void addSubSystem(const String& type, IBase* object) override;
    bool removeSubSystem(const String& type, IBase* object) override;
    P<IBase> getSubSystem(const String& type) override;
    P<IBase> findSubSystem(const String& type) override;
    P<IEnum> getSubSystems(const String& type) override;
    P<IURI> getExecutableURI() override;
    String getLineSeparator() override;
    void runWorkLoop() override;
    void processNextMessage() override;
    void postAction(IAction* action) override;
    void quit() override;
    bool isQuitting() override;
    void setExitCode(int32_t code) override;
    int32_t getExitCode() override;
    void setWorkTimerEnabled(bool enabled) override;
    void addWorkLoopListener(IWorkLoopListener* listener) override;
    void addWorkLoopListenerOwned(IWorkLoopListener* listener) override;
    bool removeWorkLoopListener(IWorkLoopListener* listener) override;
    String uriToPath(const IURI* uri, bool otherAsText) override;
    P<IURI> pathToURI(const String& path) override;
    P<IFileTimes> getFileTimes(const IURI* uri) override;

    // File and folder operations (system_file_operations.cpp).
    P<IURI> getAssociatedExecutable(const IURI* uri) override;
    P<IURI> createUniqueFile(const IURI* folder, const String& prefix,
                             const String& suffix) override;
    P<IURI> createTempFolder(const String& prefix, const String& suffix) override;
    P<IURI> createUniqueFolder(const IURI* folder, const String& prefix,
                               const String& suffix) override;
    bool exists(const IURI* uri) override;
    bool isFolder(const IURI* uri) override;
    int64_t getFileSize(const IURI* uri) override;
    P<IFileInformation> getFileInformation(const IURI* uri) override;
    void moveFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    void moveFile(const IURI* source, const IURI* target, bool overwrite) override;
    void moveFolder(const IURI* source, const IURI* target, bool overwrite) override;
    void copyFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    void copyFile(const IURI* source, const IURI* target, bool overwrite) override;
    P<IURI> copyFileLocal(const IURI* folder, const IURI* source,
                          ICopyLocalProgessListener* listener) override;
    bool deleteFile(const IURI* uri) override;
    bool recycleFile(const IURI* uri) override;
    bool deleteFolder(const IURI* uri) override;
    bool deleteFolderTree(const IURI* uri) override;
    bool recycleFolder(const IURI* uri) override;
    bool createFolder(const IURI* uri, bool failIfExists) override;
    P<IURI> makeAbsoluteURI(const IURI* uri, const IURI* oldBase, const IURI* newBase) override;

    P<IURI> getTempFolder() override;
    P<IURI> createTempFile(const String& prefix, const String& suffix) override;
    void deleteTempFiles() override;
    uint32_t getProcessId() override;
    String getOSDescription() override;
    void getMemoryStatus(SMemoryStatus& status) override;
    int getProcessorCount() override;
    P<IProcessorInformation> createProcessorInformation() override;
    P<IConstArray> getNetworkAdapters() override;

    // System information operations (system_information_operations.cpp).
    void shellOpen(const IURI* uri) override;
    P<IURI> getAppDataFolder() override;
    P<IURI> getDesktopFolder() override;
    P<IURI> getCurrentFolder() override;
    String getUserName() override;
    P<IURI> getDocumentsFolder(int32_t folderId) override;
    P<IURI> getSpecialFolder(int32_t folderId) override;
    P<IURI> getWindowsFolder() override;
    bool hasTouchInput() override;
    P<IArray> getDisplayDevices() override;
    String checkFileName(const String& name, const String& replacement) override;
    String checkPath(const String& path, const String& replacement, bool keepDriveColon) override;
    bool keepAwake(int32_t flags) override;
    P<zede::DIzadivazOv> getHardwareId() override;
    SOSVersion& getOSVersion(SOSVersion& version) override;
    int32_t getDllVersion(const String& name) override;
    int32_t getShell32Version() override;
    int32_t getShlwapiVersion() override;
    int32_t getComctl32Version() override;
    bool isShell32VersionAtLeast(uint32_t major, uint32_t minor) override;
    bool isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) override;
    bool isComctl32VersionAtLeast(uint32_t major, uint32_t minor) override;
    P<CItemIDList> splitItemIDList(const CItemIDList* list, P<CItemIDList>* last) override;
    P<CItemIDList> copyItemIDList(const CItemIDList* list) override;
    // Shell folders of item ID lists (system_shell_folders.cpp).
    P<CShellFolder> getDesktopShellFolder() override;
    P<CShellFolder> bindToObject(const CItemIDList* list) override;
    P<CShellFolder> bindToParent(const CItemIDList* list, P<CItemIDList>* last) override;
    P<IFileObject> getUIObjectOf(const CItemIDList* list) override;
    void* allocShellMemory(size_t size) override;
    void freeShellMemory(void* block) override;
    P<CItemIDList> resolveShellLink(const CItemIDList* list, bool copyWhenNoLink) override;
    String getPathFromItemIDList(const CItemIDList* list, bool resolveLink) override;
    P<IURI> getURIFromItemIDList(const CItemIDList* list, bool resolveLink) override;
    bool isWindowsNT() override;
    bool isAtLeastWindows2000Or98() override;
    bool isAtLeastWindows2000OrMe() override;
    bool isAtLeastWindows2000() override;
    bool isWindowsXP() override;
    bool isAtLeastWindowsXP() override;
    bool isAtLeastWindowsVista() override;
    bool isAtLeastWindows7() override;
    bool isAtLeastWindows8() override;
    P<IURI> getSpecialFolderURI(int32_t csidl) override;
    bool isRecycleBin(const IURI* uri) override;

    void onTimer(CWindowTimer* timer) override;

    /// Offers the message to the handlers, newest first; true when one
    /// consumed it. On the system object's thread.
    virtual bool dispatchToMessageHandlers(MSG* message);
    void addMessageHandler(IWin32SystemMessageHandler* handler);
    bool removeMessageHandler(IWin32SystemMessageHandler* handler);

    /// The work timer, null while disabled.
    const P<CWindowTimer>& getWorkTimerForTesting() const { return m_workTimer; }

private:
    void createWorkTimer();
    void dropWorkTimer();
    void applyIntervalRule();
    /// Hands one message to the hooks and, unless consumed, to its window.
    void handleMessage(MSG& message, bool quitWhenNotConsumed);

    P<IPathes> m_pathes;
    bool m_timerEnabled = true;
    P<CWindowTimer> m_workTimer;
    TFrailArray<IWin32SystemMessageHandler> m_messageHandlers;
    TFrailArray<IWorkLoopListener> m_workLoopListeners;
    P<CMessageWindow> m_messageWindow;
    P<IMutex> m_lock;
    std::map<std::string, std::vector<P<IBase>>> m_subSystems;  // by UTF-8 type name
    bool m_quitFlag = false;
    int32_t m_exitCode = 0;
    std::deque<P<IAction>> m_actions;
    std::vector<P<IURI>> m_tempFiles;  // guarded by m_lock; the files stay at teardown
    P<IURI> m_executableURI;
    String m_lineSeparator;
    SCallbackNode* m_callbacks = nullptr;

    // State of the system information operations.
    /// The versions of the shell modules, -1 until first asked; written
    /// without a lock (concurrent first calls store the same value).
    std::atomic<int32_t> m_shell32Version{-1};
    std::atomic<int32_t> m_shlwapiVersion{-1};
    std::atomic<int32_t> m_comctl32Version{-1};
    /// The inhibitor lock of a continuous `keepAwake`, -1 when none; guarded
    /// by m_lock.
    int m_sleepInhibitor = -1;
};

}  // namespace peru::win32
