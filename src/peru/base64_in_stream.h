// peru/base64_in_stream.h: an input stream that decodes the unpadded Base64
// text of another stream.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_memory_manager.h"
#include "peru/memory_io_stream.h"
#include "peru/object.h"

namespace peru {

/// Decodes the Base64 text that its source delivers (up to the first zero
/// byte) and hands out the bytes. The first read takes the whole source.
/// It never raises `CEndOfStreamError`: `readFully` and `skipFully` return
/// short at the end, and a text that cannot be decoded reads as empty.
/// Its length is unknown (-1). Made with `newObject`; one thread at a time.
class PERU_EXPORT CBase64InStream : public CObject, public virtual IInStream {
public:
    /// A null memory manager is replaced by a new one with 30 classes.
    CBase64InStream(IInStream* source, IMemoryManager* memoryManager);
    ~CBase64InStream() override;

    /// The number of bytes delivered so far.
    int64_t getPosition() override;
    /// Always -1.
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

private:
    /// Reads the source to its end and decodes it into the buffer.
    void refill(int32_t wanted);
    int32_t transfer(void* buffer, int32_t n);

    P<IInStream> m_source;
    P<IMemoryManager> m_memoryManager;
    P<CMemoryIOStream> m_buffer;  // decoded bytes not yet delivered
    int64_t m_position = 0;
};

}  // namespace peru
