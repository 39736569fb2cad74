// A 1 GiB sparse file PUT over TLS to the loopback peer of the tests through
// the client (its body streamed from the disk), and uploaded through the
// video portal (signed in at the tests' oauthlib peer through the scripted
// browser, then the JSON opening request and one PUT), each against
// `curl --http1.1 -T` to the same address in the same run. Counters: our
// MB/s, curl's MB/s, their ratio "vs_curl" (goal >= 0.9) and the peak
// resident memory growth of our upload in MiB (goal < 16).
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
#include "web/scripted_browser.h"
#include "web/web_peers.h"
#include "web/youtube.h"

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

/// The sparse file of a run, read once so that every reader finds it in
/// the page cache; empty when it could not be made.
std::string makeSparseFile(const lumi_test::CWebPeers& peers) {
    const std::string file = peers.path("upload.bin");
    if (std::system(("truncate -s 1G " + file).c_str()) != 0 ||
        std::system(("cat " + file + " > /dev/null").c_str()) != 0)
        return std::string();
    return file;
}

/// Runs `upload` against `curl -T file url` each round and reports both.
template <class F>
void compareWithCurl(benchmark::State& state, const lumi_test::CWebPeers& peers,
                     const std::string& file, const std::string& url, F&& upload) {
    const std::string curl = "curl -s --http1.1 -o /dev/null --cacert " + peers.caFile() +
                             " -T " + file + " " + url;
    double ours = 0, peer = 0;
    long growthKiB = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak
        const long before = statusKiB("VmRSS");
        auto start = std::chrono::steady_clock::now();
        upload();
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

void BM_PutOneGiB(benchmark::State& state) {
    lumi_test::CWebPeers peers;
    const std::string file = peers.isReady() ? makeSparseFile(peers) : std::string();
    if (file.empty()) {
        state.SkipWithError("the loopback peers or the file could not be made");
        return;
    }
    const std::string url = peers.tls->url("/sink");
    peru::P<curlpp::http::CHTTPClient> client = peru::newObject<curlpp::http::CHTTPClient>();
    client->setCertificateAuthorityFile(peru::win32::fromUTF8Bytes(peers.caFile()));
    compareWithCurl(state, peers, file, url, [&] {
        peru::P<peru::IInStream> body = peru::newObject<peru::win32::CDiskInStream>(
            peru::win32::toFileURI(file, false).get(), 1);
        peru::P<curlpp::http::CHTTPRawPutRequest> request =
            peru::newObject<curlpp::http::CHTTPRawPutRequest>(
                peru::makeURI(peru::win32::fromUTF8Bytes(url)).get(), body,
                peru::String(u"application/octet-stream"));
        client->perform(request.get(),
                        peru::newObject<curlpp::http::CHTTPResponse>(nullptr).get());
    });
}

BENCHMARK(BM_PutOneGiB)->Iterations(2)->Unit(benchmark::kSecond);

void BM_PortalUploadOneGiB(benchmark::State& state) {
    lumi_test::CWebPeers peers;
    lumi_test::CWebPeer oauth(peers.folder.path(), "oauth",
                              std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
    const std::string file = peers.isReady() && oauth.waitUntilListening()
                                 ? makeSparseFile(peers)
                                 : std::string();
    if (file.empty() || std::system(("curl -s --http1.1 -o /dev/null --cacert " + peers.caFile() + " " +
                                     peers.tls->url("/portal/mode/sink"))
                                        .c_str()) != 0) {
        state.SkipWithError("the loopback peers or the file could not be made");
        return;
    }
    using peru::win32::fromUTF8Bytes;
    portal::youtube::SYoutubeSettings settings;
    settings.accountsServer = fromUTF8Bytes(oauth.url("/"));
    settings.authorizationEndpoint = fromUTF8Bytes(oauth.url("/auth"));
    settings.redirectPage = fromUTF8Bytes(oauth.url("/callback"));
    settings.uploadEndpoint = fromUTF8Bytes(peers.tls->url("/portal/open"));
    settings.certificateAuthorityFile = fromUTF8Bytes(peers.caFile());
    settings.oauthHooks.makeBrowser = [](void*) {
        return peru::P<siec2::IWebBrowser>(peru::newObject<lumi_test::CScriptedBrowser>().get());
    };
    peru::P<portal::youtube::CYoutube> youtube =
        peru::newObject<portal::youtube::CYoutube>(settings);
    youtube->setProperty(portal::kPropertyClientId, peru::String(u"lumi-client"));
    youtube->setProperty(portal::kPropertyClientSecret, peru::String(u"secret"));
    if (!youtube->authorize(nullptr)) {
        state.SkipWithError("the sign-in failed");
        return;
    }
    peru::P<peru::IURI> uri = peru::win32::toFileURI(file, false);
    compareWithCurl(state, peers, file, peers.tls->url("/portal/sink"), [&] {
        youtube->upload(uri.get(), peru::String(u"bench"), peru::String(), nullptr);
    });
}

BENCHMARK(BM_PortalUploadOneGiB)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
