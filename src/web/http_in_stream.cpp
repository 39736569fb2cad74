// web/http_in_stream.cpp
#include "web/http_in_stream.h"

#include "peru/i_uri.h"

namespace curlpp::http {

CHTTPInStream::CHTTPInStream(const peru::P<peru::IInStream>& source)
    : m_source(source), m_size(source->getLength()) {}

CHTTPInStream::~CHTTPInStream() = default;

int64_t CHTTPInStream::getPosition() { return m_source->getPosition(); }
int64_t CHTTPInStream::getLength() { return m_size; }
bool CHTTPInStream::isClosed() { return m_source->isClosed(); }
void CHTTPInStream::close() { m_source->close(); }
peru::P<peru::IURI> CHTTPInStream::getURI() { return m_source->getURI(); }

void CHTTPInStream::copyTo(peru::IOutStream* out, void* buffer, int32_t bufferSize,
                           peru::ICancellation* cancel) {
    m_source->copyTo(out, buffer, bufferSize, cancel);
}

void CHTTPInStream::readFully(void* buffer, int32_t n) { m_source->readFully(buffer, n); }
int32_t CHTTPInStream::read(void* buffer, int32_t n) { return m_source->read(buffer, n); }
int32_t CHTTPInStream::readNonBlocking(void* buffer, int32_t n) {
    return m_source->readNonBlocking(buffer, n);
}
void CHTTPInStream::skipFully(int32_t n) { m_source->skipFully(n); }
int32_t CHTTPInStream::skip(int32_t n) { return m_source->skip(n); }
int32_t CHTTPInStream::skipNonBlocking(int32_t n) { return m_source->skipNonBlocking(n); }
bool CHTTPInStream::isAtEnd() { return m_source->isAtEnd(); }

}  // namespace curlpp::http
