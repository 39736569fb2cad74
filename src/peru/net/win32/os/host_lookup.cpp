// peru/net/win32/os/host_lookup.cpp: getaddrinfo, IPv4 only.
#include "peru/net/win32/os/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace peru::net::win32::os {

namespace {

// Turns one blocking getaddrinfo call into a Winsock code and an IPv4 address. lookUpIPv4Host
// sends a failed status through winsockCodeOfLookup; otherwise it takes the first IPv4 entry of
// the list, and only then does the code stay 0.
int32_t winsockCodeOfLookup(int status) {
    switch (status) {
    case EAI_NONAME:
        return 11001;
    case EAI_AGAIN:
        return 11002;
#ifdef EAI_NODATA
    case EAI_NODATA:
        return 11004;
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY:
        return 11004;
#endif
    default:
        return 11003;
    }
}

}  // namespace

SHostLookupResult lookUpIPv4Host(const std::string& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    SHostLookupResult result;
    const int status = getaddrinfo(hostName.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        result.code = winsockCodeOfLookup(status);
        return result;
    }
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
            result.address =
                ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
            // The address has been copied out by value, so the list can go before the return.
            freeaddrinfo(found);
            return result;
        }
    }
    freeaddrinfo(found);
    result.code = 11004;
    return result;
}

}  // namespace peru::net::win32::os
