// A 1 GiB sparse file PUT over TLS to the loopback peer of the tests through
// the client (its body streamed from the disk), and through
// `curl --http1.1 -T` in the same run. Counters: our MB/s, curl's MB/s,
// their ratio "vs_curl" (goal >= 0.9) and the peak resident memory growth
// of our upload in MiB (goal < 16).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "peru/uri.h"
#include "peru/win32/disk_in_stream.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "web/http_client.h"
#include "web/http_raw_body_request.h"
#include "web/http_response.h"
#include "web/web_peers.h"

namespace {

constexpr double kFileBytes = 1024.0 * 1024 * 1024;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name + ":", 0) == 0)
            return std::atol(line.c_str() + name.size() + 1);
    }
    return 0;
}

void BM_PutOneGiB(benchmark::State& state) {
    lumi_test::CWebPeers peers;
    if (!peers.isReady()) {
        state.SkipWithError("the loopback peers did not start");
        return;
    }
    const std::string file = peers.path("upload.bin");
    if (std::system(("truncate -s 1G " + file).c_str()) != 0) {
        state.SkipWithError("truncate failed");
        return;
    }
    // Both read the file from the page cache, not through the first reader.
    if (std::system(("cat " + file + " > /dev/null").c_str()) != 0) {
        state.SkipWithError("the file could not be read");
        return;
    }
    const std::string url = peers.tls->url("/sink");
    const std::string curl = "curl -s --http1.1 -o /dev/null --cacert " + peers.caFile() +
                             " -T " + file + " " + url;
    peru::P<curlpp::http::CHTTPClient> client = peru::newObject<curlpp::http::CHTTPClient>();
    client->setCertificateAuthorityFile(peru::win32::fromUTF8Bytes(peers.caFile()));
    double ours = 0, peer = 0;
    long growthKiB = 0;
    for (auto _ : state) {
        peru::P<peru::IInStream> body = peru::newObject<peru::win32::CDiskInStream>(
            peru::win32::toFileURI(file, false).get(), 1);
        peru::P<curlpp::http::CHTTPRawPutRequest> request =
            peru::newObject<curlpp::http::CHTTPRawPutRequest>(
                peru::makeURI(peru::win32::fromUTF8Bytes(url)).get(), body,
                peru::String(u"application/octet-stream"));
        std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak
        const long before = statusKiB("VmRSS");
        auto start = std::chrono::steady_clock::now();
        client->perform(request.get(),
                        peru::newObject<curlpp::http::CHTTPResponse>(nullptr).get());
        ours += secondsSince(start);
        growthKiB = std::max(growthKiB, statusKiB("VmHWM") - before);
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        if (std::system(curl.c_str()) != 0)
            state.SkipWithError("curl failed");
        peer += secondsSince(start);
        state.ResumeTiming();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["ours_MBps"] = kFileBytes * rounds / ours / 1e6;
    state.counters["curl_MBps"] = kFileBytes * rounds / peer / 1e6;
    state.counters["vs_curl"] = peer / ours;
    state.counters["rss_growth_MiB"] = static_cast<double>(growthKiB) / 1024.0;
}

BENCHMARK(BM_PutOneGiB)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
