// peru/simple_thread_local_storage_factory.cpp: the accessor of the global
// slot factory.
#include "peru/simple_thread_local_storage_factory.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory() {
    static char key;
    return getGlobalObject<ISimpleThreadLocalStorageFactory>(
        &key, &win32::createThreadLocalStorageFactory);
}

}  // namespace peru
