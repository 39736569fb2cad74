// peru/pipe_manager.cpp: the accessor of the global pipe manager.
#include "peru/pipe_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/pipe_manager.h"

namespace peru {

const P<IPipeManager>& getPipeManager() {
    static char key;
    return getGlobalObject<IPipeManager>(&key, &win32::createPipeManager);
}

}  // namespace peru
