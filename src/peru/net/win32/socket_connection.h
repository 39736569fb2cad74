// peru/net/win32/socket_connection.h: a connection over one socket with its
// two streams, which report their closing back to it.
#pragma once

#include "peru/net/i_connection.h"
#include "peru/net/win32/socket.h"
#include "peru/net/win32/socket_in_stream.h"
#include "peru/net/win32/socket_out_stream.h"
#include "peru/object.h"

namespace peru::net::win32 {

/// Holds the socket, both addresses and the two streams. The socket is closed
/// once both streams have closed (or the last holder lets go). One thread at
/// a time; raises what the socket raises.
class PERU_NET_EXPORT CSocketConnection : public CObject, public virtual IConnection {
public:
    /// The input stream of a connection: shuts the receiving side down when
    /// closed and tells its connection.
    class PERU_NET_EXPORT CInStream : public CSocketInStream {
    public:
        CInStream(CSocket* socket, CSocketConnection* connection);
        ~CInStream() override;
        void close() override;
        void unbind() { m_connection = nullptr; }

    private:
        CSocketConnection* m_connection;  // not owned; null once unbound
    };

    /// The output stream of a connection: sends the disconnect when closed
    /// and tells its connection.
    class PERU_NET_EXPORT COutStream : public CSocketOutStream {
    public:
        COutStream(CSocket* socket, CSocketConnection* connection);
        ~COutStream() override;
        void close() override;
        void unbind() { m_connection = nullptr; }

    private:
        CSocketConnection* m_connection;  // not owned; null once unbound
    };

    /// Each address is cloned; null stays null.
    CSocketConnection(CSocket* socket, INetAddress* localAddress, INetAddress* remoteAddress);
    ~CSocketConnection() override;

    bool isConnected() override;
    void waitUntilConnected() override;
    P<IInStream> getInStream() override;
    P<IOutStream> getOutStream() override;
    P<INetAddress> getLocalAddress() override;
    P<INetAddress> getRemoteAddress() override;
    void close() override;
    /// A stream of this connection has closed; the second one closes the
    /// socket.
    virtual void streamClosed(IBase* stream);

protected:
    void setAddresses(INetAddress* localAddress, INetAddress* remoteAddress);
    CSocket* getSocket() const { return m_socket.get(); }

private:
    P<CSocket> m_socket;
    P<INetAddress> m_localAddress;
    P<INetAddress> m_remoteAddress;
    P<CInStream> m_inStream;
    P<COutStream> m_outStream;
};

}  // namespace peru::net::win32
