// peru/string_out_stream.h: an output stream that collects bytes and hands
// them back as text.
#pragma once

#include <cstdint>

#include "peru/i_out_stream.h"
#include "peru/memory_io_stream.h"
#include "peru/object.h"

namespace peru {

/// Collects the bytes written into an inner memory stream and reads them as
/// UTF-8 or code-page text. `close` only changes what `isClosed` answers:
/// later writes still count. There is no URI. Made with `newObject`; one
/// thread at a time.
class PERU_EXPORT CStringOutStream : public CObject, public virtual IOutStream {
public:
    /// The inner block starts `initialSize` bytes long (0 means 65535);
    /// writes overwrite it from the start and extend it past its end.
    explicit CStringOutStream(int32_t initialSize = 0);
    ~CStringOutStream() override;

    int64_t getPosition() override;
    /// The number of bytes written.
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    /// Always null.
    P<IURI> getURI() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                  ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

    /// The bytes written, read as UTF-8, as a UTF-16 string.
    String getTextUTF8();
    /// The bytes written, read as code-page text.
    String getTextCodePage();

private:
    int32_t writtenBytes();

    P<CMemoryIOStream> m_inner;
    bool m_closed = false;
    int32_t m_count = 0;
};

}  // namespace peru
