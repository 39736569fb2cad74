// peru/peekable_in_stream.h: an input stream with look-ahead over another
// input stream.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_in_stream.h"
#include "peru/i_peekable_in_stream.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Wraps a source stream. Bytes peeked are kept in a buffer until they are
/// consumed; every read, skip, `isAtEnd` and `getPosition` first rewinds the
/// peek, so a peek never loses data. Length, closing and URI are the
/// source's. Made with `newObject` over a non-null source; one thread at a
/// time. Raises what the source raises, and `CEndOfStreamError` from the
/// fully-reading forms.
class PERU_EXPORT CPeekableInStream : public CObject,
                                      public virtual IInStream,
                                      public virtual IPeekableInStream {
public:
    explicit CPeekableInStream(IInStream* source);
    ~CPeekableInStream() override;

    // IPeekableInStream
    int32_t peek(void* buffer, int32_t length) override;
    int64_t getPeekPosition() override;
    int64_t find(const IMemoryBlock* pattern, int32_t limit, ICancellation* cancel) override;
    void rewindPeek() override;
    void discardBuffer() override;

    // IStreamBase
    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    // IInStream
    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

private:
    enum class EMode { blocking, nonBlocking, fully };
    int32_t unreadCount() const;
    /// Takes up to n bytes from the buffer (into `buffer` unless null) and
    /// drops the buffer once it is used up.
    int32_t takeFromBuffer(void* buffer, int32_t n);
    int32_t readWith(void* buffer, int32_t n, EMode mode);
    int32_t skipWith(int32_t n, EMode mode);

    P<IInStream> m_source;
    /// Bytes taken from the source and not yet consumed, from m_position on.
    std::vector<uint8_t> m_buffer;
    int32_t m_position = 0;
    /// Where the bytes peeked since the last consuming operation begin; -1
    /// when there are none.
    int64_t m_peekMark = -1;
};

}  // namespace peru
