// peru/net/win32/socket_connection.cpp: the connection and its streams.
#include "peru/net/win32/socket_connection.h"

namespace peru::net::win32 {

namespace {

// Ties one shared socket to an input and an output stream and closes it when both are done. Each
// stream holds its own reference to the socket and a raw back pointer to the connection. Closing a
// stream shuts down its own direction, then reports through `reportClosed` to `streamClosed`,
// which drops that stream and, once both are gone, closes the socket. `close` on the connection
// only closes the streams and lets those reports do the rest.
P<INetAddress> cloneOf(INetAddress* address) { return address ? address->clone() : nullptr; }

/// Unbinds a stream from its connection first, so that it reports once, then
/// tells the connection.
void reportClosed(CSocketConnection*& connection, IBase* stream) {
    if (CSocketConnection* bound = connection) {
        connection = nullptr;
        bound->streamClosed(stream);
    }
}

}  // namespace

// The flags ask for a shutdown of the receiving side but not for closing the socket, which the
// output stream may still be using.
CSocketConnection::CInStream::CInStream(CSocket* socket, CSocketConnection* connection)
    : CSocketInStream(socket, true, false), m_connection(connection) {}

CSocketConnection::CInStream::~CInStream() {
    // Unbound by the connection before it goes; a bound stream dying here
    // still reports, so that the socket is closed.
    reportClosed(m_connection, this);
}

void CSocketConnection::CInStream::close() {
    // The shutdown must come before the report: if this is the second stream to close, the report
    // closes the handle, and a later shutdown would find -1 and do nothing.
    CSocketInStream::close();
    reportClosed(m_connection, this);
}

CSocketConnection::COutStream::COutStream(CSocket* socket, CSocketConnection* connection)
    : CSocketOutStream(socket, true, false), m_connection(connection) {}

CSocketConnection::COutStream::~COutStream() { reportClosed(m_connection, this); }

void CSocketConnection::COutStream::close() {
    CSocketOutStream::close();
    reportClosed(m_connection, this);
}

CSocketConnection::CSocketConnection(CSocket* socket, INetAddress* localAddress,
                                     INetAddress* remoteAddress)
    : m_socket(socket), m_localAddress(cloneOf(localAddress)),
      m_remoteAddress(cloneOf(remoteAddress)) {
    m_inStream = newObject<CInStream>(socket, this);
    m_outStream = newObject<COutStream>(socket, this);
}

CSocketConnection::~CSocketConnection() {
    // Streams held elsewhere can outlive the connection; unbinding keeps them from reporting to a
    // destroyed object.
    if (m_inStream)
        m_inStream->unbind();
    if (m_outStream)
        m_outStream->unbind();
}

void CSocketConnection::setAddresses(INetAddress* localAddress, INetAddress* remoteAddress) {
    m_localAddress = cloneOf(localAddress);
    m_remoteAddress = cloneOf(remoteAddress);
}

bool CSocketConnection::isConnected() { return m_socket && m_socket->isReady(); }

void CSocketConnection::waitUntilConnected() {
    if (m_socket)
        m_socket->waitReady();
}

P<IInStream> CSocketConnection::getInStream() { return m_inStream; }

P<IOutStream> CSocketConnection::getOutStream() { return m_outStream; }

P<INetAddress> CSocketConnection::getLocalAddress() { return m_localAddress; }

P<INetAddress> CSocketConnection::getRemoteAddress() { return m_remoteAddress; }

void CSocketConnection::close() {
    // Local holds: each close reports back and empties the slot.
    if (P<CInStream> in = m_inStream)
        in->close();
    if (P<COutStream> out = m_outStream)
        out->close();
}

void CSocketConnection::streamClosed(IBase* stream) {
    if (m_inStream && stream == static_cast<IBase*>(m_inStream.get())) {
        P<CInStream> released = std::move(m_inStream);
    } else if (m_outStream && stream == static_cast<IBase*>(m_outStream.get())) {
        P<COutStream> released = std::move(m_outStream);
    }
    // While one slot is still filled the socket stays open, so input can end while output goes on.
    if (!m_inStream && !m_outStream && m_socket) {
        m_socket->close();
        m_socket = nullptr;
    }
}

}  // namespace peru::net::win32
