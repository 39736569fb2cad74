// peru/net/tcp_udp_name_resolver.h: the resolver of "tcp" and "udp" URIs,
// which looks the host up as a "dns" URI and adds the port.
#pragma once

#include "peru/net/i_net_name_resolver.h"
#include "peru/net/tcp_address.h"
#include "peru/object.h"
#include "peru/uri.h"

namespace peru::net {

/// Stateless; any thread. A "udp" URI is looked up but gives no address (no
/// UDP address class exists). The raising forms raise
/// `CURITypeNotSupportedError` for other schemes, `CCastError` for a host
/// address that is not IPv4, and what the global manager raises.
class PERU_NET_EXPORT CTCPUDPNameResolver : public CObject, public virtual INetNameResolver {
public:
    /// The resolution of a "tcp" or "udp" URI over the inner "dns" one; its
    /// TCP address is made once and kept.
    class PERU_NET_EXPORT CResolution : public CObject, public virtual INetNameResolution {
    public:
        CResolution(const IURI& uri, INetNameResolution* inner);
        ~CResolution() override;

        P<IURI> getURI() override;
        bool isFinished() override;
        void waitForCompletion() override;
        P<INetAddress> getResult() override;
        void cancel() override;

    private:
        P<CURI> m_uri;
        P<INetNameResolution> m_inner;
        P<CTCPAddress> m_address;
    };

    CTCPUDPNameResolver();
    ~CTCPUDPNameResolver() override;

    P<INetAddress> tryResolve(const IURI& uri) override;
    P<INetAddress> resolve(const IURI& uri) override;
    P<INetNameResolution> tryStartResolution(const IURI& uri) override;
    P<INetNameResolution> startResolution(const IURI& uri) override;
};

}  // namespace peru::net
