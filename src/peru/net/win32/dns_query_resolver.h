// peru/net/win32/dns_query_resolver.h: a resolver over DNS queries of one
// record type, run inline or on a thread of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/exception.h"
#include "peru/i_signal.h"
#include "peru/net/i_net_name_resolver.h"
#include "peru/net/ip_address.h"
#include "peru/net/win32/os/dns_query.h"
#include "peru/object.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace peru::net::win32 {

/// Accepts URIs whose scheme is its name and asks the DNS for the record
/// type about the URI's path: an A record gives the address, an MX record the
/// address of its exchanger (a second, inline query to the same servers).
/// Records of other types in an answer are passed over. Stateless after
/// construction; any thread. The raising forms raise `CError` "invalid uri
/// for CDnsQueryResolver"; a failed query is an error stored in the
/// resolution and raised by its `getResult`.
class PERU_NET_EXPORT CDnsQueryResolver : public CObject, public virtual INetNameResolver {
public:
    /// One query. An asynchronous one runs on a thread that holds the
    /// resolution until the query has ended, so its owner may drop it early;
    /// its result is read after the signal, which orders the thread's writes
    /// before the reads.
    class PERU_NET_EXPORT CResolution : public CObject, public virtual INetNameResolution {
    public:
        CResolution(uint16_t recordType, const IURI& uri, bool asynchronous,
                    const std::vector<os::SDnsServer>& servers);
        ~CResolution() override;

        P<IURI> getURI() override;
        bool isFinished() override;
        void waitForCompletion() override;
        /// Raises the stored error, or `CError` while the query still runs.
        P<INetAddress> getResult() override;
        /// Waits for an asynchronous query to end; the query is not
        /// interrupted.
        void cancel() override;

        void run();

    private:
        void runQuery();

        P<CURI> m_uri;
        P<ISignal> m_signal;
        P<CIPAddress> m_result;
        bool m_cancelled = false;
        bool m_asynchronous;
        P<CException> m_error;
        uint16_t m_recordType;
        std::vector<os::SDnsServer> m_servers;
        // No reference to the query's thread: the thread holds the
        // resolution while it runs, and a reference back would keep both
        // alive for ever.
    };

    /// `servers` empty: the system's name servers.
    CDnsQueryResolver(const String& name, uint16_t recordType,
                      std::vector<os::SDnsServer> servers = {});
    ~CDnsQueryResolver() override;

    P<INetAddress> tryResolve(const IURI& uri) override;
    P<INetAddress> resolve(const IURI& uri) override;
    P<INetNameResolution> tryStartResolution(const IURI& uri) override;
    P<INetNameResolution> startResolution(const IURI& uri) override;

private:
    bool accepts(const IURI& uri) const;

    String m_name;
    uint16_t m_recordType;
    std::vector<os::SDnsServer> m_servers;
};

/// The "dns-mx" resolver: mail exchangers (record type 15).
class PERU_NET_EXPORT CMXNameResolver : public CDnsQueryResolver {
public:
    explicit CMXNameResolver(std::vector<os::SDnsServer> servers = {});
    ~CMXNameResolver() override;
};

}  // namespace peru::net::win32
