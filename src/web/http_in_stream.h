// web/http_in_stream.h: `curlpp::http::CHTTPInStream`, a request body as
// the client's read call-back sees it.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/object.h"
#include "peru/p.h"
#include "web_export.h"

namespace curlpp::http {

/// Passes every operation to its source, except the length, which is the
/// source's length read once at construction (announced as Content-Length
/// before the transfer). Made with `newObject`; one thread at a time.
class WEB_EXPORT CHTTPInStream : public peru::CObject, public virtual peru::IInStream {
public:
    explicit CHTTPInStream(const peru::P<peru::IInStream>& source);
    ~CHTTPInStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    peru::P<peru::IURI> getURI() override;

    void copyTo(peru::IOutStream* out, void* buffer, int32_t bufferSize,
                peru::ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

private:
    peru::P<peru::IInStream> m_source;
    int64_t m_size;
};

}  // namespace curlpp::http
