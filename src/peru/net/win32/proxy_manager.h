// peru/net/win32/proxy_manager.h: the proxy manager over the user's proxy
// settings (environment or GNOME settings, os/proxy_sources.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru/net/i_proxy_manager.h"
#include "peru/object.h"

namespace peru::net::win32 {

/// Reads the settings at every call and keeps nothing. Any thread. Never
/// raises for missing or unusable settings: a server entry whose port has no
/// digits counts as one without a port.
class PERU_NET_EXPORT CProxyManager : public CObject, public virtual IProxyManager {
public:
    CProxyManager();
    ~CProxyManager() override;

    P<IURI> getProxy(const String& protocol, const String& host) override;

    /// The proxy host (empty: none) and port (0: none) for `protocol`, and the
    /// bypass entries; false when the settings cannot be read.
    bool readProxySettings(const String& protocol, std::string& host, int32_t& port,
                           std::vector<std::string>& bypass);
    /// The same over given texts: `serverList` entries "protocol=host:port"
    /// or "host:port" separated by runs of ";", `bypassList` likewise.
    static void parseProxySettings(const std::string& serverList, const std::string& bypassList,
                                   const std::string& protocol, std::string& host, int32_t& port,
                                   std::vector<std::string>& bypass);
    /// True when an entry bypasses `host`: "<local>" any name without a dot,
    /// others as wildcard patterns.
    static bool isBypassed(const std::string& host, const std::vector<std::string>& bypass);
    /// "*" any run, "?" any one character, ASCII case ignored; a "*" that is
    /// not last needs at least one character left. Linear in practice.
    static bool matchesWildcard(const std::string& text, const std::string& pattern);
    /// The plain recursive form of the same match, exponential on patterns
    /// like "*a*a*a*b"; kept as the reference for tests and benchmarks.
    static bool matchesWildcardRecursively(const char* text, const char* pattern);
};

}  // namespace peru::net::win32
