// peru/memory_io_stream.cpp: the in-memory read/write stream.
#include "peru/memory_io_stream.h"

#include <algorithm>
#include <cstring>

#include "peru/cast.h"
#include "peru/memory_block.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace peru {

// Presents a memory block as a stream with one position shared by reading and writing. Reads and
// skips go through transfer, writes grow the block as needed, and the seek variants all end in
// seek. The mutex guards the position, the closed flag and access to the block within each
// operation. Closing only sets a flag: reads, writes and seeks then raise, while position, length
// and the block stay available.
CMemoryIOStream::CMemoryIOStream(IMemoryBlock* block, const IURI* uri)
    : m_lock(createMutex()), m_block(block) {
    if (!m_block)
        m_block = makeMemoryBlock(0);
    if (uri)
        m_uri = uri->clone();
}

CMemoryIOStream::~CMemoryIOStream() = default;

void CMemoryIOStream::checkOpen() const {
    if (m_closed)
        throw CStreamClosedError();
}

int64_t CMemoryIOStream::getPosition() {
    CMutexLocker locker(m_lock);
    return m_position;
}

int64_t CMemoryIOStream::getLength() {
    CMutexLocker locker(m_lock);
    return m_block->getSize();
}

bool CMemoryIOStream::isClosed() {
    CMutexLocker locker(m_lock);
    return m_closed;
}

void CMemoryIOStream::close() {
    CMutexLocker locker(m_lock);
    m_closed = true;
}

P<IURI> CMemoryIOStream::getURI() {
    CMutexLocker locker(m_lock);
    return m_uri;
}

void CMemoryIOStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                             ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    // No lock is taken here for the copy as a whole, so other threads may use the stream between
    // its steps.
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

// Shared by read and skip: a null buffer means the position moves without copying. The result may
// be less than n and is 0 at the end.
int32_t CMemoryIOStream::transfer(void* buffer, int32_t n, const char* method) {
    CMutexLocker locker(m_lock);
    checkOpen();
    if (n < 0)
        throw CInvalidArgError("n", method, this);
    int64_t left = m_block->getSize() - m_position;
    // With 10 bytes, position 8 and n 5, the count is 2. The inner max covers a block that was
    // shrunk from outside to below the position, where nothing is left to read.
    int32_t count = static_cast<int32_t>(std::min<int64_t>(n, std::max<int64_t>(left, 0)));
    if (buffer && count > 0)
        std::memcpy(buffer, m_block->getData() + m_position, static_cast<size_t>(count));
    m_position += count;
    return count;
}

int32_t CMemoryIOStream::read(void* buffer, int32_t n) {
    // Rejected here because transfer would take the null buffer for a skip and report bytes that
    // were not copied.
    if (!buffer && n > 0)
        throw CInvalidArgError("buffer", "read", this);
    return transfer(buffer, n, "read");
}

int32_t CMemoryIOStream::readNonBlocking(void* buffer, int32_t n) {
    // Memory has nothing to wait for, so the blocking form serves.
    return read(buffer, n);
}

void CMemoryIOStream::readFully(void* buffer, int32_t n) {
    readFullyByRead(*this, buffer, n);
}

int32_t CMemoryIOStream::skip(int32_t n) {
    return transfer(nullptr, n, "skip");
}

int32_t CMemoryIOStream::skipNonBlocking(int32_t n) {
    return skip(n);
}

void CMemoryIOStream::skipFully(int32_t n) {
    skipFullyBySkip(*this, n);
}

bool CMemoryIOStream::isAtEnd() {
    CMutexLocker locker(m_lock);
    return m_position == m_block->getSize();
}

void CMemoryIOStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                               ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CMemoryIOStream::write(const void* buffer, int32_t n) {
    CMutexLocker locker(m_lock);
    checkOpen();
    if (n < 0 || (!buffer && n > 0))
        throw CInvalidArgError(n < 0 ? "n" : "buffer", "write", this);
    if (n == 0)
        return;
    int64_t end = m_position + n;
    if (end > INT32_MAX)
        throw CInvalidArgError("n", "write", this);
    // Growth by doubling keeps a run of small writes amortised.
    if (end >= m_block->getCapacity())
        m_block->reserve(static_cast<int32_t>(std::min<int64_t>(2 * int64_t{m_block->getSize()},
                                                                INT32_MAX)));
    m_block->reserve(static_cast<int32_t>(end));
    std::memmove(m_block->getData() + m_position, buffer, static_cast<size_t>(n));
    m_position = end;
    // Overwriting inside the block leaves its size alone; only a write past the end extends it.
    // The capacity is already there, so setSize does not reallocate.
    if (m_position > m_block->getSize())
        m_block->setSize(static_cast<int32_t>(m_position));
}

int32_t CMemoryIOStream::writeNonBlocking(const void* buffer, int32_t n) {
    write(buffer, n);
    return n;
}

void CMemoryIOStream::flush() {
    CMutexLocker locker(m_lock);
    checkOpen();
}

P<IStreamMarker> CMemoryIOStream::createMarker() {
    CMutexLocker locker(m_lock);
    checkOpen();
    return newObject<CMarker>(m_position);
}

// The lock is still held when seek takes it again, so the mutex must allow nested locking by one
// thread. A marker beyond the current size, as after clear, is refused by seek.
void CMemoryIOStream::reset(IStreamMarker* marker) {
    CMutexLocker locker(m_lock);
    checkOpen();
    if (!marker)
        throw CInvalidArgError("marker", "reset", this);
    seek(cast<IMarker>(marker)->getPosition());
}

void CMemoryIOStream::seek(int64_t position) {
    CMutexLocker locker(m_lock);
    checkOpen();
    // The position may equal the size, which is where appending starts, but cannot go beyond it,
    // so a seek leaves no gap.
    if (position < 0 || position > m_block->getSize())
        throw CInvalidArgError(String(), String());
    m_position = position;
}

void CMemoryIOStream::seekFromEnd(int64_t offset) {
    // The offset is normally zero or negative: -3 on 10 bytes gives position 7. Length and seek
    // lock separately, so another thread can change the block in between.
    seek(getLength() + offset);
}

void CMemoryIOStream::seekFromCurrent(int64_t offset) {
    seek(getPosition() + offset);
}

P<IMemoryBlock> CMemoryIOStream::getMemoryBlock() {
    // Hands out the block itself, not a copy. Changes made through it bypass the stream's lock and
    // are seen by later reads.
    return m_block;
}

void CMemoryIOStream::clear() {
    CMutexLocker locker(m_lock);
    // The position has to go back to 0 together with the size, or it would lie past the end. The
    // capacity is kept for the next writes.
    m_block->setSize(0);
    m_position = 0;
}

}  // namespace peru
