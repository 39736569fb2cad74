// peru/win32/disk_in_stream.cpp: forwarding to the embedded read/write stream.
#include "peru/win32/disk_in_stream.h"

namespace peru::win32 {

CDiskInStream::CDiskInStream(const IURI* uri, int32_t shareMode)
    : m_stream(makeDiskIOStream(uri, shareMode, 1, 1, false)) {}

CDiskInStream::~CDiskInStream() = default;

int64_t CDiskInStream::getPosition() { return m_stream->getPosition(); }

int64_t CDiskInStream::getLength() { return m_stream->getLength(); }

bool CDiskInStream::isClosed() { return m_stream->isClosed(); }

void CDiskInStream::close() { m_stream->close(); }

P<IURI> CDiskInStream::getURI() { return m_stream->getURI(); }

void CDiskInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                           ICancellation* cancel) {
    m_stream->copyTo(out, buffer, bufferSize, cancel);
}

void CDiskInStream::readFully(void* buffer, int32_t n) { m_stream->readFully(buffer, n); }

int32_t CDiskInStream::read(void* buffer, int32_t n) { return m_stream->read(buffer, n); }

int32_t CDiskInStream::readNonBlocking(void* buffer, int32_t n) {
    return m_stream->readNonBlocking(buffer, n);
}

void CDiskInStream::skipFully(int32_t n) { m_stream->skipFully(n); }

int32_t CDiskInStream::skip(int32_t n) { return m_stream->skip(n); }

int32_t CDiskInStream::skipNonBlocking(int32_t n) { return m_stream->skipNonBlocking(n); }

bool CDiskInStream::isAtEnd() { return m_stream->isAtEnd(); }

P<IStreamMarker> CDiskInStream::createMarker() { return m_stream->createMarker(); }

void CDiskInStream::reset(IStreamMarker* marker) { m_stream->reset(marker); }

void CDiskInStream::seek(int64_t position) { m_stream->seek(position); }

void CDiskInStream::seekFromEnd(int64_t offset) { m_stream->seekFromEnd(offset); }

void CDiskInStream::seekFromCurrent(int64_t offset) { m_stream->seekFromCurrent(offset); }

P<CDiskInStream> makeDiskInStream(const IURI* uri, int32_t shareMode) {
    return newObject<CDiskInStream>(uri, shareMode);
}

}  // namespace peru::win32
