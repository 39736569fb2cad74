// peru/net/win32/wsa_startup.cpp: the start-up object and its accessor.
#include "peru/net/win32/wsa_startup.h"

#include "peru/global_obj_factory.h"

namespace peru::net::win32 {

namespace {

P<CWSAStartup> createWSAStartup() { return newObject<CWSAStartup>(); }

}  // namespace

CWSAStartup::CWSAStartup() = default;

CWSAStartup::~CWSAStartup() = default;

const P<CWSAStartup>& getWSAStartup() {
    static char key;
    return getGlobalObject<CWSAStartup>(&key, &createWSAStartup);
}

}  // namespace peru::net::win32
