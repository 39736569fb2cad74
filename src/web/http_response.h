// web/http_response.h: `curlpp::http::CHTTPResponse`, a response that
// writes its body into a stream (in memory unless one is given).
#pragma once

#include "peru/i_out_stream.h"
#include "web/http_base_response.h"
#include "web_export.h"

namespace curlpp::http {

/// `finish` does nothing; the body text is readable when the body stream
/// is seekable (the default memory stream is). The default memory stream
/// holds at most `kMaxBodyBytesInMemory`; a given stream is not limited.
/// One thread at a time.
class WEB_EXPORT CHTTPResponse : public CHTTPBaseResponse {
public:
    /// Null: a new in-memory stream.
    explicit CHTTPResponse(const peru::P<peru::IOutStream>& body);
    ~CHTTPResponse() override;

    peru::String getBodyText() override;
    int32_t write(const void* data, int32_t length) override;
    void finish() override;

private:
    peru::P<peru::IOutStream> m_body;
    const bool m_inMemory;
    int64_t m_bodyBytes = 0;
};

}  // namespace curlpp::http
