// med/shell/app_hooks.cpp: the hooks record in the global object registry.
#include "med/shell/app_hooks.h"

#include "peru/global_obj_factory.h"
#include "peru/log_manager.h"
#include "peru/object.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Keeps the hooks record inside a holder object that the global object registry makes through the
// given creator, so that libraries filling the fields and the application object reading them work
// on the same record.
class CAppHooksHolder : public peru::CObject {
public:
    SAppHooks hooks;
};

peru::P<CAppHooksHolder> createAppHooksHolder() { return peru::newObject<CAppHooksHolder>(); }

}  // namespace

SAppHooks& getAppHooks() {
    // Only the address counts: it is the key under which the registry finds the holder.
    static char key;
    return peru::getGlobalObject<CAppHooksHolder>(&key, &createAppHooksHolder)->hooks;
}

void logMissingHook(const char* what) {
    peru::getLogManager()->logInfo(
        "med", wxutil::fromWxString(wxString::Format("%s is not part of this build", what)));
}

}  // namespace med
