// peru/net/win32/dns_name_resolver.cpp: host lookups on helper threads,
// finished through the resolution's window.
#include "peru/net/win32/dns_name_resolver.h"

#include "peru/localize.h"
#include "peru/method_target.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/net/win32/socket_error.h"
#include "peru/net/win32/wsa_startup.h"
#include "peru/system.h"
#include "peru/thread_manager.h"
#include "peru/uri_error.h"
#include "peru/win32/os/message_queue.h"
#include "peru/win32/utf8_text.h"

namespace peru::net::win32 {

/// What the helper thread needs and leaves: the host name, the lookup, the
/// window to tell, and the address found. The thread holds it until the
/// lookup returns; the window itself stays with the resolution on its own
/// thread, so a resolution released early is never torn down on the helper
/// thread.
class CDNSNameResolver::CLookupJob : public CObject {
public:
    CLookupJob(std::string hostName, os::THostLookup lookup, peru::win32::HWND window,
               uint32_t message)
        : m_hostName(std::move(hostName)), m_lookup(lookup), m_window(window), m_message(message) {}

    void run() {
        m_result = m_lookup(m_hostName);
        // The high 16 bits carry the error, as Winsock's asynchronous reply
        // does. A window gone meanwhile takes nothing.
        const auto reply = peru::win32::LPARAM(uint32_t(m_result.code & 0xFFFF) << 16);
        peru::win32::os::postMessage(m_window, m_message, 0, reply);
    }

    /// Read after the message arrived, which orders it after `run`'s write.
    const os::SHostLookupResult& getResult() const { return m_result; }

private:
    std::string m_hostName;
    os::THostLookup m_lookup;
    peru::win32::HWND m_window;
    uint32_t m_message;
    os::SHostLookupResult m_result;
};

namespace {

bool isHostNameURI(const IURI& uri) {
    if (!uri.isScheme("dns") || !uri.hasPath() || uri.getPath()->isEmpty() || uri.hasHost() ||
        uri.hasAuthority() || uri.hasQuery() || uri.hasFragment())
        return false;
    // "dns:host" is opaque, and an opaque URI keeps a query or fragment in
    // its path.
    const std::string path = peru::win32::toUTF8Bytes(uri.getRawPath());
    return path.find_first_of("?#") == std::string::npos;
}

}  // namespace

CDNSNameResolver::CResolution::CResolution(CDNSNameResolver* resolver, const IURI& uri,
                                           uint32_t message)
    : m_resolver(resolver), m_uri(newObject<CURI>(uri)),
      m_window(newObject<peru::win32::CMessageWindow>()), m_signal(createSignal()),
      m_message(message) {
    getWSAStartup();
    m_window->addMessageListener(this);
    m_job = newObject<CLookupJob>(peru::win32::toUTF8Bytes(uri.getPath()), resolver->getLookup(),
                                  m_window->getHandle(), message);
    m_running = true;
    try {
        createThread(SMethodTarget(m_job.get(), &CLookupJob::run, true));
    } catch (const CException&) {
        // The lookup could not start: finished at once, without an address.
        m_running = false;
        m_errorCode = 11003;
        m_signal->set();
    }
}

CDNSNameResolver::CResolution::~CResolution() { m_window->removeMessageListener(this); }

P<IURI> CDNSNameResolver::CResolution::getURI() { return m_uri; }

bool CDNSNameResolver::CResolution::isFinished() { return !m_running; }

void CDNSNameResolver::CResolution::waitForCompletion() {
    while (!m_signal->wait(10))
        getSystem()->doWork();
}

P<INetAddress> CDNSNameResolver::CResolution::getResult() { return m_result; }

void CDNSNameResolver::CResolution::cancel() {
    if (!m_running)
        return;
    m_running = false;
    m_signal->set();
}

void CDNSNameResolver::CResolution::onMessage(uint32_t message, peru::win32::WPARAM,
                                              peru::win32::LPARAM lParam) {
    if (message != m_message || !m_running)
        return;
    m_errorCode = int32_t((uint32_t(lParam) >> 16) & 0xFFFF);
    if (m_errorCode == 0)
        m_result = newObject<CIPAddress>(m_job->getResult().address);
    cancel();
}

void CDNSNameResolver::CResolution::pumpMessage() { m_window->pumpMessage(); }

CDNSNameResolver::CDNSNameResolver(os::THostLookup lookup)
    : m_mutex(createMutex()), m_lookup(lookup) {}

CDNSNameResolver::~CDNSNameResolver() = default;

P<CDNSNameResolver::CResolution> CDNSNameResolver::startLookup(const IURI& uri) {
    if (!isHostNameURI(uri))
        return nullptr;
    CMutexLocker locked(m_mutex);
    return newObject<CResolution>(this, uri, kLookupMessage);
}

P<INetAddress> CDNSNameResolver::tryResolve(const IURI& uri) {
    P<CResolution> resolution = startLookup(uri);
    if (!resolution)
        return nullptr;
    while (!resolution->isFinished())
        resolution->pumpMessage();
    return resolution->getResult();
}

P<INetAddress> CDNSNameResolver::resolve(const IURI& uri) {
    P<CResolution> resolution = startLookup(uri);
    if (!resolution)
        startResolution(uri);  // raises the naming-scheme error
    while (!resolution->isFinished())
        resolution->pumpMessage();
    P<INetAddress> address = resolution->getResult();
    if (!address)
        throw CSocketError(resolution->getErrorCode());
    return address;
}

P<INetNameResolution> CDNSNameResolver::tryStartResolution(const IURI& uri) {
    return startLookup(uri);
}

P<INetNameResolution> CDNSNameResolver::startResolution(const IURI& uri) {
    if (P<CResolution> resolution = startLookup(uri))
        return resolution;
    throw CURIError(localize("peru.CDNSNameResolver.UnsupportedNamingScheme",
                             "The network name '%URI%' could not be resolved to an address "
                             "because the naming scheme is not supported."),
                    &uri);
}

}  // namespace peru::net::win32
