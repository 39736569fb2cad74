// peru/buffered_io_stream.h: `CBufferedIOStream`, an in-memory first-in
// first-out queue of memory blocks with a stream face.
#pragma once

#include <cstdint>
#include <deque>

#include "peru/i_in_stream.h"
#include "peru/i_memory_block.h"
#include "peru/i_memory_manager.h"
#include "peru/i_out_stream.h"
#include "peru/object.h"

namespace peru {

/// A producer writes (or hands over whole blocks), a consumer reads what has
/// arrived, oldest first. Written data is copied into blocks of the memory
/// manager. `close` only changes what `isAtEnd` and `isClosed` answer:
/// reads and writes go on working. `getPosition` is 0, `getLength` the
/// number of bytes waiting. Made with `newObject`. Locks nothing: users
/// guard it with their own mutex. `readFully` and `skipFully` asked for more
/// than waits raise `CEndOfStreamError` after consuming what there was.
class PERU_EXPORT CBufferedIOStream : public CObject,
                                      public virtual IInStream,
                                      public virtual IOutStream {
public:
    explicit CBufferedIOStream(IMemoryManager* memoryManager);
    ~CBufferedIOStream() override;

    int64_t getPosition() override { return 0; }
    int64_t getLength() override { return m_available; }
    bool isClosed() override { return !m_open; }
    void close() override { m_open = false; }
    P<IURI> getURI() override { return nullptr; }

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { readFully(nullptr, n); }
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override { return skip(n); }
    bool isAtEnd() override { return !m_open; }

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override {
        write(buffer, n);
        return n;
    }
    void flush() override {}

    /// Queues `block` itself (no copy); an empty block changes nothing.
    virtual void appendBlock(IMemoryBlock* block);
    /// Drops everything queued.
    virtual void clear();

private:
    bool m_open = true;
    int32_t m_available = 0;
    int32_t m_frontOffset = 0;
    std::deque<P<IMemoryBlock>> m_queue;
    P<IMemoryManager> m_memoryManager;
};

}  // namespace peru
