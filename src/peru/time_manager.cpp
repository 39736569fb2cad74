// peru/time_manager.cpp: the accessor of the global time manager.
#include "peru/time_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<ITimeManager>& getTimeManager() {
    static char key;
    return getGlobalObject<ITimeManager>(&key, &win32::createTimeManager);
}

}  // namespace peru
