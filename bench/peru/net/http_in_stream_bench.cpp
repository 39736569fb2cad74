// Reading a 100 MB body from a loopback server through the HTTP input stream,
// against curl reading the same body in the same run (identity and chunked
// bodies); and the proxy bypass wildcard match against its recursive form.
// Counters: our MB/s, curl's MB/s and their ratio (goal >= 0.8).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "peru/net/http_in_stream.h"
#include "peru/net/win32/net_creators.h"
#include "peru/net/win32/proxy_manager.h"
#include "peru/uri.h"

namespace {

// A thread in this process plays the web server while the benchmark's own thread reads from it,
// first through the stream and then by running curl, so both readers meet the same server in the
// same run. runAgainstCurl ties this together: it prepares the environment, starts the server,
// times the two readers in turn and turns the summed times into counters. The wildcard benchmarks
// use no network and time plain function calls.
constexpr size_t kBodyBytes = 100u * 1000u * 1000u;
constexpr size_t kChunkBytes = 65536;

/// Serves every connection with the same 100 MB body until destroyed.
class CBodyServer {
public:
    explicit CBodyServer(bool chunked) : m_chunked(chunked), m_block(kChunkBytes, 'x') {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, so the kernel picks a free one; getsockname then
        // reads it back for getURL.
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        // The thread starts last because it uses m_listener at once. It serves one connection at a
        // time, so a further client waits in the listen queue.
        m_thread = std::thread([this] {
            for (;;) {
                const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    return;
                serve(client);
                close(client);
            }
        });
    }
    ~CBodyServer() {
        // The shutdown makes a blocked accept4 fail, which ends the thread's loop. The descriptor
        // is closed only after the join, so that its number cannot be reused while the thread may
        // still pass it to accept4.
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    std::string getURL() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/body"; }

private:
    static bool sendAll(int socket, const char* data, size_t size) {
        while (size > 0) {
            // A send may take only part of the data, so the loop moves on by what was taken. With
            // MSG_NOSIGNAL a client that has gone gives an error return; otherwise SIGPIPE would
            // end the whole benchmark.
            const ssize_t count = send(socket, data, size, MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            data += count;
            size -= size_t(count);
        }
        return true;
    }
    void serve(int client) {
        std::string request;
        char buffer[4096];
        // The blank line that ends the request head may be split between two recv calls, so the
        // search covers all that has arrived so far.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            request.append(buffer, size_t(count));
        }
        const std::string head =
            m_chunked
                ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                : "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBodyBytes) + "\r\n\r\n";
        if (!sendAll(client, head.data(), head.size()))
            return;
        for (size_t sent = 0; sent < kBodyBytes;) {
            // 100,000,000 bytes make 1525 pieces of 65,536 bytes and a last one of 57,600.
            const size_t piece = std::min(kChunkBytes, kBodyBytes - sent);
            if (m_chunked) {
                char size[16];
                // The chunk size goes out in hexadecimal: "10000" for a full piece, "e100" for the
                // last.
                const int length = std::snprintf(size, sizeof size, "%zx\r\n", piece);
                if (!sendAll(client, size, size_t(length)))
                    return;
            }
            if (!sendAll(client, m_block.data(), piece))
                return;
            if (m_chunked && !sendAll(client, "\r\n", 2))
                return;
            sent += piece;
        }
        // A chunk of size 0 ends the body; without it the client could not tell a complete body
        // from a broken connection.
        if (m_chunked)
            sendAll(client, "0\r\n\r\n", 5);
    }

    bool m_chunked;
    std::string m_block;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Reads the whole body through the stream; answers the bytes read.
size_t readThroughStream(const std::string& url) {
    peru::P<peru::net::CHTTPInStream> in =
        peru::newObject<peru::net::CHTTPInStream>(peru::CURI(peru::String(url.c_str())));
    std::vector<char> buffer(kChunkBytes);
    size_t total = 0;
    for (;;) {
        const int32_t count = in->read(buffer.data(), int32_t(buffer.size()));
        total += size_t(count);
        // A read that does not fill the buffer is taken as the end, so the stream must fill it for
        // as long as enough body remains. Here the 1526th read brings 57,600 bytes and ends the
        // loop; an earlier short read would make runAgainstCurl report an error.
        if (count < int32_t(buffer.size()))
            break;
    }
    return total;
}

void runAgainstCurl(benchmark::State& state, bool chunked) {
    // Proxy settings would send either reader somewhere other than straight to the loopback
    // server. The environment is changed before the server starts its thread, as setenv and
    // unsetenv are not thread-safe, and curl inherits the result.
    unsetenv("http_proxy");
    unsetenv("all_proxy");
    unsetenv("ALL_PROXY");
    setenv("GSETTINGS_BACKEND", "memory", 1);
    peru::net::win32::registerNetCreators();
    CBodyServer server(chunked);
    const std::string curl = "curl -s -o /dev/null " + server.getURL();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (readThroughStream(server.getURL()) != kBodyBytes) {
            state.SkipWithError("the body came short");
            return;
        }
        ours += secondsSince(start);
        start = std::chrono::steady_clock::now();
        // This time includes starting a shell and curl itself, not just the transfer.
        if (std::system(curl.c_str()) != 0) {
            state.SkipWithError("curl failed");
            return;
        }
        theirs += secondsSince(start);
    }
    const double megabytes = double(kBodyBytes) * double(state.iterations()) / 1e6;
    state.counters["ours_MBps"] = megabytes / ours;
    state.counters["curl_MBps"] = megabytes / theirs;
    // Both sums cover the same bytes, so this equals our MB/s over curl's: 0.10 s against curl's
    // 0.08 s gives 0.8.
    state.counters["ratio"] = theirs / ours;
}

void BM_IdentityBodyAgainstCurl(benchmark::State& state) { runAgainstCurl(state, false); }
BENCHMARK(BM_IdentityBodyAgainstCurl)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ChunkedBodyAgainstCurl(benchmark::State& state) { runAgainstCurl(state, true); }
BENCHMARK(BM_ChunkedBodyAgainstCurl)->Iterations(3)->Unit(benchmark::kMillisecond);

/// "*a*a*a*a*a*b" against a run of "a"s (the range argument): the recursive
/// form tries every placement of the five stars, so 200 "a"s take it longer
/// than ten minutes; the ratio is measured on shorter runs.
void BM_WildcardMatchAgainstRecursive(benchmark::State& state) {
    const std::string text(size_t(state.range(0)), 'a');
    const std::string pattern = "*a*a*a*a*a*b";
    double linear = 0, recursive = 0;
    for (auto _ : state) {
        constexpr int kLinearRounds = 1000;
        auto start = std::chrono::steady_clock::now();
        // One match is too short to time well by itself, so 1000 are timed together and the sum
        // grows by the time of a single one.
        for (int i = 0; i < kLinearRounds; ++i)
            benchmark::DoNotOptimize(
                peru::net::win32::CProxyManager::matchesWildcard(text, pattern));
        linear += secondsSince(start) / kLinearRounds;
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(peru::net::win32::CProxyManager::matchesWildcardRecursively(
            text.c_str(), pattern.c_str()));
        recursive += secondsSince(start);
    }
    state.counters["linear_us"] = linear * 1e6 / double(state.iterations());
    state.counters["recursive_ms"] = recursive * 1e3 / double(state.iterations());
    state.counters["ratio"] = recursive / linear;
}
// The five "a"s of the pattern fit into a text of 40 in 658,008 ways and into one of 60 in
// 5,461,512, about eight times as many, hence the short texts and the single iteration.
BENCHMARK(BM_WildcardMatchAgainstRecursive)
    ->Arg(40)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The linear form alone on the 200 "a"s.
void BM_WildcardMatchLinear(benchmark::State& state) {
    const std::string text(200, 'a');
    for (auto _ : state)
        benchmark::DoNotOptimize(
            peru::net::win32::CProxyManager::matchesWildcard(text, "*a*a*a*a*a*b"));
}
BENCHMARK(BM_WildcardMatchLinear);

}  // namespace
