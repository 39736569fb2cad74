// peru/win32/disk_io_stream.cpp: the disk read/write stream.
#include "peru/win32/disk_io_stream.h"

#include <algorithm>
#include <cstdio>

#include "peru/cast.h"
#include "peru/file_error.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/escaped_name.h"

namespace peru::win32 {

namespace {

os::EShareLock shareLockOf(int32_t shareMode) {
    switch (shareMode) {
    case 0:
        return os::EShareLock::kExclusive;
    case 1:
        return os::EShareLock::kShared;
    case 2:
        return os::EShareLock::kNone;
    default:
        throw CInvalidArgError(String(), String());
    }
}

os::ECreation creationOf(int32_t creationMode) {
    switch (creationMode) {
    case 1:
        return os::ECreation::kOpenExisting;
    case 2:
        return os::ECreation::kCreateAlways;
    case 3:
        return os::ECreation::kOpenAlways;
    default:
        throw CInvalidArgError(String(), String());
    }
}

}  // namespace

CDiskIOStream::CDiskIOStream(const IURI* uri, int32_t shareMode, int32_t creationMode,
                             int32_t accessMode, bool deleteOnClose)
    : m_lock(createMutex()) {
    if (!uri)
        throw CInvalidArgError("uri", "CDiskIOStream");
    m_uri = uri->clone();
    if ((uri->hasScheme() && !uri->isScheme("file")) || !uri->hasPath())
        throw CFileNotFoundError(uri);
    os::EShareLock share = shareLockOf(shareMode);
    os::ECreation creation = creationOf(creationMode);
    // The path service decides which URIs are local files; the bytes come
    // from the raw path, which keeps names that are not UTF-8.
    const bool local = !uriToPathViaSystem(uri, 0)->isEmpty();
    std::string path = local ? localPathBytes(*uri) : std::string();
    if (path.empty())
        throw CFileNotFoundError(uri);
    m_file.emplace(path, (accessMode & 1) != 0, (accessMode & 2) != 0, creation, share,
                   deleteOnClose, uri);
}

CDiskIOStream::~CDiskIOStream() = default;

os::CDiskFile& CDiskIOStream::openFile() {
    if (!m_file || !m_file->isOpen())
        throw CStreamClosedError();
    return *m_file;
}

int64_t CDiskIOStream::getPosition() {
    CMutexLocker locker(m_lock);
    return openFile().getPosition();
}

int64_t CDiskIOStream::getLength() {
    CMutexLocker locker(m_lock);
    return openFile().getLength();
}

bool CDiskIOStream::isClosed() {
    CMutexLocker locker(m_lock);
    return !m_file || !m_file->isOpen();
}

void CDiskIOStream::close() {
    CMutexLocker locker(m_lock);
    if (m_file)
        m_file->close();
}

P<IURI> CDiskIOStream::getURI() { return m_uri; }

void CDiskIOStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                           ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

int32_t CDiskIOStream::read(void* buffer, int32_t n) {
    CMutexLocker locker(m_lock);
    os::CDiskFile& file = openFile();
    if (n < 0 || (!buffer && n > 0))
        throw CInvalidArgError(n < 0 ? "n" : "buffer", "read", this);
    return file.read(buffer, n);
}

int32_t CDiskIOStream::readNonBlocking(void* buffer, int32_t n) { return read(buffer, n); }

void CDiskIOStream::readFully(void* buffer, int32_t n) {
    if (read(buffer, n) < n)
        throw CEndOfStreamError();
}

void CDiskIOStream::skipFully(int32_t n) { seekFromCurrent(n); }

int32_t CDiskIOStream::skip(int32_t n) {
    CMutexLocker locker(m_lock);
    os::CDiskFile& file = openFile();
    int64_t left = file.getLength() - file.getPosition();
    // A position past the end (after skipFully) leaves nothing to skip,
    // never a step backwards.
    int32_t count = static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::max(n, 0)));
    file.seek(count, SEEK_CUR);
    return count;
}

int32_t CDiskIOStream::skipNonBlocking(int32_t n) { return skip(n); }

bool CDiskIOStream::isAtEnd() { return getPosition() >= getLength(); }

void CDiskIOStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                             ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CDiskIOStream::write(const void* buffer, int32_t n) {
    CMutexLocker locker(m_lock);
    os::CDiskFile& file = openFile();
    if (n < 0 || (!buffer && n > 0))
        throw CInvalidArgError(n < 0 ? "n" : "buffer", "write", this);
    file.write(buffer, n);
}

int32_t CDiskIOStream::writeNonBlocking(const void* buffer, int32_t n) {
    write(buffer, n);
    return n;
}

void CDiskIOStream::flush() {
    CMutexLocker locker(m_lock);
    openFile().flush();
}

P<IStreamMarker> CDiskIOStream::createMarker() { return newObject<CMarker>(getPosition()); }

void CDiskIOStream::reset(IStreamMarker* marker) {
    if (!marker)
        throw CInvalidArgError("marker", "reset", this);
    seek(castToDiskMarker(marker)->getPosition());
}

void CDiskIOStream::seek(int64_t position) {
    CMutexLocker locker(m_lock);
    openFile().seek(position, SEEK_SET);
}

void CDiskIOStream::seekFromEnd(int64_t offset) {
    CMutexLocker locker(m_lock);
    openFile().seek(offset, SEEK_END);
}

void CDiskIOStream::seekFromCurrent(int64_t offset) {
    CMutexLocker locker(m_lock);
    openFile().seek(offset, SEEK_CUR);
}

P<CDiskIOStream> makeDiskIOStream(const IURI* uri, int32_t shareMode, int32_t creationMode,
                                  int32_t accessMode, bool deleteOnClose) {
    return newObject<CDiskIOStream>(uri, shareMode, creationMode, accessMode, deleteOnClose);
}

CDiskIOStream::IMarker* castToDiskMarker(IStreamMarker* marker) {
    return cast<CDiskIOStream::IMarker>(marker);
}

}  // namespace peru::win32
