// kvr2/common/scripted_peer.h: both ends of a real pipe, one for a client
// under test and one for the test, which plays the plug-in host byte by
// byte: it writes the reply before the call and reads what the call sent.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

#include "peru/object.h"
#include "peru/pipe_manager.h"

namespace kvr2_test {

/// Little-endian pieces of the wire form.
inline std::string u32(uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); }
inline std::string i32(int32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); }
inline std::string i64(int64_t value) { return std::string(reinterpret_cast<char*>(&value), 8); }
inline std::string f64(double value) { return std::string(reinterpret_cast<char*>(&value), 8); }
inline std::string byte(uint8_t value) { return std::string(1, static_cast<char>(value)); }
inline std::string word(const std::string& text) { return u32(static_cast<uint32_t>(text.size())) + text; }
/// "return" and a result named "Result" (its value follows).
inline std::string reply() { return word("return") + word("Result"); }
/// The object framing's check value.
inline std::string checkValue() { return i32(123456); }

class CScriptedPeer {
public:
    CScriptedPeer() {
        static int serial = 0;
        const std::string name = "peer-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        const peru::String pipeName = peru::String::fromUTF8(name.c_str(), static_cast<int>(name.size()));
        m_server = peru::getPipeManager()->createPipeServer(pipeName);
        m_theirs = peru::getPipeManager()->createPipeClient(pipeName);
        std::thread connector;
        class CConnect : public peru::CObject, public virtual peru::IPipeServer::IPipeCreatedListener {
        public:
            CConnect(peru::IPipeClient& client, std::thread& thread) : m_client(client), m_thread(thread) {}
            bool onPipeCreated() override {
                m_thread = std::thread([this] { m_client.connect(); });
                return true;
            }
            peru::IPipeClient& m_client;
            std::thread& m_thread;
        };
        auto listener = peru::newObject<CConnect>(*m_theirs, connector);
        m_ours = m_server->acceptClient(listener.get());
        connector.join();
    }

    peru::P<peru::IInStream> in() { return m_ours->getInStream(); }
    peru::P<peru::IOutStream> out() { return m_ours->getOutStream(); }

    /// Queues bytes for the client to read.
    void script(const std::string& bytes) {
        if (!bytes.empty())
            m_theirs->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    }
    /// Everything the client has sent so far.
    std::string sent() {
        std::string bytes;
        for (int32_t n = m_theirs->bytesAvailable(); n > 0; n = m_theirs->bytesAvailable()) {
            std::string part(static_cast<size_t>(n), '\0');
            m_theirs->read(part.data(), n);
            bytes += part;
        }
        return bytes;
    }
    /// Ends the host's side, as a dying host does.
    void hangUp() { m_theirs->close(); }

private:
    peru::P<peru::IPipeServer> m_server;
    peru::P<peru::IPipeClient> m_ours;
    peru::P<peru::IPipeClient> m_theirs;
};

}  // namespace kvr2_test
