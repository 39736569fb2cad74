// peru/net/http_request.cpp: the request head and its writing.
#include "peru/net/http_request.h"

#include "peru/net/http_text.h"

namespace peru::net {

namespace {

/// `value` with each line break (CR, LF or CR LF) turned into CR LF and a
/// space, so that it continues the header instead of starting a new one.
std::string foldedValue(const std::string& value) {
    std::string folded;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break, so its LF is skipped here. Otherwise "a\r\nb"
            // would gain two continuation lines instead of becoming "a\r\n b".
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            folded += "\r\n ";
        } else {
            folded += c;
        }
    }
    return folded;
}

}  // namespace

CHTTPRequest::CHTTPRequest(const String& method) : m_method(method), m_version("HTTP/1.1") {}

CHTTPRequest::~CHTTPRequest() = default;

void CHTTPRequest::resetHead() {
    m_head.clear();
    m_headWritten = 0;
    m_bodyWritten = 0;
    m_state = kHeadNotBuilt;
}

void CHTTPRequest::setMethod(const String& method) {
    m_method = method;
    resetHead();
}

void CHTTPRequest::setURI(const IURI& uri) {
    m_uri.assign(uri);
    resetHead();
}

void CHTTPRequest::setOutStream(IOutStream* out) {
    m_out = out;
    resetHead();
}

void CHTTPRequest::setHeader(const String& name, const String& value) {
    if (value->isNull())
        m_headers.remove(latin1BytesOf(name));
    else
        m_headers.set(latin1BytesOf(name), latin1BytesOf(value));
}

String CHTTPRequest::getHeader(const String& name) const {
    const std::string* value = m_headers.find(latin1BytesOf(name));
    return value ? textOfHeadBytes(*value) : String(SNull());
}

// A GET of /a with one header gives "GET /a HTTP/1.1\r\nHost: x\r\n\r\n". The final CR LF is the
// blank line, and it is added even when there are no headers.
std::string CHTTPRequest::buildHead() const {
    std::string head = latin1BytesOf(m_method) + " " + latin1BytesOf(m_uri.toEscapedString()) +
                       " " + latin1BytesOf(m_version) + "\r\n";
    for (const auto& [name, value] : m_headers.getEntries())
        head += name + ": " + foldedValue(value) + "\r\n";
    return head + "\r\n";
}

// Can be resumed: if the stream takes 60 bytes of a 100-byte head, m_headWritten stays at 60 and
// the next call offers the remaining 40 from the same m_head.
bool CHTTPRequest::sendHead(bool blocking) {
    if (m_state == kHeadNotBuilt) {
        m_head = buildHead();
        m_headWritten = 0;
        m_state = kHeadBuilt;
    }
    // Not an else branch, so a head built just above is written in the same call.
    if (m_state == kHeadBuilt) {
        const char* rest = m_head.data() + m_headWritten;
        const auto restLength = int32_t(m_head.size() - m_headWritten);
        if (blocking) {
            m_out->write(rest, restLength);
            m_headWritten = m_head.size();
        } else {
            m_headWritten += size_t(m_out->writeNonBlocking(rest, restLength));
        }
        if (m_headWritten == m_head.size())
            m_state = kHeadWritten;
    }
    // Relies on the order of EState: kHeadWritten and kComplete both answer true, and in those
    // states nothing more is written.
    return m_state > kHeadBuilt;
}

int32_t CHTTPRequest::writeBody(const void* data, int32_t length, bool blocking) {
    // The state is tested as well because sendHead also answers true after finishBody, when no
    // further body bytes may go out.
    if (!sendHead(blocking) || m_state != kHeadWritten)
        return 0;
    int32_t taken;
    if (blocking) {
        m_out->write(data, length);
        taken = length;
    } else {
        // The stream may take fewer bytes than offered; the caller has to offer the rest again.
        taken = m_out->writeNonBlocking(data, length);
    }
    m_bodyWritten += uint64_t(taken);
    return taken;
}

// Sends the head itself if that is still to be done, so a request without a body needs no
// writeBody call.
bool CHTTPRequest::finishBody(bool blocking) {
    if (sendHead(blocking) && m_state == kHeadWritten)
        m_state = kComplete;
    return m_state == kComplete;
}

}  // namespace peru::net
