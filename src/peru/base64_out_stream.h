// peru/base64_out_stream.h: an output stream that writes the unpadded Base64
// text of what it is given to another stream.
#pragma once

#include <cstdint>

#include "peru/i_crypted_out_stream.h"
#include "peru/i_memory_manager.h"
#include "peru/memory_io_stream.h"
#include "peru/object.h"

namespace peru {

/// Buffers the bytes written and delivers their Base64 text (unpadded,
/// without line breaks) to the target. Every byte is delivered once: `flush`
/// sends the text of the whole groups of 3 bytes not yet sent (and flushes
/// the target); `close`, or the destructor when the stream was not closed,
/// sends the text of the last 1 or 2 bytes followed by one zero byte that
/// ends the text. Position and length count the bytes written. Made with
/// `newObject`; one thread at a time. Raises the target's errors and
/// `std::bad_alloc` when the text cannot be held; the destructor swallows
/// them (the target sees a text without its end).
class PERU_EXPORT CBase64OutStream : public CObject, public virtual ICryptedOutStream {
public:
    /// A null memory manager is replaced by a new one with 30 classes.
    CBase64OutStream(IOutStream* target, IMemoryManager* memoryManager);
    ~CBase64OutStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    /// Sends what is left with the end of the text, then closes the buffer.
    void close() override;
    /// Always null.
    P<IURI> getURI() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                  ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

private:
    /// Sends the text of the pending bytes: whole groups only, or all of
    /// them with the terminating zero when `final` is set.
    void deliver(bool final);

    P<IOutStream> m_target;
    P<IMemoryManager> m_memoryManager;
    P<CMemoryIOStream> m_buffer;  // the bytes not yet sent
    int64_t m_written = 0;
    bool m_finished = false;
};

}  // namespace peru
