// peru/net/i_proxy_manager.h: where a request goes through a proxy.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru::net {

/// Answers the proxy for a protocol ("http") and a target host from the
/// system's settings, read at every call. Any thread.
class PERU_NET_EXPORT IProxyManager : public virtual IBase {
public:
    /// A "tcp" URI with the proxy's host and, when known, its port; null for
    /// a direct connection. Never raises for missing or unusable settings.
    virtual P<IURI> getProxy(const String& protocol, const String& host) = 0;
};

}  // namespace peru::net
