// peru/thread_manager.cpp: the accessor of the global thread manager.
#include "peru/thread_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IThreadManager>& getThreadManager() {
    static char key;
    return getGlobalObject<IThreadManager>(&key, &win32::createThreadManager);
}

P<IThread> createThread(const SMethodTarget& target) {
    return getThreadManager()->createThread(target);
}

}  // namespace peru
