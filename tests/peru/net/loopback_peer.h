// peru/net/loopback_peer.h: a TCP peer on 127.0.0.1 run by a test: a
// listening socket on a free port and a thread that serves each accepted
// connection with the test's function.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

namespace lumi_test {

class CLoopbackPeer {
public:
    /// Serves `connections` connections, one after the other, with `serve`
    /// (which gets the accepted socket; the peer closes it afterwards).
    explicit CLoopbackPeer(std::function<void(int)> serve, int connections = 1)
        : m_serve(std::move(serve)) {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_port = bindToFreeLoopbackPort(m_listener);
        listen(m_listener, 8);
        m_thread = std::thread([this, connections] {
            for (int i = 0; i < connections; ++i) {
                const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    return;
                m_serve(client);
                close(client);
            }
        });
    }
    ~CLoopbackPeer() {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    int getPort() const { return m_port; }

    /// Binds `socket` to a free port of 127.0.0.1 and answers the port.
    static int bindToFreeLoopbackPort(int socket) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    /// True when something listens on `port` of 127.0.0.1.
    static bool canConnect(int port) {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected =
            connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return connected;
    }
    /// Sends all of `bytes`.
    static void sendAll(int socket, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count =
                send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += size_t(count);
        }
    }
    /// Reads until `terminator` has come (or the end); answers what came.
    static std::string readUntil(int socket, const std::string& terminator) {
        std::string received;
        char buffer[4096];
        while (received.find(terminator) == std::string::npos) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            received.append(buffer, size_t(count));
        }
        return received;
    }

private:
    std::function<void(int)> m_serve;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

/// A port on 127.0.0.1 where nothing listens (bound and closed again).
inline int unusedLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const int port = CLoopbackPeer::bindToFreeLoopbackPort(probe);
    close(probe);
    return port;
}

}  // namespace lumi_test
