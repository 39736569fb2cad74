// peru/win32/pipe_client.h: `CPipeClient`, one end of a named pipe over a
// Unix domain stream socket, with its input and output streams.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "peru/i_pipe_client.h"
#include "peru/i_pipe_in_stream.h"
#include "peru/i_pipe_out_stream.h"
#include "peru/object.h"
#include "peru/string.h"

namespace peru::win32 {

/// One end of a named pipe. Made from a pipe name (not connected; `connect`
/// opens the socket of the server's private folder) or over a socket a
/// server accepted (connected from the start; the client owns it). Each
/// `write` sends all its bytes; `read` waits until all requested bytes came,
/// across the writes of the other end.
///
/// Threads: no lock guards the transfers. Users poll `bytesAvailable` and
/// read what waits, and guard each exchange with their own lock. `close` may
/// come from another thread: a read waiting there ends with
/// `CAbortedError`. The socket is shut down at once but closed only with the
/// client, so that no concurrent call meets a reused descriptor.
class PERU_EXPORT CPipeClient : public CObject, public virtual IPipeClient {
public:
    class CInStream;
    class COutStream;

    /// Not connected. A name too long for a socket path raises
    /// `CInvalidArgError`.
    explicit CPipeClient(const String& name);
    /// Over an accepted socket, which the client owns from now on.
    struct SAcceptedSocket {
        int fd;
    };
    explicit CPipeClient(SAcceptedSocket socket);
    ~CPipeClient() override;

    bool connect() override;
    bool close() override;
    bool isConnected() override;
    bool write(const void* data, int32_t n) override;
    bool writeByte(int32_t byte) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t bytesAvailable() override;
    bool waitForBytes(int32_t timeoutMs) override;
    P<IPipeInStream> getInStream() override;
    P<IPipeOutStream> getOutStream() override;
    P<IBase> getAttachment() override;
    void setAttachment(IBase* object) override;

private:
    int liveSocket() const;  // raises "Invalid pipe handle" when closed
    void retire(int fd);

    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_aborted{false};  // this side closed the socket
    String m_name;
    std::string m_path;  // empty for an accepted socket
    P<CInStream> m_inStream;
    P<COutStream> m_outStream;
    std::mutex m_retiredLock;     // guards m_retired
    std::vector<int> m_retired;   // shut down, closed with the client
    std::mutex m_attachmentLock;  // guards m_attachment
    P<IBase> m_attachment;
};

/// The input stream of a pipe end: `read` delivers what waits, never waits
/// for more. Owned by its client, which it uses without a reference.
class PERU_EXPORT CPipeClient::CInStream : public CObject, public virtual IPipeInStream {
public:
    explicit CInStream(CPipeClient& client) : m_client(client) {}

    int64_t getPosition() override { return -1; }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return !m_client.isConnected(); }
    void close() override { m_client.close(); }
    P<IURI> getURI() override { return nullptr; }

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    /// Waits until n bytes came.
    void readFully(void* buffer, int32_t n) override { m_client.read(buffer, n); }
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t) override {}
    int32_t skip(int32_t) override { return 0; }
    int32_t skipNonBlocking(int32_t) override { return 0; }
    bool isAtEnd() override { return false; }

    void setReadTimeout(int32_t) override {}
    int32_t bytesAvailable() override { return m_client.bytesAvailable(); }

private:
    CPipeClient& m_client;
};

/// The output stream of a pipe end. Owned by its client.
class PERU_EXPORT CPipeClient::COutStream : public CObject, public virtual IPipeOutStream {
public:
    explicit COutStream(CPipeClient& client) : m_client(client) {}

    int64_t getPosition() override { return -1; }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return !m_client.isConnected(); }
    void close() override { m_client.close(); }
    P<IURI> getURI() override { return nullptr; }

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* data, int32_t n) override { m_client.write(data, n); }
    int32_t writeNonBlocking(const void* data, int32_t n) override {
        m_client.write(data, n);
        return n;
    }
    void flush() override {}

private:
    CPipeClient& m_client;
};

}  // namespace peru::win32
