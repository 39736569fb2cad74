// peru/system_information.cpp: the accessor of the system-information object.
#include "peru/system_information.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<ISystemInformation>& getSystemInformation() {
    static char key;
    return getGlobalObject<ISystemInformation>(&key, &win32::createSystemInformation);
}

}  // namespace peru
