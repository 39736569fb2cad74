// web/http_response.cpp
#include "web/http_response.h"

#include "peru/memory_io_stream.h"

namespace curlpp::http {

CHTTPResponse::CHTTPResponse(const peru::P<peru::IOutStream>& body)
    : m_body(body ? body : peru::P<peru::IOutStream>(peru::newObject<peru::CMemoryIOStream>())),
      m_inMemory(!body) {}

CHTTPResponse::~CHTTPResponse() = default;

peru::String CHTTPResponse::getBodyText() { return readBodyText(m_body.get()); }

int32_t CHTTPResponse::write(const void* data, int32_t length) {
    if (m_inMemory)
        checkBodyInMemory(m_bodyBytes, length);
    m_body->write(data, length);
    m_bodyBytes += length;
    return length;
}

void CHTTPResponse::finish() {}

}  // namespace curlpp::http
