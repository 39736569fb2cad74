// peru/net/win32/os/host_lookup.h: the IPv4 host lookup (getaddrinfo) that
// the "dns" resolver runs on a thread of its own.
#pragma once

#include <cstdint>
#include <string>

#include "peru_net_export.h"

namespace peru::net::win32::os {

/// What a lookup found: Winsock's code (0, 11001 not found, 11002 try again,
/// 11003 failed, 11004 no IPv4 address) and the first IPv4 address (host
/// order) when the code is 0.
struct SHostLookupResult {
    int32_t code = 0;
    uint32_t address = 0;
};

/// The function that looks a host name up; tests pass their own.
using THostLookup = SHostLookupResult (*)(const std::string& hostName);

/// getaddrinfo for IPv4 stream addresses only; blocks.
PERU_NET_EXPORT SHostLookupResult lookUpIPv4Host(const std::string& hostName);

}  // namespace peru::net::win32::os
