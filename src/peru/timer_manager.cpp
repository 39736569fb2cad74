// peru/timer_manager.cpp: the accessor of the process-wide timer manager.
#include "peru/timer_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<ITimerManager>& getTimerManager() {
    static char key;
    return getGlobalObject<ITimerManager>(&key, &win32::createTimerManager);
}

}  // namespace peru
