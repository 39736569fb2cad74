// peru/process_manager.h: the process manager, its accessor and creator, and
// the shortcut that starts a process through it. The platform's factory is
// in win32/process_factory.h.
#pragma once

#include <vector>

#include "peru/cleaning_simple_array.h"
#include "peru/i_mutex.h"
#include "peru/i_process_manager.h"
#include "peru/object.h"

namespace peru {

/// Asks its factories in the order of registration and answers the first
/// process started; an error of a factory passes to the caller and later
/// factories are not asked. Made by `createProcessManager`, held by the
/// registry; any thread may use it: m_mutex guards the list and is held
/// while the factories are asked, so processes start one at a time.
class PERU_EXPORT CProcessManager : public CObject, public virtual IProcessManager {
public:
    CProcessManager();
    ~CProcessManager() override;

    P<IProcess> createProcess(const IURI* executable, const String& arguments,
                              const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                              int32_t priority) override;
    P<IProcess> createProcessOrRaise(const IURI* executable, const String& arguments,
                                     const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                                     int32_t priority) override;
    void addProcessFactory(IProcessFactory* factory) override;
    void removeProcessFactory(IProcessFactory* factory) override;
    /// The parts the manager consults, in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();

private:
    P<IMutex> m_mutex;
    TCleaningSimpleArray<P<IProcessFactory>> m_factories{10};  // guarded by m_mutex
};

/// The process-wide manager, made on first request by `createProcessManager`.
PERU_EXPORT const P<IProcessManager>& getProcessManager();
/// The registry's creator: a `CProcessManager` holding the platform's
/// process factory.
PERU_EXPORT P<IProcessManager> createProcessManager();
/// `createProcessOrRaise` of the process-wide manager.
PERU_EXPORT P<IProcess> startProcess(const IURI* executable, const String& arguments,
                                     const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                                     int32_t priority);

}  // namespace peru
