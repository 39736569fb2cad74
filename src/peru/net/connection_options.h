// peru/net/connection_options.h: the two options of every connection request.
#pragma once

#include <cstdint>

namespace peru::net {

/// Carried through to the connection factories unchanged; no factory of ours
/// reads them. The HTTP client passes 0 and true.
struct SConnectionOptions {
    int32_t value = 0;
    bool flag = true;
};

}  // namespace peru::net
