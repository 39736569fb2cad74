// peru/memory_io_stream.h: `CMemoryIOStream`, the in-memory file: a seekable,
// resetable read/write stream over one memory block.
#pragma once

#include <cstdint>

#include "peru/i_memory_block.h"
#include "peru/i_mutex.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_io_stream.h"
#include "peru/i_seekable_out_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/i_stream_marker.h"
#include "peru/object.h"

namespace peru {

/// A read/write stream over a memory block whose size is the stream's
/// length; writes past the end grow it (by doubling). The block may be
/// shared with the caller, who then sees every write. Made with
/// `newObject`. Any thread: one recursive mutex makes each call atomic
/// (sequences such as seek-then-read are not). After `close` every transfer
/// raises `CStreamClosedError`, while the length, position, URI and block
/// still answer. A seek outside 0..length raises `CInvalidArgError`, a
/// marker of another stream class `CCastError`.
class PERU_EXPORT CMemoryIOStream : public CObject,
                                    public virtual ISeekableIOStream,
                                    public virtual ISeekableInStream,
                                    public virtual ISeekableOutStream,
                                    public virtual ISeekableStream {
public:
    /// The marker interface of memory streams: any memory stream accepts a
    /// marker of any other.
    class PERU_EXPORT IMarker : public virtual IStreamMarker {
    public:
        virtual int64_t getPosition() = 0;
    };

    class PERU_EXPORT CMarker : public CObject, public virtual IMarker {
    public:
        explicit CMarker(int64_t position) : m_position(position) {}
        int64_t getPosition() override { return m_position; }
        void detach() override {}

    private:
        int64_t m_position;
    };

    /// Over `block` (null: a new empty one); `uri` (may be null) is copied.
    explicit CMemoryIOStream(IMemoryBlock* block = nullptr, const IURI* uri = nullptr);
    ~CMemoryIOStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                  ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

    /// The block (another reference); not locked.
    P<IMemoryBlock> getMemoryBlock();
    /// Empties the block and goes back to 0.
    void clear();

private:
    void checkOpen() const;
    int32_t transfer(void* buffer, int32_t n, const char* method);

    P<IMutex> m_lock;           // guards every field below
    P<IMemoryBlock> m_block;
    P<IURI> m_uri;
    int64_t m_position = 0;
    bool m_closed = false;
};

}  // namespace peru
