// peru/process_manager.cpp: asking process factories in turn.
#include "peru/process_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/uri_error.h"
#include "peru/win32/process_factory.h"

namespace peru {

CProcessManager::CProcessManager() : m_mutex(createMutex()) {}

CProcessManager::~CProcessManager() = default;

P<IProcess> CProcessManager::createProcess(const IURI* executable, const String& arguments,
                                           const PFrail<IURI>& workingFolder,
                                           const PFrail<IURI>& extra, int32_t priority) {
    CMutexLocker locked(m_mutex);
    for (int32_t i = 0; i < m_factories.getCount(); ++i) {
        P<IProcess> process =
            m_factories.get(i)->createProcess(executable, arguments, workingFolder, extra, priority);
        if (process)
            return process;
    }
    return nullptr;
}

P<IProcess> CProcessManager::createProcessOrRaise(const IURI* executable, const String& arguments,
                                                  const PFrail<IURI>& workingFolder,
                                                  const PFrail<IURI>& extra, int32_t priority) {
    P<IProcess> process = createProcess(executable, arguments, workingFolder, extra, priority);
    if (!process)
        throw CURITypeNotSupportedError(executable);
    return process;
}

void CProcessManager::addProcessFactory(IProcessFactory* factory) {
    CMutexLocker locked(m_mutex);
    m_factories.add(P<IProcessFactory>(factory));
}

void CProcessManager::removeProcessFactory(IProcessFactory* factory) {
    CMutexLocker locked(m_mutex);
    m_factories.remove(P<IProcessFactory>(factory));
}

const P<IProcessManager>& getProcessManager() {
    static char key;
    return getGlobalObject<IProcessManager>(&key, &createProcessManager);
}

P<IProcessManager> createProcessManager() {
    P<CProcessManager> manager = newObject<CProcessManager>();
    manager->addProcessFactory(newObject<win32::CProcessFactory>().get());
    return manager;
}

P<IProcess> startProcess(const IURI* executable, const String& arguments,
                         const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                         int32_t priority) {
    return getProcessManager()->createProcessOrRaise(executable, arguments, workingFolder, extra,
                                                     priority);
}

std::vector<P<IBase>> CProcessManager::getPartsForTesting() {
    CMutexLocker locker(m_mutex);
    std::vector<P<IBase>> parts;
    for (int32_t i = 0; i < m_factories.getCount(); ++i)
        parts.emplace_back(m_factories.get(i).get());
    return parts;
}

}  // namespace peru
