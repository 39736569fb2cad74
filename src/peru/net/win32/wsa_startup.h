// peru/net/win32/wsa_startup.h: the socket layer's start-up object.
#pragma once

#include "peru/object.h"
#include "peru_net_export.h"

namespace peru::net::win32 {

/// Kept for the host lookups that request it; POSIX sockets need no start-up,
/// so it does nothing. A global object of the registry.
class PERU_NET_EXPORT CWSAStartup : public CObject {
public:
    CWSAStartup();
    ~CWSAStartup() override;
};

/// The global start-up object, made on first request.
PERU_NET_EXPORT const P<CWSAStartup>& getWSAStartup();

}  // namespace peru::net::win32
