// peru/net/win32/os/proxy_sources.h: the user's proxy settings, read from the
// environment (as libcurl reads it) or else from GNOME's settings, and put
// into the server-list and bypass-list texts that the proxy manager parses.
#pragma once

#include <string>

#include "peru_net_export.h"

namespace peru::net::win32::os {

/// A server list ("http=h:p;https=h:p", a server alone applies to every
/// protocol) and a bypass list ("a.com;*.a.com"), both ";"-separated; no
/// user names or passwords. `useProxy` false: direct connections.
struct SProxyConfiguration {
    bool useProxy = false;
    std::string serverList;
    std::string bypassList;
};

/// `http_proxy`, `https_proxy`/`HTTPS_PROXY`, `all_proxy`/`ALL_PROXY` and
/// `no_proxy`/`NO_PROXY` when any proxy variable is set; otherwise GSettings
/// "org.gnome.system.proxy" in mode "manual"; otherwise no proxy.
PERU_NET_EXPORT SProxyConfiguration readProxyConfiguration();

/// "host:port" of a proxy URL ("http://user:secret@p:3128/"): scheme, user
/// information and path dropped; empty for a URL without a host.
PERU_NET_EXPORT std::string proxyServerOfURL(const std::string& url);
/// A `no_proxy` value as a bypass list: "a.com" also covers its subdomains
/// ("a.com;*.a.com"), ".a.com" only them ("*.a.com").
PERU_NET_EXPORT std::string bypassListOfNoProxy(const std::string& noProxy);

}  // namespace peru::net::win32::os
