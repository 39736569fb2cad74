// peru/win32/disk_in_stream.h: `CDiskInStream`, the read-only form of the
// disk stream: an existing file opened for reading.
#pragma once

#include <cstdint>

#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/object.h"
#include "peru/win32/disk_io_stream.h"

namespace peru::win32 {

/// A disk stream that only reads (see `CDiskIOStream` for the rules it
/// shares): an existing file, read access. Its operations forward to an
/// embedded `CDiskIOStream` and take no lock of their own.
class PERU_EXPORT CDiskInStream : public CObject,
                                  public virtual ISeekableInStream,
                                  public virtual ISeekableStream {
public:
    CDiskInStream(const IURI* uri, int32_t shareMode);
    ~CDiskInStream() override;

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

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

private:
    P<CDiskIOStream> m_stream;
};

PERU_EXPORT P<CDiskInStream> makeDiskInStream(const IURI* uri, int32_t shareMode);

}  // namespace peru::win32
