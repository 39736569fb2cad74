// peru/net/http_response.cpp: receiving, parsing and decoding a response.
#include "peru/net/http_response.h"

#include <algorithm>
#include <cstring>

#include "peru/localize.h"
#include "peru/net/http_text.h"
#include "peru/parse_error.h"
#include "peru/stream_error.h"

namespace peru::net {

namespace {

// Turns the bytes of an input stream into a status, headers and decoded body bytes. Head and body
// share one buffer: receiveHead fills it until parseHead finds the blank line, and whatever
// arrived behind that line stays there as the first body bytes. readBody hands these out before it
// reads the stream again, and for a chunked body calls readChunkSize whenever the current chunk is
// used up. The stream has to be set before anything is received, and reset clears the state of the
// previous response.
constexpr size_t kBufferStep = 1024;
// A chunk-size line is looked for within this look-ahead: the CR LF ending
// the previous chunk, at most 7 size characters and the line's CR LF.
constexpr size_t kChunkLookAhead = 12;
constexpr size_t kMaxChunkLine = 7;

[[noreturn]] void raiseIllegalResponse() {
    throw CParseError(localize("peru.net.CHTTPResponse.IllegalResponse",
                               "The response received from the HTTP server does not have the "
                               "expected format."));
}

int hexValueOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// A Content-Length value: decimal digits only, at most 18 of them; -1
/// otherwise.
int64_t declaredLengthOf(const std::string* text) {
    if (!text)
        return -1;
    const std::string value = trimmedOfBlanks(*text);
    // Eighteen digits stay below 10^18, which fits int64_t, so the sum below cannot overflow.
    if (value.empty() || value.size() > 18)
        return -1;
    int64_t length = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return -1;
        length = length * 10 + (c - '0');
    }
    return length;
}

}  // namespace

CHTTPResponse::CHTTPResponse() { reset(); }

CHTTPResponse::~CHTTPResponse() = default;

void CHTTPResponse::setInStream(IInStream* in) { m_in = in; }

// The input stream is kept, but bytes still in the buffer are dropped. The constructor relies on
// this method to allocate the buffer.
void CHTTPResponse::reset() {
    m_buffer.assign(kBufferStep + 1, 0);
    m_filled = 0;
    m_bodyOffset = 0;
    m_buffered = 0;
    m_headComplete = false;
    m_version = String("");
    m_statusCode = 0;
    m_reasonPhrase = String("");
    m_headers.clear();
    m_chunked = false;
    m_chunkLeft = 0;
    m_firstChunk = true;
    m_complete = false;
    m_declaredLength = -1;
    m_delivered = 0;
}

String CHTTPResponse::getHeader(const String& name) const {
    const std::string* value = m_headers.find(latin1BytesOf(name));
    return value ? textOfHeadBytes(*value) : String(SNull());
}

int32_t CHTTPResponse::readSome(char* buffer, int32_t wanted, bool blocking) {
    int32_t count = m_in->readNonBlocking(buffer, wanted);
    if (count > 0 || !blocking || m_in->isAtEnd())
        return count;
    // Waits for one byte (or the end) only: a server that leaves the
    // connection open after a short answer must not hold the client until
    // a whole buffer has come.
    count = m_in->read(buffer, 1);
    // The one awaited byte is in; whatever else has arrived by now is added without waiting.
    if (count == 1 && wanted > 1)
        count += m_in->readNonBlocking(buffer + 1, wanted - 1);
    return count;
}

// `upTo` is a position in the buffer, not a count. It must be at least m_filled and less than the
// buffer's size, or the terminating zero would fall outside.
int32_t CHTTPResponse::fill(size_t upTo, bool blocking) {
    // The buffer keeps one byte more than its capacity for a terminating zero.
    const auto wanted = int32_t(upTo - m_filled);
    char* free = m_buffer.data() + m_filled;
    const int32_t count = readSome(free, wanted, blocking);
    m_filled += size_t(count);
    m_buffer[m_filled] = 0;
    return count;
}

// Makes one read and one parsing attempt per call, so false means "call again", in blocking mode
// too.
bool CHTTPResponse::receiveHead(bool blocking) {
    if (m_headComplete)
        return true;
    // The capacity leaves out the byte for the terminating zero. It grows from 1024 in steps of
    // 1024 and so meets kMaxHeadBytes exactly.
    const size_t capacity = m_buffer.size() - 1;
    if (m_filled == capacity) {
        if (capacity >= kMaxHeadBytes)
            raiseIllegalResponse();
        m_buffer.resize(capacity + kBufferStep + 1);
    }
    fill(m_buffer.size() - 1, blocking);
    parseHead();
    // The end of the stream is looked at only after parsing, so a head whose last bytes arrive
    // together with the end is still accepted.
    if (!m_headComplete) {
        if (m_filled >= kMaxHeadBytes)
            raiseIllegalResponse();
        if (m_in->isAtEnd())
            throw CEndOfStreamError(m_in->getURI());
    }
    return m_headComplete;
}

void CHTTPResponse::parseHead() {
    const char* data = m_buffer.data();
    const char* end = data + std::min(m_filled, kMaxHeadBytes);
    static const char kBlankLine[] = "\r\n\r\n";
    // The search starts at the front each time, so a blank line split between two reads is found.
    const char* found = std::search(data, end, kBlankLine, kBlankLine + 4);
    if (found == end)
        return;
    // With 300 bytes filled and a head of 280, the body starts at offset 280 and 20 bytes of it
    // are already buffered.
    const size_t headLength = size_t(found - data) + 4;
    m_bodyOffset = headLength;
    m_buffered = m_filled - headLength;
    const std::string head(data, headLength);
    const size_t lineEnd = head.find("\r\n");
    parseStatusLine(head.substr(0, lineEnd));
    parseHeaders(head.substr(lineEnd + 2));
    const std::string* encoding = m_headers.find("transfer-encoding");
    m_chunked = encoding && equalsIgnoringASCIICase(trimmedOfBlanks(*encoding), "chunked");
    // Chunked framing takes precedence: m_declaredLength then stays -1 and Content-Length plays no
    // part.
    if (!m_chunked)
        m_declaredLength = declaredLengthOf(m_headers.find("content-length"));
    m_headComplete = true;
}

// "HTTP/1.1 404 Not Found" gives version "HTTP/1.1", code 404 and reason "Not Found". A line that
// ends right after the code is accepted with an empty reason.
void CHTTPResponse::parseStatusLine(const std::string& line) {
    const size_t space = line.find(' ');
    if (space == std::string::npos)
        raiseIllegalResponse();
    m_version = textOfHeadBytes(line.substr(0, space));
    const std::string rest = line.substr(space + 1);
    int count = 0;
    m_statusCode = int32_t(String::parseUInt(textOfHeadBytes(rest), &count, 10));
    if (size_t(count) == rest.size())
        m_reasonPhrase = String("");
    else if (rest[size_t(count)] == ' ')
        m_reasonPhrase = textOfHeadBytes(rest.substr(size_t(count) + 1));
    else
        raiseIllegalResponse();
}

void CHTTPResponse::parseHeaders(const std::string& text) {
    std::string lastName;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        // A continuation line is appended to the header before it: "A: b" followed by " c" gives
        // "b\r\nc". One that comes before the first header is dropped.
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            if (!lastName.empty() && m_headers.find(lastName))
                m_headers.set(lastName, *m_headers.find(lastName) + "\r\n" + trimmedOfBlanks(line));
            continue;
        }
        const size_t colon = line.find(':');
        // Lines without a colon are skipped; the empty line that ends the head goes this way too.
        if (colon == std::string::npos)
            continue;
        lastName = trimmedOfBlanks(line.substr(0, colon));
        m_headers.join(lastName, trimmedOfBlanks(line.substr(colon + 1)));
    }
}

// Does not raise for a head without its blank line; parseHead then returns with nothing parsed.
void CHTTPResponse::parseHeadForTesting(const std::string& head) {
    reset();
    if (head.size() > kMaxHeadBytes)
        raiseIllegalResponse();
    m_buffer.assign(head.begin(), head.end());
    m_buffer.push_back(0);
    m_filled = head.size();
    parseHead();
}

// With neither chunks nor a declared length, the end of the stream is the regular end of the body.
void CHTTPResponse::noteStreamEnd() {
    if (!m_in->isAtEnd())
        return;
    if (m_chunked || (m_declaredLength >= 0 && m_delivered < m_declaredLength))
        throw CEndOfStreamError(m_in->getURI());
    m_complete = true;
}

bool CHTTPResponse::readChunkSize(bool blocking) {
    // The buffered bytes move to the front, then up to the look-ahead is read.
    std::memmove(m_buffer.data(), m_buffer.data() + m_bodyOffset, m_buffered);
    // fill appends at m_filled, so offset and fill mark have to describe the moved bytes before it
    // is called.
    m_bodyOffset = 0;
    m_filled = m_buffered;
    if (m_filled < kChunkLookAhead)
        fill(kChunkLookAhead, blocking);
    m_buffered = m_filled;
    const char* line = m_buffer.data();
    // The shortest size line is one digit and CR LF, 3 bytes; later chunks have the previous
    // chunk's CR LF in front, which makes 5.
    const size_t needed = m_firstChunk ? 3 : 5;
    if (m_buffered < needed) {
        noteStreamEnd();
        return false;
    }
    size_t start = 0;
    if (!m_firstChunk) {
        if (line[0] != '\r' || line[1] != '\n')
            raiseIllegalResponse();
        start = 2;
    }
    size_t lineEnd = start;
    while (lineEnd + 1 < m_buffered && !(line[lineEnd] == '\r' && line[lineEnd + 1] == '\n'))
        ++lineEnd;
    if (lineEnd + 1 >= m_buffered) {
        // A CR at the end may be the start of the line's CR LF.
        const size_t lineSoFar = m_buffered - start - (line[m_buffered - 1] == '\r' ? 1 : 0);
        // In a first chunk, "1234567\r" counts as 7 characters and waits for its LF; an eighth
        // character before the CR raises.
        if (lineSoFar > kMaxChunkLine)
            raiseIllegalResponse();
        noteStreamEnd();
        return false;
    }
    if (lineEnd - start > kMaxChunkLine)
        raiseIllegalResponse();
    // Hexadecimal digits up to the first other character; a chunk extension
    // after them is passed over. Seven digits fit a signed 32-bit count.
    int32_t size = 0;
    // "1a;x" gives 1 * 16 + 10 = 26; the loop stops at the semicolon.
    for (size_t i = start; i < lineEnd && hexValueOf(line[i]) >= 0; ++i)
        size = size * 16 + hexValueOf(line[i]);
    // The look-ahead may hold chunk data already. With 12 bytes starting "\r\n1a\r\n", lineEnd is
    // 4, the data starts at 6 and 6 bytes remain buffered.
    m_bodyOffset = lineEnd + 2;
    m_buffered -= lineEnd + 2;
    m_chunkLeft = size;
    m_firstChunk = false;
    if (size == 0)
        m_complete = true;
    return true;
}

// An answer of 0 may only mean that the head or more data is still to come; isComplete tells that
// apart from the end of the body.
int32_t CHTTPResponse::readBody(void* buffer, int32_t length, bool blocking) {
    if (!receiveHead(blocking) || length <= 0)
        return 0;
    char* out = static_cast<char*>(buffer);
    int32_t delivered = 0;
    while (delivered < length && !m_complete) {
        if (m_chunked && m_chunkLeft == 0) {
            if (readChunkSize(blocking) || (blocking && !m_in->isAtEnd()))
                continue;
            break;
        }
        int32_t wanted = length - delivered;
        if (m_chunked)
            wanted = std::min(wanted, m_chunkLeft);
        else if (m_declaredLength >= 0)
            wanted = int32_t(std::min<int64_t>(wanted, m_declaredLength - m_delivered));
        int32_t got;
        const bool fromBuffer = m_buffered > 0;
        if (fromBuffer) {
            got = int32_t(std::min<size_t>(size_t(wanted), m_buffered));
            std::memcpy(out + delivered, m_buffer.data() + m_bodyOffset, size_t(got));
            m_bodyOffset += size_t(got);
            m_buffered -= size_t(got);
        } else {
            got = readSome(out + delivered, wanted, blocking);
        }
        delivered += got;
        if (m_chunked)
            m_chunkLeft -= got;
        else
            m_delivered += got;
        // Completion is noted before another read is tried, because a connection kept open would
        // make a blocking read wait for bytes that do not belong to this body.
        if (!m_chunked && m_declaredLength >= 0 && m_delivered == m_declaredLength) {
            m_complete = true;
            break;
        }
        // A short piece of the buffer only means the buffer is used up; a
        // short read from the stream ends the call unless it may wait.
        if (got < wanted && !fromBuffer) {
            noteStreamEnd();
            if (!blocking || m_complete)
                break;
        }
    }
    return delivered;
}

// May read from the stream to get the head, and may raise as receiveHead does. It does not advance
// the body: only readBody calls can bring that to its end.
bool CHTTPResponse::isComplete() { return receiveHead(false) && m_complete; }

}  // namespace peru::net
