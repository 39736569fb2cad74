// peru/win32/main_thread_runner.cpp: the main-thread runner and its accessor.
#include "peru/win32/main_thread_runner.h"

#include "peru/exception.h"
#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/thread_manager.h"

namespace peru::win32 {
namespace {

P<CMainThreadRunner> createMainThreadRunner() { return newObject<CMainThreadRunner>(); }

}  // namespace

CMainThreadRunner::CMainThreadRunner() {
    newMutex(m_mutex);
    if (!getThreadManager()->isMainThread())
        throw CError("CMainThreadRunner must be initialized from the main thread of the "
                     "application");
    m_window = newObject<CMessageWindow>(nullptr);
}

CMainThreadRunner::~CMainThreadRunner() = default;

const P<CMainThreadRunner>& getMainThreadRunner() {
    static char key;
    return getGlobalObject<CMainThreadRunner>(&key, &createMainThreadRunner);
}

}  // namespace peru::win32
