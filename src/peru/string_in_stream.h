// peru/string_in_stream.h: an input stream over the bytes of a text.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/memory_io_stream.h"
#include "peru/object.h"

namespace peru {

/// Reads a copy of the bytes of a zero-terminated text (without the
/// terminator): 8-bit text byte for byte, UTF-16 text as its units in
/// little-endian order. Every operation goes to an inner memory stream;
/// there is no URI. Made with `newObject`; one thread at a time.
class PERU_EXPORT CStringInStream : public CObject, public virtual IInStream {
public:
    explicit CStringInStream(const char16_t* text);
    explicit CStringInStream(const char* text);
    ~CStringInStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    /// Always null.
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
    void wrap(const void* bytes, int32_t size);

    P<CMemoryIOStream> m_inner;
};

}  // namespace peru
