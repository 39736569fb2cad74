// mge/slv/pipe_pair.h: the two connected ends of a real pipe, for tests
// that write packets on one end and read them on the other.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <unistd.h>

#include "peru/i_pipe_client.h"
#include "peru/i_pipe_server.h"
#include "peru/pipe_manager.h"
#include "peru/win32/utf8_text.h"

namespace lumi_test {

class CPipePair {
public:
    CPipePair() {
        static int serial = 0;
        const std::string text =
            "lumi-slv-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        peru::String name = peru::win32::fromUTF8Bytes(text);
        peru::P<peru::IPipeServer> server = peru::getPipeManager()->createPipeServer(name);
        std::thread accept([&] { m_server = server->acceptClient(nullptr); });
        m_client = peru::getPipeManager()->createPipeClient(name);
        for (int i = 0; i < 200 && !m_client->connect(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        accept.join();
    }
    peru::P<peru::IPipeClient> m_server;
    peru::P<peru::IPipeClient> m_client;
};

}  // namespace lumi_test
