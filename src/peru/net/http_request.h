// peru/net/http_request.h: the request of one HTTP exchange: its head built
// once and written, blocking or piece by piece, then its body.
#pragma once

#include <cstdint>
#include <string>

#include "peru/i_out_stream.h"
#include "peru/net/http_header_table.h"
#include "peru/object.h"
#include "peru/uri.h"

namespace peru::net {

/// Method, target, version "HTTP/1.1" and headers, written to the
/// connection's output stream. Owned by its operation; one thread at a time.
/// Raises what the output stream raises.
class PERU_NET_EXPORT CHTTPRequest : public CObject {
public:
    explicit CHTTPRequest(const String& method = String(SNull()));
    ~CHTTPRequest() override;

    // Each setter drops the built head, so that it is built again.
    void setMethod(const String& method);
    void setURI(const IURI& uri);
    void setOutStream(IOutStream* out);
    /// A null value removes the header; any other (the empty one too) sets it.
    void setHeader(const String& name, const String& value);
    /// The header's value, null when absent.
    String getHeader(const String& name) const;

    /// Builds the head when needed and writes what is left of it; true once
    /// all of it is written.
    bool sendHead(bool blocking);
    /// Writes body bytes after the head; answers how many were taken (0
    /// while the head is not yet out).
    int32_t writeBody(const void* data, int32_t length, bool blocking);
    /// True once the head is out and the body has been declared complete.
    bool finishBody(bool blocking);
    /// Drops the built head and the counts.
    void resetHead();

    /// The head's bytes: request line, headers with line breaks inside values
    /// continued on indented lines, blank line; Latin-1.
    std::string buildHead() const;

private:
    enum EState { kHeadNotBuilt, kHeadBuilt, kHeadWritten, kComplete };

    String m_method;
    CURI m_uri;
    String m_version;
    CHTTPHeaderTable m_headers;
    P<IOutStream> m_out;
    std::string m_head;
    size_t m_headWritten = 0;
    uint64_t m_bodyWritten = 0;
    EState m_state = kHeadNotBuilt;
};

}  // namespace peru::net
