// peru/system.cpp: the accessor of the process-wide system object.
#include "peru/system.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<ISystem>& getSystem() {
    static char key;
    return getGlobalObject<ISystem>(&key, &win32::createSystem);
}

}  // namespace peru
