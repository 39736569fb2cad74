// peru/net/http_response.h: the response of one HTTP exchange: the head
// received and parsed, the body decoded (identity or chunked).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru/i_in_stream.h"
#include "peru/net/http_header_table.h"
#include "peru/object.h"
#include "peru/string.h"

namespace peru::net {

/// Reads from the connection's input stream, blocking or not. Owned by its
/// operation; one thread at a time. Raises `CParseError` (the localised
/// illegal-response text, or the number reader's text for a status without
/// digits) for a malformed status line, a head over 64 KiB, a chunk-size line
/// over 7 characters or a later chunk without its leading CR LF;
/// `CEndOfStreamError` when the stream ends inside the head or a chunked
/// body, or before a declared Content-Length; and what the stream raises.
class PERU_NET_EXPORT CHTTPResponse : public CObject {
public:
    CHTTPResponse();
    ~CHTTPResponse() override;

    void setInStream(IInStream* in);
    /// Reads and parses until the head is complete; true once it is.
    bool receiveHead(bool blocking);
    /// Up to `length` body bytes; fewer when the stream has no more now (not
    /// blocking) or the body ended.
    int32_t readBody(void* buffer, int32_t length, bool blocking);
    /// The head is there and the whole body has been read.
    bool isComplete();
    void reset();

    /// The header's value, null when absent.
    String getHeader(const String& name) const;
    int32_t getStatusCode() const { return m_statusCode; }
    String getReasonPhrase() const { return m_reasonPhrase; }
    String getVersion() const { return m_version; }
    bool isClientError() const { return m_statusCode >= 400 && m_statusCode <= 499; }
    bool isServerError() const { return m_statusCode >= 500 && m_statusCode <= 599; }

    /// Parses a whole head (status line to blank line) given at once; for
    /// the fuzz target and tests.
    void parseHeadForTesting(const std::string& head);
    /// A head may not be longer than this (64 KiB).
    static constexpr size_t kMaxHeadBytes = 65536;

private:
    void parseHead();
    void parseStatusLine(const std::string& line);
    void parseHeaders(const std::string& text);
    /// Reads the next chunk-size line; false when it is not all there yet.
    bool readChunkSize(bool blocking);
    /// What the stream has now; when blocking and there is nothing, waits
    /// for at least one byte or the end.
    int32_t readSome(char* buffer, int32_t wanted, bool blocking);
    /// Fills the buffer from the stream; answers the count read.
    int32_t fill(size_t upTo, bool blocking);
    /// Marks the body complete when the stream has ended, or raises for a
    /// body cut short.
    void noteStreamEnd();

    P<IInStream> m_in;
    std::vector<char> m_buffer;
    size_t m_filled = 0;
    size_t m_bodyOffset = 0;  // where the buffered body bytes start
    size_t m_buffered = 0;    // buffered body bytes not yet delivered
    bool m_headComplete = false;
    String m_version;
    int32_t m_statusCode = 0;
    String m_reasonPhrase;
    CHTTPHeaderTable m_headers;
    bool m_chunked = false;
    int32_t m_chunkLeft = 0;
    bool m_firstChunk = true;
    bool m_complete = false;
    int64_t m_declaredLength = -1;  // Content-Length of an identity body
    int64_t m_delivered = 0;        // identity body bytes delivered
};

}  // namespace peru::net
