// peru/win32/system.cpp: the system object's work timer, work loop, actions
// and sub-system registry.
#include "peru/win32/system.h"

#include "peru/array.h"
#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/no_such_object_error.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/temp_file.h"
#include "peru/uri_to_path.h"
#include "peru/win32/creators.h"
#include "peru/win32/file_times.h"
#include "peru/win32/network_adapter_information.h"
#include "peru/win32/os/cpuid.h"
#include "peru/win32/os/executable_path.h"
#include "peru/win32/os/memory_status.h"
#include "peru/win32/os/message_queue.h"
#include "peru/win32/os/network_interfaces.h"
#include "peru/win32/os/os_release.h"
#include "peru/win32/os/process_list.h"
#include "peru/win32/os/sleep_inhibitor.h"
#include "peru/win32/os/temp_file.h"
#include "peru/win32/processor_information.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

// Runs the periodic work of the process and keeps its sub-system registry. A timer tick enters
// doWork, which runs the workers, drains the waiting messages, runs the queued actions and then
// calls the callbacks if it handled anything. runWorkLoop and processNextMessage instead wait for
// messages, and each message passes the registered handlers before it reaches its window. m_lock
// guards the shared state, and doWork gives it up around workers, messages and actions so that
// these can call back in or other threads can post. The remaining methods mostly forward to the
// path object and the os helpers.
std::string keyOf(const String& type) {
    String utf8 = type.toUTF8();
    const char* data = static_cast<const char*>(utf8->getData());
    std::string key(data, static_cast<size_t>(utf8->getByteLength()));
    // Trailing zero bytes are cut, so a type name gives the same key whether or not its byte
    // length counts a terminator.
    while (!key.empty() && key.back() == '\0')
        key.pop_back();
    return key;
}

/// Releases the lock for a call that must run without it, and takes it back
/// also when the call throws.
class CUnlocked {
public:
    explicit CUnlocked(IMutex* lock) : m_lock(lock) { m_lock->unlock(); }
    ~CUnlocked() { m_lock->lock(); }
    CUnlocked(const CUnlocked&) = delete;
    CUnlocked& operator=(const CUnlocked&) = delete;

private:
    // Not owned: the object whose mutex this is must outlive the guard.
    IMutex* m_lock;
};

}  // namespace

CSystem::CSystem() : m_pathes(getPathes()), m_lineSeparator("\r\n") {
    // The mutex has to exist before the timer starts, because a tick enters doWork, which locks
    // it.
    m_lock = createMutex();
    m_messageWindow = newObject<CMessageWindow>(nullptr);
    createWorkTimer();
    std::string path = os::executablePath();
    m_executableURI = pathToURIViaSystem(fromUTF8Bytes(path));
}

CSystem::~CSystem() {
    {
        CMutexLocker locked(m_lock);
        // The timer goes first, so that no tick reaches the object while its workers are being
        // taken away.
        dropWorkTimer();
        // The count is read again each round because the list shrinks. removeWorker takes the lock
        // a second time, which works only because the mutex is recursive.
        while (getWorkerCount() > 0)
            removeWorker(getWorker(0));
        while (m_workLoopListeners.getCount() > 0)
            m_workLoopListeners.remove(m_workLoopListeners.get(0));
    }
    clearCallbackList(m_callbacks);
    // Queued actions are dropped without running.
    m_actions.clear();
    m_subSystems.clear();
    m_messageWindow = nullptr;
    os::releaseSleepInhibitor(m_sleepInhibitor);
}

void CSystem::createWorkTimer() {
    // The window is gone after setWorkTimerEnabled has dropped it, so it is made again here; in
    // the constructor it already exists.
    if (!m_messageWindow)
        m_messageWindow = newObject<CMessageWindow>(nullptr);
    m_workTimer = newObject<CWindowTimer>(m_messageWindow->getHandle(), 0);
    m_workTimer->addTimerListener(this);
    // The timer is made with interval 0, so the real interval is set before the start.
    applyIntervalRule();
    m_workTimer->start();
}

void CSystem::dropWorkTimer() {
    // With no timer this does nothing, so it can be called whether or not the timer is enabled.
    if (!m_workTimer)
        return;
    m_workTimer->stop();
    // The timer holds this object as its listener, so the link is cut before the reference is let
    // go.
    m_workTimer->removeTimerListener(this);
    m_workTimer = nullptr;
}

void CSystem::applyIntervalRule() {
    // No tick: every 100 ms; never faster than every 20 ms.
    int32_t tick = CWorkerManager::getWorkInterval();
    // A tick of 0 gives 100, 5 gives 20 and 250 stays 250; a negative tick also gives 20.
    int32_t interval = tick == 0 ? 100 : tick < 20 ? 20 : tick;
    // Without a timer the value is simply not applied; createWorkTimer works it out again for the
    // next one.
    if (m_workTimer)
        m_workTimer->setInterval(interval);
}

void CSystem::onTimer(CWindowTimer*) { doWork(); }

void CSystem::doWork() {
    // A worker or an action may drop the last outside reference to this object. This one is
    // declared before the locker, so it is released after the mutex has been unlocked.
    P<CSystem> alive(this);
    CMutexLocker locked(m_lock);
    stampWorkTime();
    // Counts down and tests the index again, since workers can be removed while the lock is open.
    // With three workers, if the one at 2 removes two of them, index 1 is skipped and index 0
    // still runs.
    for (int32_t i = getWorkerCount(); i-- > 0;) {
        if (i >= getWorkerCount())
            continue;  // a worker removed itself or others
        // The reference is taken while the lock is held, so the worker outlives its own call even
        // when it is removed meanwhile.
        P<IWorker> worker(getWorker(i));
        CUnlocked unlocked(m_lock.get());
        worker->doWork();
    }
    int handled = 0;
    {
        CUnlocked unlocked(m_lock.get());
        MSG message;
        while (os::peekMessage(message, nullptr, 0, 0, true)) {
            if (message.message == WM_QUIT)
                getSystem()->quit();
            // False, because WM_QUIT has been dealt with just above, before a handler could
            // consume it.
            handleMessage(message, false);
            ++handled;
        }
    }
    stampWorkTime();
    // Actions queued while this runs are run in the same call.
    while (!m_actions.empty()) {
        P<IAction> action = m_actions.front();
        // Taken off the queue before it runs, so a nested doWork does not run it again. If it
        // throws, it is gone and the later actions stay queued for the next call.
        m_actions.pop_front();
        CUnlocked unlocked(m_lock.get());
        action->run();
        ++handled;
    }
    // A pass that handled neither a message nor an action leaves the callbacks uncalled, even if
    // workers ran.
    if (handled > 0)
        callCallbackList(m_callbacks, nullptr);
}

void CSystem::handleMessage(MSG& message, bool quitWhenNotConsumed) {
    if (dispatchToMessageHandlers(&message))
        return;
    os::translateMessage(message);
    os::dispatchMessage(message);
    // Reached only when no handler consumed the message, so with this flag a handler can hold back
    // a WM_QUIT.
    if (quitWhenNotConsumed && message.message == WM_QUIT)
        getSystem()->quit();
}

bool CSystem::dispatchToMessageHandlers(MSG* message) {
    // A handler may remove itself or others during its call, so the index is checked against the
    // current count before each use.
    for (int32_t i = m_messageHandlers.getCount(); i-- > 0;)
        if (i < m_messageHandlers.getCount() && m_messageHandlers.get(i)->handleMessage(message))
            return true;
    return false;
}

void CSystem::addMessageHandler(IWin32SystemMessageHandler* handler) {
    m_messageHandlers.add(handler, false);
}

bool CSystem::removeMessageHandler(IWin32SystemMessageHandler* handler) {
    return m_messageHandlers.remove(handler);
}

void CSystem::runWorkLoop() {
    CMutexLocker locked(m_lock);
    // The flag is read under the lock: the guard below takes the lock back at the end of each
    // round, also on continue.
    while (!m_quitFlag) {
        // Decided anew each round, so a listener or callback added while the loop runs takes
        // effect after the next message.
        bool idleMode = m_callbacks != nullptr || m_workLoopListeners.getCount() > 0;
        CUnlocked unlocked(m_lock.get());
        MSG message;
        // Waiting messages are used up one per round, so the idle calls below come only once the
        // queue is empty.
        if (idleMode && os::peekMessage(message, nullptr, 0, 0, true)) {
            if (message.message == WM_QUIT)
                getSystem()->quit();
            handleMessage(message, false);
            continue;
        }
        if (idleMode) {
            CMutexLocker relocked(m_lock);
            callCallbackList(m_callbacks, nullptr);
            for (int32_t i = 0; i < m_workLoopListeners.getCount(); ++i)
                m_workLoopListeners.get(i)->onIdle();
        }
        // Blocks until a message arrives. The idle calls therefore run once each time the queue
        // empties and not in a busy loop, and quit posts kWakeMessage to end the wait.
        os::getMessage(message, nullptr);
        handleMessage(message, true);
    }
}

void CSystem::processNextMessage() {
    // Waits without the lock, so that other threads can post actions or quit
    // meanwhile (also while the work timer is off).
    MSG message;
    os::getMessage(message, nullptr);
    CMutexLocker locked(m_lock);
    handleMessage(message, true);
}

void CSystem::postAction(IAction* action) {
    CMutexLocker locked(m_lock);
    // Only queues the action: it runs in a later doWork, or in the current one if that is still
    // emptying the queue. Actions run in the order they were posted.
    m_actions.push_back(P<IAction>(action));
}

void CSystem::quit() {
    CMutexLocker locked(m_lock);
    // Set before the wake message is posted, so the loop that wakes finds the flag already true.
    m_quitFlag = true;
    if (m_messageWindow)
        m_messageWindow->postMessage(kWakeMessage, 0, 0);
}

bool CSystem::isQuitting() {
    CMutexLocker locked(m_lock);
    return m_quitFlag;
}

void CSystem::setExitCode(int32_t code) {
    CMutexLocker locked(m_lock);
    m_exitCode = code;
}

int32_t CSystem::getExitCode() {
    CMutexLocker locked(m_lock);
    return m_exitCode;
}

void CSystem::setWorkTimerEnabled(bool enabled) {
    CMutexLocker locked(m_lock);
    // The timer is dropped before the window whose handle it was made with. Enabling an already
    // enabled timer therefore gives a fresh timer and window.
    dropWorkTimer();
    m_messageWindow = nullptr;
    m_timerEnabled = enabled;
    if (enabled)
        createWorkTimer();
}

void CSystem::addWorkLoopListener(IWorkLoopListener* listener) {
    m_workLoopListeners.add(listener, false);
}

void CSystem::addWorkLoopListenerOwned(IWorkLoopListener* listener) {
    m_workLoopListeners.add(listener, true);
}

bool CSystem::removeWorkLoopListener(IWorkLoopListener* listener) {
    return m_workLoopListeners.remove(listener);
}

int64_t CSystem::getLastWorkTime() {
    CMutexLocker locked(m_lock);
    return CWorkerManager::getLastWorkTime();
}

int32_t CSystem::getWorkInterval() {
    CMutexLocker locked(m_lock);
    return CWorkerManager::getWorkInterval();
}

void CSystem::addManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addManager(manager);
}

void CSystem::removeManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::removeManager(manager);
}

void CSystem::addWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addWorker(worker);
}

void CSystem::addOwnedWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addOwnedWorker(worker);
}

void CSystem::addWorkerManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addWorkerManager(manager);
}

void CSystem::removeWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::removeWorker(worker);
}

void CSystem::updateInterval() {
    CMutexLocker locked(m_lock);
    CWorkerManager::updateInterval();
}

void CSystem::workerIntervalChanged(IWorker*) {
    CMutexLocker locked(m_lock);
    CWorkerManager::updateInterval();
    // Carries the recomputed tick over to the timer.
    applyIntervalRule();
}

SCallbackNode** CSystem::getCallbackList() { return &m_callbacks; }

void CSystem::addSubSystem(const String& type, IBase* object) {
    CMutexLocker locked(m_lock);
    // The same object can be added twice and is then listed twice. The order of adding matters, as
    // findSubSystem returns the first one.
    m_subSystems[keyOf(type)].push_back(P<IBase>(object));
}

bool CSystem::removeSubSystem(const String& type, IBase* object) {
    CMutexLocker locked(m_lock);
    bool found = false;
    for (auto& [key, objects] : m_subSystems) {
        // A null type matches all keys, so the object is removed from every type it is registered
        // under.
        if (!type->isNull() && key != keyOf(type))
            continue;
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if (it->get() == object) {
                objects.erase(it);
                found = true;
                // Erasing invalidates the iterator, so the inner loop ends here. An object listed
                // twice under one type loses one entry per call.
                break;
            }
    }
    return found;
}

P<IBase> CSystem::getSubSystem(const String& type) {
    P<IBase> found = findSubSystem(type);
    if (!found) {
        String text = localize("peru.win32.CSystem.NoSuchSubSystem",
                               "No sub system of type %TYPE% was found.");
        // The throwing counterpart of findSubSystem, which returns null for the same case.
        throw CNoSuchObjectError(text.replace("%TYPE%", type));
    }
    return found;
}

P<IBase> CSystem::findSubSystem(const String& type) {
    CMutexLocker locked(m_lock);
    auto it = m_subSystems.find(keyOf(type));
    // removeSubSystem leaves the key in the map when its list runs empty, so finding the key alone
    // does not mean there is an object.
    if (it == m_subSystems.end() || it->second.empty())
        return nullptr;
    return it->second.front();
}

P<IEnum> CSystem::getSubSystems(const String& type) {
    CMutexLocker locked(m_lock);
    // The objects are copied into a new array, so registry changes made after the call do not
    // disturb the enumeration.
    P<CArray> objects = CArray::create();
    auto it = m_subSystems.find(keyOf(type));
    if (it != m_subSystems.end())
        for (const P<IBase>& object : it->second)
            objects->add(object.get());
    return objects->createEnum();
}

P<IURI> CSystem::getExecutableURI() { return m_executableURI; }

String CSystem::getLineSeparator() { return m_lineSeparator; }

String CSystem::uriToPath(const IURI* uri, bool otherAsText) {
    return m_pathes->uriToPath(uri, otherAsText);
}

P<IURI> CSystem::pathToURI(const String& path) { return m_pathes->pathToURI(path); }

P<IFileTimes> CSystem::getFileTimes(const IURI* uri) { return newObject<win32::CFileTimes>(uri); }

P<IURI> CSystem::getTempFolder() {
    // The slash makes the URI a folder, so names resolve below it and not beside it.
    std::string folder = os::privateTempFolder() + "/";
    return pathToURIViaSystem(fromUTF8Bytes(folder));
}

P<IURI> CSystem::createTempFile(const String& prefix, const String& suffix) {
    P<IURI> file = peru::createTempFile(prefix, suffix);
    CMutexLocker locked(m_lock);
    // Recorded only after the file was made, so a failed creation leaves nothing to delete.
    m_tempFiles.push_back(file);
    return file;
}

void CSystem::deleteTempFiles() {
    std::vector<P<IURI>> files;
    {
        CMutexLocker locked(m_lock);
        // The list is swapped out under the lock and the files are deleted without it. Files made
        // meanwhile go into the emptied list and wait for the next call.
        files.swap(m_tempFiles);
    }
    for (const P<IURI>& file : files)
        peru::deleteFile(file.get());
}

uint32_t CSystem::getProcessId() { return os::currentProcessId(); }

String CSystem::getOSDescription() { return fromUTF8Bytes(os::describeOperatingSystem()); }

void CSystem::getMemoryStatus(SMemoryStatus& status) {
    os::SMemoryFigures figures = os::readMemoryFigures();
    status.totalVirtual = figures.totalVirtual;
    status.availableVirtual = figures.availableVirtual;
    status.totalPhysical = figures.totalPhysical;
    status.availablePhysical = figures.availablePhysical;
}

int CSystem::getProcessorCount() { return os::onlineProcessorCount(); }

P<IProcessorInformation> CSystem::createProcessorInformation() {
    return newObject<CProcessorInformation>();
}

P<IConstArray> CSystem::getNetworkAdapters() {
    // Ethernet and wireless LAN share the link type; loopback, tunnels and
    // the like are left out.
    constexpr int kEthernetLink = 1;
    P<CConstArray> adapters = CConstArray::create();
    std::vector<os::SNetworkInterface> entries;
    try {
        entries = os::listNetworkInterfaces();
    } catch (const CException&) {
        // A failed listing counts as having no adapters and gives the empty array, not an error.
        return adapters;
    }
    for (const os::SNetworkInterface& entry : entries) {
        if (entry.hardwareType == kEthernetLink)
            adapters->add(newObject<CNetworkAdapterInformation>(entry).get());
    }
    return adapters;
}

P<ISystem> createSystem() { return newObject<CSystem>(); }

}  // namespace peru::win32
