// peru/net/http_in_stream.cpp: the stream over one exchange.
#include "peru/net/http_in_stream.h"

#include <algorithm>

#include "peru/net/http_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace peru::net {

namespace {

constexpr int32_t kSkipPiece = 1024;

}  // namespace

CHTTPInStream::CHTTPInStream(const IURI& uri)
    : m_uri(newObject<CURI>(uri)), m_client(newObject<CHTTPClient>()) {
    m_client->open(uri);
}

CHTTPInStream::~CHTTPInStream() = default;

void CHTTPInStream::checkOpen() {
    if (!m_client)
        throw CStreamClosedError(m_uri);
}

bool CHTTPInStream::ensureResponse(bool blocking) {
    if (!m_response && m_client->execute(blocking))
        m_response = m_client->getOperation()->getResponse();
    if (!m_response)
        return false;
    const int32_t status = m_response->getStatusCode();
    if (status >= 400 && status <= 599)
        throw CHTTPError(m_uri, status, m_response->getReasonPhrase(),
                         m_client->getResolvedAddress());
    return true;
}

int64_t CHTTPInStream::getPosition() {
    checkOpen();
    return m_position;
}

int64_t CHTTPInStream::getLength() {
    checkOpen();
    if (m_length < 0 && m_response) {
        const String text = m_response->getHeader("Content-Length");
        if (!text->isNull()) {
            try {
                const int64_t length = String::toInt64(text);
                if (length >= 0)
                    m_length = length;
            } catch (const CException&) {
                // A length that does not parse is no length: it stays unknown.
            }
        }
    }
    return m_length;
}

bool CHTTPInStream::isClosed() { return !m_client; }

void CHTTPInStream::close() {
    m_response = nullptr;
    m_client = nullptr;
}

P<IURI> CHTTPInStream::getURI() { return m_uri; }

void CHTTPInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                           ICancellation* cancel) {
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

void CHTTPInStream::readFully(void* buffer, int32_t n) {
    checkOpen();
    if (read(buffer, n) < n)
        throw CEndOfStreamError(m_uri);
}

int32_t CHTTPInStream::readBody(void* buffer, int32_t n, bool blocking) {
    checkOpen();
    if (!ensureResponse(blocking))
        return 0;
    const int32_t count = m_response->readBody(buffer, n, blocking);
    m_position += count;
    return count;
}

int32_t CHTTPInStream::read(void* buffer, int32_t n) { return readBody(buffer, n, true); }

int32_t CHTTPInStream::readNonBlocking(void* buffer, int32_t n) {
    return readBody(buffer, n, false);
}

void CHTTPInStream::skipFully(int32_t n) {
    if (skip(n) < n)
        throw CEndOfStreamError(m_uri);
}

int32_t CHTTPInStream::skipBy(int32_t n, bool blocking) {
    m_skipBuffer.resize(kSkipPiece);
    int32_t total = 0;
    while (n > 0) {
        const int32_t piece = std::min(n, kSkipPiece);
        const int32_t count = readBody(m_skipBuffer.data(), piece, blocking);
        total += count;
        n -= count;
        if (count < piece)
            break;
    }
    return total;
}

int32_t CHTTPInStream::skip(int32_t n) { return skipBy(n, true); }

int32_t CHTTPInStream::skipNonBlocking(int32_t n) { return skipBy(n, false); }

bool CHTTPInStream::isAtEnd() {
    checkOpen();
    if (!ensureResponse(false))
        return false;
    return m_response->isComplete();
}

}  // namespace peru::net
