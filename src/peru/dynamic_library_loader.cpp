// peru/dynamic_library_loader.cpp: the registry entry of the library loader.
#include "peru/dynamic_library_loader.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IDynamicLibraryLoader>& getDynamicLibraryLoader() {
    static char key;
    return getGlobalObject<IDynamicLibraryLoader>(&key, &win32::createDynamicLibraryLoader);
}

}  // namespace peru
