// getWidth round trips between two processes over the pipe layer (the
// serving program peru_remote_peer answering on its main thread) against a
// bare socket ping-pong of the same bytes (a 35-byte call, an 18-byte
// reply) between two processes, in the same run. Counters: round trips per
// second of each and the ratio bare / remote calls (the goal is under 3).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "peru/pipe_manager.h"
#include "peru/remote_stream_client.h"

extern char** environ;

namespace {

using namespace peru;
using Clock = std::chrono::steady_clock;

std::string programFolder() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/'));
}

class CPeerStarter : public CObject, public virtual IPipeServer::IPipeCreatedListener {
public:
    explicit CPeerStarter(std::string name) : m_name(std::move(name)) {}
    bool onPipeCreated() override {
        std::string program = programFolder() + "/peru_remote_peer";
        char serve[] = "serve";
        char* argv[] = {program.data(), m_name.data(), serve, nullptr};
        return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
    }
    pid_t pid = -1;

private:
    std::string m_name;
};

class CGetWidth : public CRemoteFunction {
public:
    CGetWidth() : CRemoteFunction("getWidth") {
        addResult(newObject<CRemoteVarInteger>("Result", 0));
    }
    void execute() override {}
};

void readAll(int fd, char* buffer, size_t n) {
    for (size_t done = 0; done < n;) {
        const ssize_t got = read(fd, buffer + done, n - done);
        if (got <= 0)
            _exit(1);
        done += static_cast<size_t>(got);
    }
}

// Round trips per second of the bare ping-pong over a socket pair.
double bareRoundTrips(int count) {
    int fds[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    const pid_t child = fork();
    char buffer[64];
    if (child == 0) {
        close(fds[0]);
        for (int i = 0; i < count; ++i) {
            readAll(fds[1], buffer, 35);
            if (write(fds[1], buffer, 18) != 18)
                _exit(1);
        }
        _exit(0);
    }
    close(fds[1]);
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (write(fds[0], buffer, 35) != 35)
            break;
        readAll(fds[0], buffer, 18);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return count / seconds;
}

void BM_GetWidthRoundTripsAgainstBareSocket(benchmark::State& state) {
    const std::string name = "bench-" + std::to_string(getpid());
    P<IPipeServer> server = getPipeManager()->createPipeServer(String(name.c_str()));
    auto starter = newObject<CPeerStarter>(name);
    P<IPipeClient> pipe = server->acceptClient(starter.get());
    if (!pipe) {
        state.SkipWithError("the serving program did not connect");
        return;
    }
    auto client = newObject<CRemoteStreamClient>(pipe->getInStream(), pipe->getOutStream());
    P<CGetWidth> getWidth = newObject<CGetWidth>();
    constexpr int kCalls = 2000;
    double remote = 0;
    double bare = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kCalls; ++i)
            benchmark::DoNotOptimize(client->callInteger(getWidth.get()));
        remote = kCalls / std::chrono::duration<double>(Clock::now() - start).count();
        bare = bareRoundTrips(kCalls);
    }
    client->quit();
    waitpid(starter->pid, nullptr, 0);
    state.counters["remote_per_s"] = remote;
    state.counters["bare_per_s"] = bare;
    state.counters["ratio"] = bare / remote;
}
BENCHMARK(BM_GetWidthRoundTripsAgainstBareSocket)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
