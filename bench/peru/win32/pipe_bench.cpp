// Pipe throughput between two processes: our named pipe (server end in this
// process, client end in a forked child) against a plain socketpair copy
// with the same exchange: 1 MiB in 64 KiB writes, then a one-byte answer.
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/exception.h"
#include "peru/object.h"
#include "peru/pipe_manager.h"

namespace {

constexpr int kBlock = 1 << 20;
constexpr int kChunk = 64 << 10;

// The child's side of our pipe: reads each block and answers one byte,
// until the parent closes.
class CForkingListener : public peru::CObject,
                         public virtual peru::IPipeServer::IPipeCreatedListener {
public:
    explicit CForkingListener(peru::String name) : m_name(std::move(name)) {}
    bool onPipeCreated() override {
        m_child = fork();
        if (m_child != 0)
            return m_child > 0;
        try {
            peru::P<peru::IPipeClient> client = peru::getPipeManager()->createPipeClient(m_name);
            if (!client->connect())
                _exit(1);
            std::vector<char> block(kBlock);
            for (;;) {
                client->read(block.data(), kBlock);
                client->writeByte(1);
            }
        } catch (const peru::CException&) {
            // The parent closed its end: the run is over.
        }
        _exit(0);
    }
    pid_t m_child = -1;

private:
    peru::String m_name;
};

void BM_NamedPipeTwoProcesses(benchmark::State& state) {
    std::string text = "bench-" + std::to_string(getpid());
    peru::String name = peru::String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
    peru::P<peru::IPipeServer> server = peru::getPipeManager()->createPipeServer(name);
    peru::P<CForkingListener> listener = peru::newObject<CForkingListener>(name);
    peru::P<peru::IPipeClient> client = server->acceptClient(listener.get());
    if (!client) {
        state.SkipWithError("no client");
        return;
    }
    std::vector<char> block(kBlock, 'x');
    char answer;
    for (auto _ : state) {
        for (int at = 0; at < kBlock; at += kChunk)
            client->write(block.data() + at, kChunk);
        client->read(&answer, 1);
    }
    client->close();
    server->stop();
    waitpid(listener->m_child, nullptr, 0);
    state.SetBytesProcessed(state.iterations() * int64_t{kBlock});
}
BENCHMARK(BM_NamedPipeTwoProcesses)->Unit(benchmark::kMillisecond);

// The natural peer: the same exchange over a socketpair with send/recv.
void BM_SocketpairTwoProcesses(benchmark::State& state) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        state.SkipWithError("no socketpair");
        return;
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::vector<char> block(kBlock);
        for (;;) {
            int got = 0;
            while (got < kBlock) {
                ssize_t n = recv(fds[1], block.data() + got, static_cast<size_t>(kBlock - got), 0);
                if (n <= 0)
                    _exit(0);
                got += static_cast<int>(n);
            }
            char one = 1;
            send(fds[1], &one, 1, MSG_NOSIGNAL);
        }
    }
    close(fds[1]);
    std::vector<char> block(kBlock, 'x');
    char answer;
    for (auto _ : state) {
        for (int at = 0; at < kBlock; at += kChunk) {
            int sent = 0;
            while (sent < kChunk) {
                ssize_t n = send(fds[0], block.data() + at + sent,
                                 static_cast<size_t>(kChunk - sent), MSG_NOSIGNAL);
                if (n < 0)
                    break;
                sent += static_cast<int>(n);
            }
        }
        recv(fds[0], &answer, 1, MSG_WAITALL);
    }
    close(fds[0]);
    waitpid(child, nullptr, 0);
    state.SetBytesProcessed(state.iterations() * int64_t{kBlock});
}
BENCHMARK(BM_SocketpairTwoProcesses)->Unit(benchmark::kMillisecond);

}  // namespace
