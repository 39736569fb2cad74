// peru/net/http_client.h: the base library's small HTTP/1.1 GET client over
// its own name resolution, connections and streams.
#pragma once

#include <cstdint>

#include "peru/net/http_operation.h"
#include "peru/net/i_connection.h"
#include "peru/net/i_net_address.h"
#include "peru/net/i_net_name_resolution.h"
#include "peru/object.h"
#include "peru/uri.h"

namespace peru::net {

/// One GET exchange at a time over a fresh connection ("Connection: close"),
/// through the system proxy when one is set, following redirects to other
/// "http" URIs (at most 10). `execute` runs it to the end (blocking) or one
/// step per call. Made and driven by one thread. Raises
/// `CURITypeNotSupportedError` from `open` for schemes other than "http";
/// from `execute` `CURIError` for a name that cannot be resolved, `CError`
/// "Too many redirects", and what the resolver, the connection, the streams
/// and the response raise.
class PERU_NET_EXPORT CHTTPClient : public CObject {
public:
    CHTTPClient();
    ~CHTTPClient() override;

    /// Prepares a GET of `uri`; no network activity.
    void open(const IURI& uri);
    /// True once the response head is complete and no redirect is pending.
    virtual bool execute(bool blocking);

    CHTTPOperation* getOperation() const { return m_operation.get(); }
    /// The address connected to (the proxy's when one is used), or null.
    INetAddress* getResolvedAddress() const { return m_resolvedAddress.get(); }
    /// The "tcp" URI of the server and of the proxy (null without one).
    const IURI* getTarget() const { return m_target.get(); }
    const IURI* getProxy() const { return m_proxy.get(); }

    /// Redirects followed for one `open` before the exchange gives up.
    static constexpr int kMaxRedirects = 10;

private:
    enum EState { kResolve, kResolving, kConnect, kConnecting, kBindStreams, kExchange, kDone };

    void openURI(const IURI& uri);
    bool followRedirect();

    P<CURI> m_target;
    P<CURI> m_proxy;
    bool m_followRedirects = true;
    P<CHTTPOperation> m_operation;
    P<CURI> m_addressInUse;
    EState m_state = kResolve;
    P<INetNameResolution> m_resolution;
    P<INetAddress> m_resolvedAddress;
    P<IConnection> m_connection;
    int m_redirects = 0;
};

}  // namespace peru::net
