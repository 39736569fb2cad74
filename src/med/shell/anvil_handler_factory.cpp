// med/shell/anvil_handler_factory.cpp: the registered binding, or one without
// drives.
#include "med/shell/anvil_handler_factory.h"

#include "med/shell/app_hooks.h"
#include "med/shell/no_drive_anvil_handler.h"

namespace med {

peru::P<IAnvilHandler> createAnvilHandler() {
    if (TAnvilHandlerCreator creator = getAppHooks().createAnvilHandler)
        return creator();
    logMissingHook("the disc writer");
    return peru::newObject<CNoDriveAnvilHandler>();
}

}  // namespace med
