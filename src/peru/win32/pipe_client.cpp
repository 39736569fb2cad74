// peru/win32/pipe_client.cpp: a named-pipe end over a Unix domain socket.
#include "peru/win32/pipe_client.h"

#include <algorithm>

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/win32/os/unix_socket.h"

namespace peru::win32 {

namespace {

// Carries a pipe's bytes over a Unix socket whose descriptor sits in one atomic, where -1 means
// not connected. Transfers fetch it through `liveSocket`, which raises this error for -1.
// `connect` stores it, and `close` or `isConnected` swap it out and hand it to `retire`. The two
// streams hold no data and pass their work back to the client.
[[noreturn]] void raiseInvalidHandle() {
    throw CException(String("Invalid pipe handle"), String(SNull()));
}

}  // namespace

CPipeClient::CPipeClient(const String& name)
    : m_name(name), m_path(os::pipeSocketPath(name)), m_inStream(newObject<CInStream>(*this)),
      m_outStream(newObject<COutStream>(*this)) {}

// The path stays empty, which is how `connect` later recognises an accepted end.
CPipeClient::CPipeClient(SAcceptedSocket socket)
    : m_fd(socket.fd), m_inStream(newObject<CInStream>(*this)),
      m_outStream(newObject<COutStream>(*this)) {}

CPipeClient::~CPipeClient() {
    // The attachment is let go first, while the socket is still open.
    m_attachment = nullptr;
    int fd = m_fd.exchange(-1);
    if (fd >= 0)
        os::closeDescriptor(fd);
    for (int retired : m_retired)
        os::closeDescriptor(retired);
}

// Takes a descriptor already removed from `m_fd`. Every lost connection adds one entry, which
// stays open until the destructor runs.
void CPipeClient::retire(int fd) {
    os::shutdownSocket(fd);
    std::lock_guard<std::mutex> guard(m_retiredLock);
    m_retired.push_back(fd);
}

int CPipeClient::liveSocket() const {
    int fd = m_fd.load();
    if (fd < 0)
        raiseInvalidHandle();
    return fd;
}

bool CPipeClient::connect() {
    if (m_fd.load() >= 0)
        return true;
    if (m_path.empty())
        return false;  // an accepted end cannot reconnect
    int fd = os::connectSocket(m_path);
    if (fd < 0)
        return false;
    // Reset before the new descriptor is published, so that a read on it does not find the flag of
    // an earlier `close`.
    m_aborted = false;
    m_fd = fd;
    return true;
}

bool CPipeClient::close() {
    // The exchange gives the descriptor to one caller only, so a second `close` finds -1 and does
    // nothing.
    int fd = m_fd.exchange(-1);
    if (fd >= 0) {
        // Set before the shutdown, so a read woken by it finds the flag already raised.
        m_aborted = true;
        retire(fd);
    }
    return true;
}

bool CPipeClient::isConnected() {
    int fd = m_fd.load();
    if (fd < 0)
        return false;
    if (os::isPeerAlive(fd))
        return true;
    // Retires only if `m_fd` still holds the probed descriptor; otherwise another thread has
    // already taken it, and it would be closed twice.
    if (m_fd.compare_exchange_strong(fd, -1))
        retire(fd);
    return false;
}

bool CPipeClient::write(const void* data, int32_t n) {
    int fd = liveSocket();
    if (n < 0 || (!data && n > 0))
        throw CInvalidArgError("n", "write", this);
    if (!os::sendAll(fd, data, static_cast<size_t>(n)))
        throw CException(String("Error write data to pipe"), String(SNull()));
    return true;
}

// Only the low 8 bits are sent, so 0x141 goes out as 0x41. A failed send returns false here,
// whereas `write` raises.
bool CPipeClient::writeByte(int32_t byte) {
    int fd = liveSocket();
    unsigned char value = static_cast<unsigned char>(byte);
    return os::sendAll(fd, &value, 1);
}

int32_t CPipeClient::read(void* buffer, int32_t n) {
    int fd = liveSocket();
    if (n > 0 && !buffer)
        throw CInvalidArgError("buffer", "read", this);
    auto* at = static_cast<char*>(buffer);
    int32_t last = 1;  // what callers see for n of 0 or less
    while (n > 0) {
        // `last` is the size of the latest piece, not the total: 10 bytes arriving as 6 and 4
        // return 4.
        last = os::receiveSome(fd, at, n, m_aborted);
        at += last;
        n -= last;
    }
    return last;
}

int32_t CPipeClient::bytesAvailable() { return os::bytesWaiting(liveSocket()); }

// A closed end counts as ready, so a waiting caller goes on at once and meets the error in its
// next transfer.
bool CPipeClient::waitForBytes(int32_t timeoutMs) {
    const int fd = m_fd.load();
    return fd < 0 || os::waitReadable(fd, timeoutMs);
}

P<IPipeInStream> CPipeClient::getInStream() {
    return isConnected() ? P<IPipeInStream>(m_inStream) : nullptr;
}

P<IPipeOutStream> CPipeClient::getOutStream() {
    return isConnected() ? P<IPipeOutStream>(m_outStream) : nullptr;
}

P<IBase> CPipeClient::getAttachment() {
    std::lock_guard<std::mutex> guard(m_attachmentLock);
    return m_attachment;
}

void CPipeClient::setAttachment(IBase* object) {
    // Declared before the guard and so destroyed after it: releasing the old object may run code
    // that calls back here, and the mutex cannot be locked twice.
    P<IBase> old;  // released after the lock
    std::lock_guard<std::mutex> guard(m_attachmentLock);
    old = m_attachment;
    m_attachment = object;
}

void CPipeClient::CInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                                    ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

int32_t CPipeClient::CInStream::read(void* buffer, int32_t n) {
    // Asking for no more than what waits keeps the client's `read` from blocking: with 3 bytes
    // waiting and n of 10, it reads 3. The count is returned instead of that call's result, which
    // covers only the last piece.
    int32_t count = std::min(m_client.bytesAvailable(), n);
    if (count > 0)
        m_client.read(buffer, count);
    return std::max(count, 0);
}

void CPipeClient::COutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                       ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

}  // namespace peru::win32
