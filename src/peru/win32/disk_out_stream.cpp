// peru/win32/disk_out_stream.cpp: forwarding to the embedded read/write stream.
#include "peru/win32/disk_out_stream.h"

namespace peru::win32 {

CDiskOutStream::CDiskOutStream(const IURI* uri, int32_t shareMode, int32_t creationMode,
                               bool deleteOnClose)
    : m_stream(makeDiskIOStream(uri, shareMode, creationMode, 2, deleteOnClose)) {}

CDiskOutStream::~CDiskOutStream() = default;

int64_t CDiskOutStream::getPosition() { return m_stream->getPosition(); }

int64_t CDiskOutStream::getLength() { return m_stream->getLength(); }

bool CDiskOutStream::isClosed() { return m_stream->isClosed(); }

void CDiskOutStream::close() { m_stream->close(); }

P<IURI> CDiskOutStream::getURI() { return m_stream->getURI(); }

void CDiskOutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                              ICancellation* cancel) {
    m_stream->copyFrom(in, buffer, bufferSize, cancel);
}

void CDiskOutStream::write(const void* buffer, int32_t n) { m_stream->write(buffer, n); }

int32_t CDiskOutStream::writeNonBlocking(const void* buffer, int32_t n) {
    return m_stream->writeNonBlocking(buffer, n);
}

void CDiskOutStream::flush() { m_stream->flush(); }

P<IStreamMarker> CDiskOutStream::createMarker() { return m_stream->createMarker(); }

void CDiskOutStream::reset(IStreamMarker* marker) { m_stream->reset(marker); }

void CDiskOutStream::seek(int64_t position) { m_stream->seek(position); }

void CDiskOutStream::seekFromEnd(int64_t offset) { m_stream->seekFromEnd(offset); }

void CDiskOutStream::seekFromCurrent(int64_t offset) { m_stream->seekFromCurrent(offset); }

P<CDiskOutStream> makeDiskOutStream(const IURI* uri, int32_t shareMode, int32_t creationMode,
                                    bool deleteOnClose) {
    return newObject<CDiskOutStream>(uri, shareMode, creationMode, deleteOnClose);
}

}  // namespace peru::win32
