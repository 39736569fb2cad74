// peru/net/win32/dns_query_resolver.cpp: DNS queries and their stored errors.
#include "peru/net/win32/dns_query_resolver.h"

#include "peru/method_target.h"
#include "peru/mutex_factory.h"
#include "peru/thread_manager.h"
#include "peru/uri_error.h"
#include "peru/win32/utf8_text.h"

namespace peru::net::win32 {

namespace {

// Runs one DNS query per `CResolution`, started by its constructor either inline or on a new
// thread. `run` wraps `runQuery`, keeps its address or its error in the object, and sets the
// signal last; `getResult` refuses to read either before that. The resolver methods check the
// scheme and choose between inline and threaded, and an MX query nests a second, inline resolution
// for the exchanger's address.
constexpr uint16_t kRecordA = 1;
constexpr uint16_t kRecordMX = 15;

[[noreturn]] void raiseInvalidURI() { throw CError("invalid uri for CDnsQueryResolver"); }

}  // namespace

CDnsQueryResolver::CResolution::CResolution(uint16_t recordType, const IURI& uri, bool asynchronous,
                                            const std::vector<os::SDnsServer>& servers)
    : m_uri(newObject<CURI>(uri)), m_signal(createSignal()), m_asynchronous(asynchronous),
      m_recordType(recordType), m_servers(servers) {
    m_signal->reset();
    // The constructor body comes after the member initialisers, so `run` finds the URI, record
    // type and servers in place. In the inline case the query has ended when the constructor
    // returns.
    if (asynchronous)
        createThread(SMethodTarget(this, &CResolution::run, true));
    else
        run();
}

CDnsQueryResolver::CResolution::~CResolution() = default;

P<IURI> CDnsQueryResolver::CResolution::getURI() { return m_uri; }

// A wait of zero is a plain test. `getResult` repeats it after `waitForCompletion`, so the signal
// has to stay set after a successful wait.
bool CDnsQueryResolver::CResolution::isFinished() { return m_signal->wait(0); }

void CDnsQueryResolver::CResolution::waitForCompletion() {
    while (!m_signal->wait(10)) {
    }
}

P<INetAddress> CDnsQueryResolver::CResolution::getResult() {
    if (!isFinished())
        throw CError("CDnsQueryResolver::CResolution has not finished its name resolution yet");
    // Text and type are carried over into a new `CException`, so a handler for `CURIError` does
    // not match what is raised here.
    if (m_error)
        throw CException(m_error->getText(), m_error->getType());
    return m_result;
}

void CDnsQueryResolver::CResolution::cancel() {
    m_cancelled = true;
    // An inline resolution finished in its constructor and has nothing to wait for.
    if (m_asynchronous)
        waitForCompletion();
}

void CDnsQueryResolver::CResolution::run() {
    m_error = nullptr;
    try {
        runQuery();
    } catch (const CException& error) {
        m_error = error.clone();
    } catch (...) {
        // Stored for `getResult`, which the owner reads after the signal.
        m_error = newObject<CError>("unknown error during address resolution in CDnsQueryResolver");
    }
    // Reached after success and failure alike, since both handlers swallow the exception; without
    // it `waitForCompletion` would loop for ever. It must follow the writes to `m_result` and
    // `m_error`, which readers pick up once it is set.
    m_signal->set();
}

void CDnsQueryResolver::CResolution::runQuery() {
    std::vector<os::SDnsRecord> records;
    if (!os::queryDns(peru::win32::toUTF8Bytes(m_uri->getPath()), m_recordType, m_servers, records))
        throw CURIError("Could not resolve uri \"%URI%\" in CDnsQueryResolver", m_uri);
    // The first record of the asked type; others (an alias ahead of the
    // address) are passed over.
    const os::SDnsRecord* first = nullptr;
    for (const os::SDnsRecord& record : records) {
        // Asked for type 1 with records of types 5, 1, 1, the loop skips the first and stops at
        // the second.
        if (record.type == m_recordType) {
            first = &record;
            break;
        }
    }
    if (!first)
        throw CURIError("Could not resolve uri \"%URI%\" in CDnsQueryResolver", m_uri);
    if (m_recordType == kRecordA) {
        m_result = newObject<CIPAddress>(first->address);
    } else if (m_recordType == kRecordMX) {
        // An empty exchanger leaves `m_result` null without an error, so `getResult`, and with it
        // `resolve`, can answer null.
        if (first->exchanger.empty())
            return;
        // The scheme is not checked on this path, because the URI goes straight to a `CResolution`
        // and not through `accepts`; the query uses the path.
        CURI exchanger(String("dns-a"), peru::win32::fromUTF8Bytes(first->exchanger),
                       String(SNull()), String(SNull()), String(SNull()), String(SNull()),
                       String(SNull()));
        P<CResolution> inner = newObject<CResolution>(kRecordA, exchanger, false, m_servers);
        // An error of the inner query is raised here and stored by the outer `run`. The nesting
        // stops at one level, as the inner query asks for an A record.
        P<INetAddress> address = inner->getResult();
        if (address)
            m_result = newObject<CIPAddress>(*query<IIPAddress>(address));
    } else {
        throw CError("type is not implemented for CDnsQueryResolver");
    }
}

CDnsQueryResolver::CDnsQueryResolver(const String& name, uint16_t recordType,
                                     std::vector<os::SDnsServer> servers)
    : m_name(name), m_recordType(recordType), m_servers(std::move(servers)) {}

CDnsQueryResolver::~CDnsQueryResolver() = default;

bool CDnsQueryResolver::accepts(const IURI& uri) const { return uri.isScheme(m_name); }

P<INetAddress> CDnsQueryResolver::tryResolve(const IURI& uri) {
    if (!accepts(uri))
        return nullptr;
    try {
        P<CResolution> resolution = newObject<CResolution>(m_recordType, uri, false, m_servers);
        return resolution->getResult();
    } catch (const CException&) {
        // The try form answers "nothing found"; the error stays with the
        // raising form.
        return nullptr;
    }
}

P<INetAddress> CDnsQueryResolver::resolve(const IURI& uri) {
    if (!accepts(uri))
        raiseInvalidURI();
    P<CResolution> resolution = newObject<CResolution>(m_recordType, uri, false, m_servers);
    return resolution->getResult();
}

P<INetNameResolution> CDnsQueryResolver::tryStartResolution(const IURI& uri) {
    if (!accepts(uri))
        return nullptr;
    // Not null even if the query is going to fail; that failure shows up in the resolution's
    // `getResult`.
    return newObject<CResolution>(m_recordType, uri, true, m_servers);
}

P<INetNameResolution> CDnsQueryResolver::startResolution(const IURI& uri) {
    if (!accepts(uri))
        raiseInvalidURI();
    return newObject<CResolution>(m_recordType, uri, true, m_servers);
}

// The name passed here is the URI scheme the resolver accepts, so "dns-mx:example.org" asks for
// the mail exchanger of example.org.
CMXNameResolver::CMXNameResolver(std::vector<os::SDnsServer> servers)
    : CDnsQueryResolver("dns-mx", kRecordMX, std::move(servers)) {}

CMXNameResolver::~CMXNameResolver() = default;

}  // namespace peru::net::win32
