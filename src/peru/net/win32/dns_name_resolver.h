// peru/net/win32/dns_name_resolver.h: the resolver of "dns" URIs (host
// names), whose lookups complete through a window message on the thread that
// started them.
#pragma once

#include <cstdint>

#include "peru/i_mutex.h"
#include "peru/i_signal.h"
#include "peru/net/i_net_name_resolver.h"
#include "peru/net/ip_address.h"
#include "peru/net/win32/os/host_lookup.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "peru/win32/message_window.h"

namespace peru::net::win32 {

/// Answers URIs "dns:<host>" (a path and nothing else). Each lookup runs the
/// host lookup on a thread of its own, which posts message 2024 to the
/// resolution's hidden window; the result arrives when the starting thread
/// handles its messages (its main loop, `tryResolve`/`resolve`, or
/// `waitForCompletion`). Any thread may start lookups; a resolution belongs
/// to the thread that started it. `resolve` raises `CSocketError` with the
/// lookup's code; `startResolution` `CURIError` for other URIs.
class PERU_NET_EXPORT CDNSNameResolver : public CObject, public virtual INetNameResolver {
public:
    class CLookupJob;

    /// One host lookup. Finished once message 2024 has been handled or the
    /// lookup was cancelled; a late message after `cancel` is ignored.
    class PERU_NET_EXPORT CResolution
        : public CObject,
          public virtual INetNameResolution,
          public virtual peru::win32::CMessageWindow::IMessageListener {
    public:
        CResolution(CDNSNameResolver* resolver, const IURI& uri, uint32_t message);
        ~CResolution() override;

        P<IURI> getURI() override;
        bool isFinished() override;
        void waitForCompletion() override;
        P<INetAddress> getResult() override;
        void cancel() override;
        void onMessage(uint32_t message, peru::win32::WPARAM wParam,
                       peru::win32::LPARAM lParam) override;

        /// Winsock's code of the lookup (0: none).
        int32_t getErrorCode() const { return m_errorCode; }
        /// Takes one message of the resolution's window, waiting for it.
        void pumpMessage();

    private:
        P<CDNSNameResolver> m_resolver;
        P<CURI> m_uri;
        P<peru::win32::CMessageWindow> m_window;
        P<ISignal> m_signal;
        P<CLookupJob> m_job;
        bool m_running = false;
        P<CIPAddress> m_result;
        int32_t m_errorCode = 0;
        uint32_t m_message;
    };

    /// `lookup` is the host lookup the resolutions run (tests pass their
    /// own).
    explicit CDNSNameResolver(os::THostLookup lookup = &os::lookUpIPv4Host);
    ~CDNSNameResolver() override;

    P<INetAddress> tryResolve(const IURI& uri) override;
    P<INetAddress> resolve(const IURI& uri) override;
    P<INetNameResolution> tryStartResolution(const IURI& uri) override;
    P<INetNameResolution> startResolution(const IURI& uri) override;

    os::THostLookup getLookup() const { return m_lookup; }

    /// The message number of a finished lookup (WM_USER + 1000).
    static constexpr uint32_t kLookupMessage = 2024;

private:
    P<CResolution> startLookup(const IURI& uri);

    P<IMutex> m_mutex;  // taken while a lookup is started
    os::THostLookup m_lookup;
};

}  // namespace peru::net::win32
