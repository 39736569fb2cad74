// peru/net/tcp_udp_name_resolver.cpp: "tcp"/"udp" to "dns" and back.
#include "peru/net/tcp_udp_name_resolver.h"

#include "peru/cast.h"
#include "peru/net/net_name_resolver_manager.h"
#include "peru/uri_error.h"

namespace peru::net {

namespace {

// Resolves "tcp" and "udp" URIs by rewriting them to "dns" URIs and sending those back through the
// global manager. The found IPv4 address is then joined with the port of the original URI. The
// blocking methods do this in one call, while the starting methods wrap the inner resolution in
// `CResolution`, which does the joining when its result is read.
bool isTCPOrUDP(const IURI& uri) { return uri.isScheme("tcp") || uri.isScheme("udp"); }

/// "dns:" and the host of `uri`.
CURI hostNameURIOf(const IURI& uri) {
    return CURI(String("dns"), uri.getHost(), String(SNull()), String(SNull()), String(SNull()),
                String(SNull()), String(SNull()));
}

/// The TCP address of `found` with the port of a "tcp" URI; null for "udp".
P<CTCPAddress> addressFor(const IURI& uri, INetAddress* found) {
    if (!uri.isScheme("tcp"))
        return nullptr;
    // `found` must not be null here; the callers test it or get it from a call that raises
    // instead.
    return newObject<CTCPAddress>(*cast<IIPAddress>(found), uri.getPort());
}

}  // namespace

CTCPUDPNameResolver::CResolution::CResolution(const IURI& uri, INetNameResolution* inner)
    : m_uri(newObject<CURI>(uri)), m_inner(inner) {}

CTCPUDPNameResolver::CResolution::~CResolution() = default;

P<IURI> CTCPUDPNameResolver::CResolution::getURI() { return m_uri; }

bool CTCPUDPNameResolver::CResolution::isFinished() { return m_inner->isFinished(); }

void CTCPUDPNameResolver::CResolution::waitForCompletion() { m_inner->waitForCompletion(); }

P<INetAddress> CTCPUDPNameResolver::CResolution::getResult() {
    if (m_address)
        return m_address;
    P<INetAddress> found = m_inner->getResult();
    if (!found)
        return nullptr;
    // For "udp" this stays null, so a later call asks the inner resolution again.
    m_address = addressFor(*m_uri, found);
    return m_address;
}

void CTCPUDPNameResolver::CResolution::cancel() { m_inner->cancel(); }

CTCPUDPNameResolver::CTCPUDPNameResolver() = default;

CTCPUDPNameResolver::~CTCPUDPNameResolver() = default;

P<INetAddress> CTCPUDPNameResolver::tryResolve(const IURI& uri) {
    if (!isTCPOrUDP(uri))
        return nullptr;
    // This re-enters the manager that may be calling us, which its re-entrant mutex permits. The
    // recursion ends because the new scheme is "dns", which this resolver turns down.
    P<INetAddress> found = tryResolveName(hostNameURIOf(uri));
    if (!found || !uri.isScheme("tcp"))
        return nullptr;
    return addressFor(uri, found);
}

P<INetAddress> CTCPUDPNameResolver::resolve(const IURI& uri) {
    if (!isTCPOrUDP(uri))
        throw CURITypeNotSupportedError(&uri);
    P<INetAddress> found = resolveName(hostNameURIOf(uri));
    // A "udp" URI whose host is found gives null here without an error, so callers of the raising
    // form must still test the result.
    return addressFor(uri, found);
}

P<INetNameResolution> CTCPUDPNameResolver::tryStartResolution(const IURI& uri) {
    if (!isTCPOrUDP(uri))
        return nullptr;
    P<INetNameResolution> inner = tryStartNameResolution(hostNameURIOf(uri));
    if (!inner)
        return nullptr;
    return newObject<CResolution>(uri, inner);
}

P<INetNameResolution> CTCPUDPNameResolver::startResolution(const IURI& uri) {
    if (!isTCPOrUDP(uri))
        throw CURITypeNotSupportedError(&uri);
    return newObject<CResolution>(uri, startNameResolution(hostNameURIOf(uri)));
}

}  // namespace peru::net
