// peru/net/http_client.cpp: opening an exchange and its state machine.
#include "peru/net/http_client.h"

#include "peru/localize.h"
#include "peru/net/connection_manager.h"
#include "peru/net/net_name_resolver_manager.h"
#include "peru/net/net_services.h"
#include "peru/uri_error.h"

namespace peru::net {

namespace {

const String kNoComponent = String(SNull());

P<CURI> tcpURI(const String& host, const String& portText) {
    return newObject<CURI>(String("tcp"), kNoComponent, host, portText, kNoComponent, kNoComponent,
                           kNoComponent);
}

/// The path and what follows it; an empty path asks for "/". The fragment is
/// never sent.
String originFormOf(const IURI& uri) {
    String target = uri.getRawPath();
    if (target->isEmpty())
        target = String("/");
    if (uri.hasQuery())
        target = target + "?" + uri.getRawQuery();
    return target;
}

/// The absolute form a proxy is asked for, without user information, so
/// that no password travels in the request line.
String absoluteFormOf(const IURI& uri) {
    String authority = uri.getHost();
    if (uri.hasPort())
        authority = authority + ":" + uri.getPortText();
    return String("http://") + authority + originFormOf(uri);
}

}  // namespace

CHTTPClient::CHTTPClient() : m_operation(newObject<CHTTPOperation>()) {}

CHTTPClient::~CHTTPClient() = default;

void CHTTPClient::open(const IURI& uri) {
    m_redirects = 0;
    openURI(uri);
}

void CHTTPClient::openURI(const IURI& uri) {
    if (!uri.isScheme("http"))
        throw CURITypeNotSupportedError(&uri);
    const String host = uri.getHost();
    m_target = tcpURI(host, uri.hasPort() ? uri.getPortText() : String("80"));
    P<IURI> proxy = getProxyManager()->getProxy("http", host);
    if (!proxy)
        m_proxy = nullptr;
    else if (!proxy->hasPort())
        m_proxy = tcpURI(proxy->getHost(), String("8080"));
    else
        m_proxy = newObject<CURI>(*proxy);
    m_operation->setRequestBody(nullptr);
    CHTTPRequest* request = m_operation->getRequest();
    request->setMethod("GET");
    request->setURI(CURI(m_proxy ? absoluteFormOf(uri) : originFormOf(uri)));
    m_state = kResolve;
}

bool CHTTPClient::execute(bool blocking) {
    do {
        if (m_state == kResolve) {
            m_addressInUse = m_proxy ? m_proxy : m_target;
            m_resolution = startNameResolution(*m_addressInUse);
            m_state = kResolving;
        }
        if (m_state == kResolving) {
            if (blocking)
                m_resolution->waitForCompletion();
            if (m_resolution->isFinished()) {
                m_resolvedAddress = m_resolution->getResult();
                m_resolution = nullptr;
                if (!m_resolvedAddress) {
                    const String text = localize("peru.CHTTPClient.AdressNotFound",
                                                 "The adress %URI% could'nt be resolved.");
                    throw CURIError(text.replace("%URI%", m_addressInUse->toUTF8String()), nullptr);
                }
                m_state = kConnect;
            }
        }
        if (m_state == kConnect) {
            m_connection = getConnectionManager()->createConnection(m_resolvedAddress,
                                                                    SConnectionOptions{0, true});
            m_state = kConnecting;
        }
        if (m_state == kConnecting) {
            if (blocking)
                m_connection->waitUntilConnected();
            if (m_connection->isConnected())
                m_state = kBindStreams;
        }
        if (m_state == kBindStreams) {
            CHTTPRequest* request = m_operation->getRequest();
            request->setOutStream(m_connection->getOutStream());
            m_operation->getResponse()->setInStream(m_connection->getInStream());
            String host = m_target->getHost();
            if (m_target->hasPort())
                host = host + ":" + m_target->getPortText();
            request->setHeader("Host", host);
            request->setHeader("Connection", "close");
            m_state = kExchange;
        }
        if (m_state == kExchange && m_operation->step(blocking) && !followRedirect())
            m_state = kDone;
    } while (blocking && m_state != kDone);
    return m_state == kDone;
}

bool CHTTPClient::followRedirect() {
    CHTTPResponse* response = m_operation->getResponse();
    const int32_t status = response->getStatusCode();
    if (!m_followRedirects || (status != 301 && status != 302 && status != 303 && status != 307))
        return false;
    const String location = response->getHeader("Location");
    if (location->isNull() || location->isEmpty())
        return false;
    CURI next(location);
    if (!next.isScheme("http"))
        return false;
    if (++m_redirects > kMaxRedirects)
        throw CError(localize("peru.net.CHTTPClient.TooManyRedirects", "Too many redirects"));
    openURI(next);
    m_operation->reset();
    return true;
}

}  // namespace peru::net
