// Pipe throughput between two processes: our named pipe (server end in this
// process, client end in a forked child) against a plain socketpair copy
// with the same exchange: 1 MiB in 64 KiB writes, then a one-byte answer.
#include <chrono>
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

// One block over our pipe: 64 KiB writes, then the child's answer.
void sendBlockOverPipe(peru::IPipeClient& client, const std::vector<char>& block) {
    for (int at = 0; at < kBlock; at += kChunk)
        client.write(block.data() + at, kChunk);
    char answer;
    client.read(&answer, 1);
}

// The same over a raw socket.
void sendBlockOverSocket(int fd, const std::vector<char>& block) {
    for (int at = 0; at < kBlock; at += kChunk) {
        int sent = 0;
        while (sent < kChunk) {
            ssize_t n = send(fd, block.data() + at + sent, static_cast<size_t>(kChunk - sent),
                             MSG_NOSIGNAL);
            if (n < 0)
                return;
            sent += static_cast<int>(n);
        }
    }
    char answer;
    recv(fd, &answer, 1, MSG_WAITALL);
}

// A child that reads each block from `fd` and answers one byte.
pid_t startSocketChild(int fd, int parentEnd) {
    pid_t child = fork();
    if (child != 0)
        return child;
    close(parentEnd);
    std::vector<char> block(kBlock);
    for (;;) {
        int got = 0;
        while (got < kBlock) {
            ssize_t n = recv(fd, block.data() + got, static_cast<size_t>(kBlock - got), 0);
            if (n <= 0)
                _exit(0);
            got += static_cast<int>(n);
        }
        char one = 1;
        send(fd, &one, 1, MSG_NOSIGNAL);
    }
}

// Both exchanges in turn; the time shown is the named pipe's, "ratio" is its
// time over the socketpair's (1.0: as fast as the plain copy).
void BM_NamedPipeVersusSocketpair(benchmark::State& state) {
    std::string text = "bench-" + std::to_string(getpid());
    peru::String name = peru::String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
    peru::P<peru::IPipeServer> server = peru::getPipeManager()->createPipeServer(name);
    peru::P<CForkingListener> listener = peru::newObject<CForkingListener>(name);
    peru::P<peru::IPipeClient> client = server->acceptClient(listener.get());
    int fds[2];
    if (!client || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        state.SkipWithError("no peer");
        return;
    }
    pid_t socketChild = startSocketChild(fds[1], fds[0]);
    close(fds[1]);

    std::vector<char> block(kBlock, 'x');
    using Clock = std::chrono::steady_clock;
    Clock::duration pipeTime{}, socketTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        sendBlockOverPipe(*client, block);
        Clock::time_point middle = Clock::now();
        sendBlockOverSocket(fds[0], block);
        Clock::time_point end = Clock::now();
        pipeTime += middle - start;
        socketTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    client->close();
    server->stop();
    close(fds[0]);
    waitpid(listener->m_child, nullptr, 0);
    waitpid(socketChild, nullptr, 0);

    double megabytes = static_cast<double>(state.iterations()) * kBlock / 1e6;
    double pipeSeconds = std::chrono::duration<double>(pipeTime).count();
    double socketSeconds = std::chrono::duration<double>(socketTime).count();
    state.counters["pipe_MBps"] = megabytes / pipeSeconds;
    state.counters["socketpair_MBps"] = megabytes / socketSeconds;
    state.counters["ratio"] = pipeSeconds / socketSeconds;
}
BENCHMARK(BM_NamedPipeVersusSocketpair)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
