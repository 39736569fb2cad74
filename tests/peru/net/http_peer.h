// peru/net/http_peer.h: raw HTTP peers for the client tests: each reads one
// request head and answers canned bytes.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "peru/net/loopback_peer.h"

namespace lumi_test {

/// Serves `connections` requests with `response`; a "\x01" in the response
/// is a pause of 50 ms (so the client sees the bytes in several reads). The
/// last request head read is kept.
class CHTTPPeer {
public:
    explicit CHTTPPeer(std::string response, int connections = 1)
        : m_response(std::move(response)), m_request(std::make_shared<std::string>()) {
        auto request = m_request;
        const std::string bytes = m_response;
        m_peer = std::make_unique<CLoopbackPeer>(
            [request, bytes](int socket) {
                *request = CLoopbackPeer::readUntil(socket, "\r\n\r\n");
                size_t start = 0;
                for (size_t pause; (pause = bytes.find('\x01', start)) != std::string::npos;
                     start = pause + 1) {
                    CLoopbackPeer::sendAll(socket, bytes.substr(start, pause - start));
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                CLoopbackPeer::sendAll(socket, bytes.substr(start));
            },
            connections);
    }
    int getPort() const { return m_peer->getPort(); }
    std::string getURL(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(getPort()) + path;
    }
    /// Joins the peer's thread; the request is complete afterwards.
    std::string takeRequest() {
        m_peer.reset();
        return *m_request;
    }

private:
    std::string m_response;
    std::shared_ptr<std::string> m_request;
    std::unique_ptr<CLoopbackPeer> m_peer;
};

}  // namespace lumi_test
