// web/json_response.h: `curlpp::http::CJsonResponse`, a response whose body
// is parsed as JSON when the transfer finishes.
#pragma once

#include "peru/memory_io_stream.h"
#include "peru/variant_map.h"
#include "web/http_base_response.h"
#include "web_export.h"

namespace curlpp::http {

/// Keeps the body in memory; `finish` parses it and keeps the object of a
/// JSON object body (null for any other JSON value). `finish` raises the
/// JSON parser's errors for a body that is not JSON (the client reports
/// them as `CHTTPException` with the status and the body). Holds at most
/// `kMaxBodyBytesInMemory`. One thread at a time.
class WEB_EXPORT CJsonResponse : public CHTTPBaseResponse {
public:
    CJsonResponse();
    ~CJsonResponse() override;

    peru::String getBodyText() override;
    int32_t write(const void* data, int32_t length) override;
    void finish() override;

    /// Null until `finish` read a JSON object.
    peru::P<peru::CVariantMap> getJson() const { return m_json; }

private:
    peru::P<peru::CMemoryIOStream> m_body;
    peru::P<peru::CVariantMap> m_json;
};

}  // namespace curlpp::http
