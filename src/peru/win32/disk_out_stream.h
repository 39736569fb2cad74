// peru/win32/disk_out_stream.h: `CDiskOutStream`, the write-only form of the
// disk stream.
#pragma once

#include <cstdint>

#include "peru/i_seekable_out_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/object.h"
#include "peru/win32/disk_io_stream.h"

namespace peru::win32 {

/// A disk stream that only writes (see `CDiskIOStream` for the rules it
/// shares). Its operations forward to an embedded `CDiskIOStream` and take
/// no lock of their own.
class PERU_EXPORT CDiskOutStream : public CObject,
                                   public virtual ISeekableOutStream,
                                   public virtual ISeekableStream {
public:
    CDiskOutStream(const IURI* uri, int32_t shareMode, int32_t creationMode, bool deleteOnClose);
    ~CDiskOutStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

private:
    P<CDiskIOStream> m_stream;
};

PERU_EXPORT P<CDiskOutStream> makeDiskOutStream(const IURI* uri, int32_t shareMode,
                                                int32_t creationMode, bool deleteOnClose);

}  // namespace peru::win32
