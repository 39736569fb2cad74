// web/http_response.cpp
#include "web/http_response.h"

#include "peru/memory_io_stream.h"

namespace curlpp::http {

CHTTPResponse::CHTTPResponse(const peru::P<peru::IOutStream>& body)
    : m_body(body ? body : peru::P<peru::IOutStream>(peru::newObject<peru::CMemoryIOStream>())) {}

CHTTPResponse::~CHTTPResponse() = default;

peru::String CHTTPResponse::getBodyText() { return readBodyText(m_body.get()); }

int32_t CHTTPResponse::write(const void* data, int32_t length) {
    m_body->write(data, length);
    return length;
}

void CHTTPResponse::finish() {}

}  // namespace curlpp::http
