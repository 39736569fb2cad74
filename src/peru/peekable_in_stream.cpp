// peru/peekable_in_stream.cpp: the look-ahead input stream.
#include "peru/peekable_in_stream.h"

#include <algorithm>
#include <cstring>

#include "peru/i_cancellation.h"
#include "peru/i_memory_block.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

namespace peru {

// Lets a caller look ahead in a source stream and later read the same bytes again. `peek` keeps
// what it takes from the source in `m_buffer` and moves `m_position` over it, while `m_peekMark`
// remembers where the look-ahead began. Reads, skips, `getPosition` and `isAtEnd` first return to
// that mark through `rewindPeek`; reads and skips then use up the buffer before asking the source.
// `readWith` and `skipWith` keep this order for the fully, blocking and non-blocking forms.
CPeekableInStream::CPeekableInStream(IInStream* source) : m_source(source) {
    // The error is given no object: it would hold a counted reference to one whose constructor
    // this throw is leaving.
    if (!source)
        throw CInvalidArgError("source", "CPeekableInStream::CPeekableInStream");
}

CPeekableInStream::~CPeekableInStream() = default;

int32_t CPeekableInStream::unreadCount() const {
    return static_cast<int32_t>(m_buffer.size()) - m_position;
}

int32_t CPeekableInStream::peek(void* buffer, int32_t length) {
    if (length < 0)
        throw CInvalidArgError("length", "CPeekableInStream::peek", this);
    if (!buffer && length > 0)
        throw CInvalidArgError("buffer", "CPeekableInStream::peek", this);
    // Only the first peek sets the mark, so peeks in a row continue one another: two of 2 bytes
    // from position 0 end at 4, and one rewind returns to 0.
    if (m_peekMark < 0)
        m_peekMark = m_position;
    auto* out = static_cast<uint8_t*>(buffer);
    const int32_t fromBuffer = std::min(length, unreadCount());
    if (fromBuffer > 0)
        std::memcpy(out, m_buffer.data() + m_position, static_cast<size_t>(fromBuffer));
    m_position += fromBuffer;
    int32_t copied = fromBuffer;
    // The buffer is used up here, so `m_position` is its end and the new bytes are appended there.
    // The source is read once, so the count may stay below `length`.
    if (copied < length) {
        const int32_t came = m_source->read(out + copied, length - copied);
        if (came > 0) {
            m_buffer.insert(m_buffer.end(), out + copied, out + copied + came);
            m_position += came;
            copied += came;
        }
    }
    return copied;
}

// The source stands past all buffered bytes: at 10, with 3 unread, the answer is 7.
int64_t CPeekableInStream::getPeekPosition() { return m_source->getPosition() - unreadCount(); }

int64_t CPeekableInStream::find(const IMemoryBlock* pattern, int32_t limit, ICancellation* cancel) {
    if (!pattern)
        throw CInvalidArgError("pattern", "CPeekableInStream::find", this);
    // Starts the search at the read position rather than where an earlier peek had got to; the
    // rewind after the peek leaves nothing consumed.
    rewindPeek();
    std::vector<uint8_t> scratch(static_cast<size_t>(std::max(limit, 0)));
    const int32_t count = peek(scratch.data(), limit);
    rewindPeek();
    const uint8_t* needle = pattern->getData();
    const int32_t needleSize = pattern->getSize();
    // A match must lie wholly within the bytes obtained: with 10 of them and a pattern of 4, the
    // last offset tried is 6. Offsets count from the read position.
    for (int32_t offset = 0; offset + needleSize <= count; ++offset) {
        if (cancel && cancel->isCancelled())
            return -1;
        if (std::memcmp(scratch.data() + offset, needle, static_cast<size_t>(needleSize)) == 0)
            return offset;
    }
    return -1;
}

void CPeekableInStream::rewindPeek() {
    if (m_peekMark >= 0) {
        m_position = static_cast<int32_t>(m_peekMark);
        m_peekMark = -1;
    }
}

// The source is not moved back, so unread buffered bytes are dropped and `getPosition` then
// answers the source's own position.
void CPeekableInStream::discardBuffer() {
    rewindPeek();
    m_buffer.clear();
    m_position = 0;
}

int64_t CPeekableInStream::getPosition() {
    rewindPeek();
    return getPeekPosition();
}

int64_t CPeekableInStream::getLength() { return m_source->getLength(); }

bool CPeekableInStream::isClosed() { return m_source->isClosed(); }

void CPeekableInStream::close() { m_source->close(); }

P<IURI> CPeekableInStream::getURI() { return m_source->getURI(); }

void CPeekableInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                               ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "CPeekableInStream::copyTo", this);
    // Passes this stream rather than the source, which already stands past the buffered bytes.
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

int32_t CPeekableInStream::takeFromBuffer(void* buffer, int32_t n) {
    const int32_t count = std::min(n, unreadCount());
    // A null buffer means skipping: the position moves on and nothing is copied.
    if (buffer && count > 0)
        std::memcpy(buffer, m_buffer.data() + m_position, static_cast<size_t>(count));
    m_position += count;
    // Taken bytes stay in front of `m_position` until the last one is used, then all go at once.
    // Callers rewind first, so no mark is left pointing into the cleared buffer.
    if (unreadCount() == 0) {
        m_buffer.clear();
        m_position = 0;
    }
    return count;
}

int32_t CPeekableInStream::readWith(void* buffer, int32_t n, EMode mode) {
    if (n < 0)
        throw CInvalidArgError("n", "CPeekableInStream::read", this);
    if (!buffer && n > 0)
        throw CInvalidArgError("buffer", "CPeekableInStream::read", this);
    rewindPeek();
    auto* out = static_cast<uint8_t*>(buffer);
    const int32_t taken = takeFromBuffer(out, n);
    // The buffer held enough, so the source is not touched; this also covers n = 0.
    if (taken == n)
        return n;
    switch (mode) {
    case EMode::fully:
        m_source->readFully(out + taken, n - taken);
        return n;
    case EMode::nonBlocking:
        return taken + m_source->readNonBlocking(out + taken, n - taken);
    case EMode::blocking:
        break;
    }
    // With n = 10 and 4 bytes buffered, asks the source for 6 and answers 4 plus what came.
    return taken + m_source->read(out + taken, n - taken);
}

int32_t CPeekableInStream::skipWith(int32_t n, EMode mode) {
    if (n < 0)
        throw CInvalidArgError("n", "CPeekableInStream::skip", this);
    rewindPeek();
    const int32_t taken = takeFromBuffer(nullptr, n);
    if (taken == n)
        return n;
    switch (mode) {
    case EMode::fully:
        m_source->skipFully(n - taken);
        return n;
    case EMode::nonBlocking:
        return taken + m_source->skipNonBlocking(n - taken);
    case EMode::blocking:
        break;
    }
    return taken + m_source->skip(n - taken);
}

void CPeekableInStream::readFully(void* buffer, int32_t n) { readWith(buffer, n, EMode::fully); }

int32_t CPeekableInStream::read(void* buffer, int32_t n) {
    return readWith(buffer, n, EMode::blocking);
}

int32_t CPeekableInStream::readNonBlocking(void* buffer, int32_t n) {
    return readWith(buffer, n, EMode::nonBlocking);
}

void CPeekableInStream::skipFully(int32_t n) { skipWith(n, EMode::fully); }

int32_t CPeekableInStream::skip(int32_t n) { return skipWith(n, EMode::blocking); }

int32_t CPeekableInStream::skipNonBlocking(int32_t n) { return skipWith(n, EMode::nonBlocking); }

bool CPeekableInStream::isAtEnd() {
    rewindPeek();
    // Unread buffered bytes are still input, even when the source itself has reached its end.
    return unreadCount() == 0 && m_source->isAtEnd();
}

}  // namespace peru
