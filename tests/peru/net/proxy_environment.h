// peru/net/proxy_environment.h: pins the proxy settings a test sees: no proxy
// variables and GSettings' memory back-end, unless the test sets its own.
#pragma once

#include "support/pinned_environment.h"

namespace lumi_test {

class CNoProxyEnvironment : public CPinnedEnvironment {
public:
    CNoProxyEnvironment() {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                 "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
            unset(name);
        // Read once by GIO, before the first settings object is made.
        set("GSETTINGS_BACKEND", "memory");
    }
};

}  // namespace lumi_test
