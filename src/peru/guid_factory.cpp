// peru/guid_factory.cpp: the registry entry of the GUID factory.
#include "peru/guid_factory.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IGUIDFactory>& getGUIDFactory() {
    static char key;
    return getGlobalObject<IGUIDFactory>(&key, &win32::createGUIDFactory);
}

}  // namespace peru
