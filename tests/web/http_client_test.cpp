// The client against loopback peers it does not share code with: python3
// servers over TLS (a test CA made by openssl) and plain HTTP, nghttpd as an
// HTTP/2-only server and curl as the reference client. Covers headers and
// their order, redirects and their limits, interim and odd status lines,
// refused input before any connection, certificates, progress stops and
// the HTTP/1.1 choice.
#include "web/http_client.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/memory_io_stream.h"
#include "peru/object_error.h"
#include "peru/parser_base_exception.h"
#include "peru/uri.h"
#include "peru/win32/disk_in_stream.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/child_process.h"
#include "web/curl_exception.h"
#include "web/http_exception.h"
#include "web/http_response.h"
#include "web/json_response.h"
#include "web/http_raw_body_request.h"
#include "web/test_requests.h"
#include "web/web_peers.h"

namespace curlpp::http {
namespace {

using lumi_test::CTestRequest;
using peru::P;
using peru::String;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

std::string textOf(const peru::IURI* uri) { return toUTF8Bytes(uri->getDescription()); }

/// Writes down what the client tells, one line per call; answers the
/// progress with `goOn`.
class CRecordingListener : public peru::CObject, public virtual IHTTPListener {
public:
    // Agrees to each redirect, so where a redirect is refused in these tests, the client refused
    // it.
    bool onRedirect(peru::IURI* uri) override {
        calls.push_back("redirect " + textOf(uri));
        return true;
    }
    void onLocationChanged(peru::IURI* uri) override { calls.push_back("location " + textOf(uri)); }
    // Kept apart from `calls`, because the number of progress reports depends on timing while
    // `calls` is compared as a whole. The fourth argument is not recorded.
    bool onProgress(int32_t direction, int64_t total, int64_t done, int64_t) override {
        progress.push_back({direction, total, done});
        return goOn;
    }
    struct SProgress {
        int32_t direction;
        int64_t total, done;
    };
    // Grows over all requests of a test; one that checks several requests clears it in between.
    std::vector<std::string> calls;
    std::vector<SProgress> progress;
    bool goOn = true;
};

// Writing leaves the position at the end, so without seek(0) the client would read nothing. An
// empty body skips the write.
P<peru::IInStream> memoryBody(const std::string& bytes) {
    P<peru::CMemoryIOStream> body = peru::newObject<peru::CMemoryIOStream>();
    if (!bytes.empty())
        body->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    body->seek(0);
    return body;
}

/// A body that does not know its length.
class CUnsizedStream : public peru::CMemoryIOStream {
public:
    // -1 stands for an unknown length, whatever the memory stream really holds.
    int64_t getLength() override { return -1; }
};

// Peers are started once and shared by all tests of the suite, while client and listener are new
// for each test. What a test leaves behind in a peer is its log, which SetUp() clears.
class CHTTPClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_peers = new lumi_test::CWebPeers(); }
    static void TearDownTestSuite() {
        delete s_peers;
        s_peers = nullptr;
    }
    void SetUp() override {
        // The skip returns from SetUp() at once, leaving `client` null; that is why TearDown()
        // checks it.
        if (!s_peers->isReady())
            GTEST_SKIP() << "the loopback peers did not start (python3, openssl)";
        client = peru::newObject<CHTTPClient>();
        // The peers' certificates come from the test CA, which the system does not know. Without
        // this line the requests to the TLS peer would fail verification.
        client->setCertificateAuthorityFile(fromUTF8Bytes(s_peers->caFile()));
        listener = peru::newObject<CRecordingListener>();
        client->addListener(listener.get());
        // Logs survive from test to test, and many checks compare them whole or expect them empty.
        for (auto* peer : {s_peers->tls.get(), s_peers->plain.get()})
            peer->clearLog();
    }
    void TearDown() override {
        if (client)
            client->removeListener(listener.get());
    }
    const lumi_test::CWebPeer& tls() const { return *s_peers->tls; }
    const lumi_test::CWebPeer& plain() const { return *s_peers->plain; }

    /// Performs and answers the error's code, or 0 when none was raised.
    int32_t failureCode(IHTTPRequest* request) {
        // Catches libcurl errors alone. Exceptions of other types, such as a parser or argument
        // error, pass through and fail the calling test.
        try {
            client->execute(request);
        } catch (const CURLException& error) {
            return error.getCode();
        }
        return 0;
    }

    static lumi_test::CWebPeers* s_peers;
    P<CHTTPClient> client;
    P<CRecordingListener> listener;
};

lumi_test::CWebPeers* CHTTPClientTest::s_peers = nullptr;

TEST_F(CHTTPClientTest, GetAnswersTheBodyAndSendsTheHeadersInTheirOrder) {
    P<CTestRequest> request = peru::newObject<CTestRequest>(tls().uri("/hello"));
    // The three names are neither in ascending nor in descending order, so a client that sorts its
    // headers would be noticed.
    request->addHeader(String(u"X-Zeta"), String(u"1"));
    request->addHeader(String(u"Authorization"), String(u"Bearer secret"));
    request->addHeader(String(u"X-Alpha"), String(u"2"));
    P<IHTTPResponse> response = client->execute(request.get());
    EXPECT_EQ(200, response->getHeader()->getStatusCode());
    EXPECT_EQ("OK", toUTF8Bytes(response->getHeader()->getReasonPhrase()));
    EXPECT_EQ("hello", toUTF8Bytes(response->getBodyText()));
    std::vector<std::string> ours;
    for (const std::string& header : tls().logged("header ")) {
        // rfind(prefix, 0) == 0 tests for a prefix. It leaves out headers that libcurl adds by
        // itself, such as Host.
        if (header.rfind("X-", 0) == 0 || header.rfind("Authorization", 0) == 0)
            ours.push_back(header);
    }
    EXPECT_EQ((std::vector<std::string>{"X-Zeta: 1", "Authorization: Bearer secret", "X-Alpha: 2"}),
              ours);
    // Our client chose HTTP/1.1 from the peer's "h2" and "http/1.1".
    EXPECT_EQ(std::vector<std::string>{"http/1.1"}, tls().logged("alpn "));
    // A request without a redirect still reports its location, once.
    EXPECT_EQ((std::vector<std::string>{"location " + tls().url("/hello")}), listener->calls);
}

TEST_F(CHTTPClientTest, RedirectsAreFollowedAndOnly302IsReported) {
    const std::string final = tls().url("/final");
    P<CTestRequest> found = peru::newObject<CTestRequest>(tls().uri("/r302"));
    P<IHTTPResponse> response = client->execute(found.get());
    EXPECT_EQ(200, response->getHeader()->getStatusCode());
    // A 302 gives three calls: the redirect, then the new location twice. The 301 and 307 below
    // give one location call and no redirect call.
    EXPECT_EQ((std::vector<std::string>{"redirect " + final, "location " + final,
                                        "location " + final}),
              listener->calls);
    // The header is the final response's alone.
    EXPECT_EQ("yes", toUTF8Bytes(response->getHeader()->getField(String(u"X-Final"))));
    // The field is absent from the final answer, and an absent field reads as empty.
    EXPECT_EQ("", toUTF8Bytes(response->getHeader()->getField(String(u"X-First"))));
    for (const char* path : {"/r301", "/r307"}) {
        SCOPED_TRACE(path);
        // Drops the calls of the previous request, since the comparison below takes the whole
        // list.
        listener->calls.clear();
        P<CTestRequest> moved = peru::newObject<CTestRequest>(tls().uri(path));
        EXPECT_EQ("final", toUTF8Bytes(client->execute(moved.get())->getBodyText()));
        EXPECT_EQ((std::vector<std::string>{"location " + final}), listener->calls);
    }
}

TEST_F(CHTTPClientTest, RedirectLimitsAndProtocolSwitchesAreRefused) {
    // The codes are libcurl's: 1 is CURLE_UNSUPPORTED_PROTOCOL and 47 is CURLE_TOO_MANY_REDIRECTS.
    const struct {
        const lumi_test::CWebPeer* peer;
        const char* path;
        int32_t code;
    } cases[] = {
        {s_peers->plain.get(), "/to-file", 1},  // unsupported protocol
        {s_peers->plain.get(), "/to-ftp", 1},
        {s_peers->tls.get(), "/to-http", 1},  // https never falls back to http
        {s_peers->tls.get(), "/loop/0", 47},  // too many redirects
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        P<CTestRequest> request = peru::newObject<CTestRequest>(c.peer->uri(c.path));
        EXPECT_EQ(c.code, failureCode(request.get()));
    }
    // The first request plus ten followed redirects make 11; the next redirect is the one refused
    // with code 47.
    EXPECT_EQ(11u, tls().logged("request GET /loop/").size());
    // The refused switch from https to http must stop before anything is sent to the plain peer.
    EXPECT_TRUE(plain().logged("request GET /hello").empty());
    // An http start may move to https.
    P<CTestRequest> up = peru::newObject<CTestRequest>(plain().uri("/hello"));
    EXPECT_EQ("hello", toUTF8Bytes(client->execute(up.get())->getBodyText()));
}

TEST_F(CHTTPClientTest, InterimAndOddStatusLines) {
    P<CTestRequest> interim = peru::newObject<CTestRequest>(tls().uri("/raw/continue"));
    P<IHTTPResponse> response = client->execute(interim.get());
    // The interim answer is swallowed: status and body are those of the final response.
    EXPECT_EQ(200, response->getHeader()->getStatusCode());
    EXPECT_EQ("ok", toUTF8Bytes(response->getBodyText()));

    P<CTestRequest> empty = peru::newObject<CTestRequest>(tls().uri("/raw/empty-reason"));
    response = client->execute(empty.get());
    EXPECT_EQ(200, response->getHeader()->getStatusCode());
    EXPECT_EQ("", toUTF8Bytes(response->getHeader()->getReasonPhrase()));

    // libcurl passes both lines on; the header parser refuses them.
    for (const char* path : {"/raw/joined-reason", "/raw/http2"}) {
        SCOPED_TRACE(path);
        P<CTestRequest> odd = peru::newObject<CTestRequest>(tls().uri(path));
        // The parser's own exception is expected, not a CURLException: an error raised while
        // libcurl hands over a header line has to reach the caller unchanged.
        EXPECT_THROW(client->execute(odd.get()), peru::CParserBaseException);
    }
    // The client starts clean after a call-back's error.
    EXPECT_EQ("hello", toUTF8Bytes(client->execute(peru::newObject<CTestRequest>(tls().uri("/hello")).get())->getBodyText()));
}

TEST_F(CHTTPClientTest, FieldLinesKeepValuesAsSentAndMatchNamesIgnoringCase) {
    P<CTestRequest> request = peru::newObject<CTestRequest>(tls().uri("/raw/fields"));
    P<IHTTPHeader> header = client->execute(request.get())->getHeader();
    // An empty value and a missing field both read as "", so this line shows just that the empty
    // value does no harm. The empty name below must not match a field either.
    EXPECT_EQ("", toUTF8Bytes(header->getField(String(u"X-Empty"))));
    EXPECT_EQ("", toUTF8Bytes(header->getField(String(u""))));
    // The blank after the value is kept, although HTTP treats it as padding.
    EXPECT_EQ("value ", toUTF8Bytes(header->getField(String(u"X-Spaced"))));
    EXPECT_EQ("/lower", toUTF8Bytes(header->getField(String(u"Location"))));
}

TEST_F(CHTTPClientTest, RefusedRequestsNeverConnect) {
    // One request cannot carry both url-encoded data and form parts. Code 34 is libcurl's
    // CURLE_HTTP_POST_ERROR, here raised without a connection.
    P<CTestRequest> mixed = peru::newObject<CTestRequest>(tls().uri("/record"), 1);
    mixed->postData.emplace_back(String(u"a"), String(u"1"));
    mixed->formData.emplace_back(String(u"b"), String(u"2"));
    EXPECT_EQ(34, failureCode(mixed.get()));

    P<CTestRequest> injected = peru::newObject<CTestRequest>(tls().uri("/record"));
    // CR LF ends a header line, so this value would add a second header, "X: y".
    injected->addHeader(String(u"X-Note"), fromUTF8Bytes("a\r\nX: y"));
    try {
        client->execute(injected.get());
        ADD_FAILURE() << "a header line was smuggled in";
    } catch (const peru::CInvalidArgError& error) {
        // The message may describe the refused header but must not repeat the text after the line
        // break.
        EXPECT_EQ(std::string::npos, toUTF8Bytes(error.getText()).find("X: y"));
    }
    // The setter itself refuses the line break, before a request exists.
    EXPECT_THROW(client->setUserAgent(fromUTF8Bytes("agent\n")), peru::CInvalidArgError);
    // This upload announces its length in advance, so a body that answers -1 cannot be sent.
    P<CHTTPRawPutRequest> unsized = peru::newObject<CHTTPRawPutRequest>(
        tls().uri("/record").get(), peru::newObject<CUnsizedStream>(), String(u"text/plain"));
    EXPECT_THROW(client->execute(unsized.get()), peru::CInvalidArgError);
    // Checked once at the end for all the refusals above: not one of them may have opened a
    // connection.
    EXPECT_TRUE(tls().logged("connection").empty());
}

TEST_F(CHTTPClientTest, EachRequestSendsOnlyItsOwnHeadersAndMethodsDefaultToGet) {
    // Fails on purpose first: headers left over from an aborted request would turn up in the
    // requests that follow.
    P<CTestRequest> failing = peru::newObject<CTestRequest>(tls().uri("/raw/http2"));
    failing->addHeader(String(u"X-First"), String(u"1"));
    // A header added to the client counts for the next request alone. The failing one uses it up,
    // so X-Extra must not appear below.
    client->addHeader(String(u"X-Extra"), String(u"1"));
    EXPECT_THROW(client->execute(failing.get()), peru::CException);
    // Neither number stands for a method of its own in this client; both requests must arrive as
    // GET.
    for (int32_t method : {0, 3}) {
        tls().clearLog();
        P<CTestRequest> second = peru::newObject<CTestRequest>(tls().uri("/record"), method);
        second->addHeader(String(u"X-Second"), String(u"2"));
        client->execute(second.get());
        std::vector<std::string> ours;
        // logged() cuts off the prefix it searched for, so "X-Second: 2" comes back as "Second:
        // 2".
        for (const std::string& header : tls().logged("header X-"))
            ours.push_back(header);
        EXPECT_EQ(std::vector<std::string>{"Second: 2"}, ours);
        EXPECT_EQ(std::vector<std::string>{"GET /record"}, tls().logged("request "));
    }
}

TEST_F(CHTTPClientTest, PostDataIsEscaped) {
    P<CTestRequest> request = peru::newObject<CTestRequest>(tls().uri("/record"), 1);
    // Sent unescaped, "v=a=b&c" would be split at the '&' into two fields. The peer logs the
    // decoded fields, so the original text must reappear.
    request->postData.emplace_back(String(u"v"), String(u"a=b&c"));
    request->postData.emplace_back(fromUTF8Bytes("n\xC3\xA4me"), String(u"x y"));
    client->execute(request.get());
    EXPECT_EQ((std::vector<std::string>{"v=a=b&c", "n\xC3\xA4me=x y"}), tls().logged("field "));
}

TEST_F(CHTTPClientTest, CertificatesOfForeignCAsOrOtherHostsFail) {
    // These two peers are started on demand, as no other test here needs them.
    ASSERT_TRUE(s_peers->startCertificatePeers());
    for (const auto* peer : {s_peers->foreign.get(), s_peers->otherHost.get()}) {
        P<CTestRequest> request = peru::newObject<CTestRequest>(peer->uri("/hello"));
        // Code 60 is libcurl's CURLE_PEER_FAILED_VERIFICATION. An unknown issuer and a wrong host
        // name both end in it.
        EXPECT_EQ(60, failureCode(request.get())) << peer->url("/hello");
    }
    // The test CA knows "localhost" as well.
    P<CTestRequest> named = peru::newObject<CTestRequest>(
        peru::makeURI(fromUTF8Bytes(tls().url("/hello", "localhost"))));
    EXPECT_EQ("hello", toUTF8Bytes(client->execute(named.get())->getBodyText()));
}

TEST_F(CHTTPClientTest, PostSendsItsHeadersBeforeTypeAndLength) {
    P<CHTTPRawPostRequest> request = peru::newObject<CHTTPRawPostRequest>(
        tls().uri("/record").get(), memoryBody("{\"title\":\"x\"}"), String(u"application/json"));
    request->addHeader(String(u"X-B"), String(u"2"));
    request->addHeader(String(u"X-A"), String(u"1"));
    // perform() returns the status and fills the response it is given, whereas execute() creates
    // one.
    EXPECT_EQ(200, client->perform(request.get(), peru::newObject<CHTTPResponse>(nullptr).get()));
    std::vector<std::string> headers = tls().logged("header ");
    // A missing line gets the index headers.size(). The comparisons form a rising chain whose last
    // index must be below that size, so they prove presence as well as order.
    auto at = [&](const std::string& line) {
        return std::find(headers.begin(), headers.end(), line) - headers.begin();
    };
    EXPECT_LT(at("X-B: 2"), at("X-A: 1"));
    EXPECT_LT(at("X-A: 1"), at("Content-Type: application/json"));
    // The body {"title":"x"} is 13 bytes long.
    EXPECT_LT(at("Content-Type: application/json"), at("Content-Length: 13"));
    EXPECT_LT(at("Content-Length: 13"), static_cast<long>(headers.size()));
    EXPECT_EQ(std::vector<std::string>{"POST /record"}, tls().logged("request "));
}

TEST_F(CHTTPClientTest, PutStreamsAFileWhole) {
    const std::string file = s_peers->path("sparse.bin");
    // truncate makes a file of 100 MiB that takes almost no disk space, and the appended "end"
    // shows whether the last bytes arrive. The total is 104857600 + 3 = 104857603 bytes.
    ASSERT_EQ(0, std::system(("truncate -s 100M " + file + " && printf end >> " + file).c_str()));
    std::string expected;
    {
        FILE* sum = popen(("sha256sum " + file).c_str(), "r");
        // sha256sum prints 64 hex digits before the file name; the 65th byte stays zero and closes
        // the string.
        char digest[65] = {};
        ASSERT_EQ(1u, fread(digest, 64, 1, sum));
        pclose(sum);
        expected = digest;
    }
    P<peru::IInStream> body = peru::newObject<peru::win32::CDiskInStream>(
        peru::win32::toFileURI(file, false).get(), 1);
    P<CHTTPRawPutRequest> request = peru::newObject<CHTTPRawPutRequest>(
        tls().uri("/record").get(), body, String(u"video/mp4"));
    EXPECT_EQ(200, client->perform(request.get(), peru::newObject<CHTTPResponse>(nullptr).get()));
    // The peer logs hash and length of what it received, so the whole body is compared without
    // being held in memory here.
    EXPECT_EQ((std::vector<std::string>{expected + " " + std::to_string(100 * 1024 * 1024 + 3)}),
              tls().logged("sha256 "));
    ASSERT_FALSE(listener->progress.empty());
    // Direction 1 marks an upload; the last report must still be about sending.
    EXPECT_EQ(1, listener->progress.back().direction);
}

TEST_F(CHTTPClientTest, AListenerStopsAnUpload) {
    // The first progress report already asks for a stop. The body of 8 << 20 = 8388608 bytes is
    // large, so much of it is still unsent by then.
    listener->goOn = false;
    P<CHTTPRawPutRequest> request = peru::newObject<CHTTPRawPutRequest>(
        tls().uri("/record").get(), memoryBody(std::string(8 << 20, 'x')),
        String(u"application/octet-stream"));
    // Code 42 is libcurl's CURLE_ABORTED_BY_CALLBACK.
    EXPECT_EQ(42, failureCode(request.get()));
    ASSERT_FALSE(listener->progress.empty());
    EXPECT_EQ(1, listener->progress.front().direction);
    // The peer may have read a first piece, never the whole body.
    for (const std::string& line : tls().logged("sha256 "))
        EXPECT_NE(std::to_string(8 << 20), line.substr(line.find(' ') + 1));
    // Without listeners the same upload runs to its end.
    client->removeListener(listener.get());
    // Needs a new body, since the stopped upload may have read part of the first one.
    request = peru::newObject<CHTTPRawPutRequest>(tls().uri("/record").get(),
                                                  memoryBody(std::string(8 << 20, 'x')),
                                                  String(u"application/octet-stream"));
    EXPECT_EQ(0, failureCode(request.get()));
    // TearDown() removes this listener again, so it is put back here.
    client->addListener(listener.get());
}

TEST_F(CHTTPClientTest, JsonResponsesKeepObjectsAndReportBodiesThatAreNotJson) {
    P<CTestRequest> object = peru::newObject<CTestRequest>(tls().uri("/json-object"));
    P<CJsonResponse> json = peru::newObject<CJsonResponse>();
    EXPECT_EQ(200, client->perform(object.get(), json.get()));
    // Asserted, because the next line dereferences the object.
    ASSERT_TRUE(json->getJson());
    EXPECT_EQ("abc", toUTF8Bytes(json->getJson()->getString(String(u"id"), String(u""))));

    P<CTestRequest> array = peru::newObject<CTestRequest>(tls().uri("/json-array"));
    json = peru::newObject<CJsonResponse>();
    EXPECT_EQ(200, client->perform(array.get(), json.get()));
    // An array is valid JSON and raises nothing, but the response keeps objects alone, so the
    // pointer stays null.
    EXPECT_FALSE(json->getJson());

    P<CTestRequest> broken = peru::newObject<CTestRequest>(tls().uri("/not-json"));
    try {
        client->perform(broken.get(), peru::newObject<CJsonResponse>().get());
        ADD_FAILURE() << "a body that is not JSON was accepted";
    } catch (const CHTTPException& error) {
        EXPECT_EQ(500, error.getStatus());
        const std::string text = toUTF8Bytes(error.getText());
        // The part from the first line break on is the body as received; what stands before it is
        // left open.
        EXPECT_EQ("\noops, not json", text.substr(text.find('\n'))) << text;
    }

    // A long answer is quoted only in part.
    P<CTestRequest> longer = peru::newObject<CTestRequest>(tls().uri("/long-not-json"));
    try {
        client->perform(longer.get(), peru::newObject<CJsonResponse>().get());
        ADD_FAILURE() << "a body that is not JSON was accepted";
    } catch (const CHTTPException& error) {
        const std::string text = toUTF8Bytes(error.getText());
        const std::string quoted = text.substr(text.find('\n') + 1);
        // "oops" and 996 exclamation marks make 1000 characters, the most that is quoted. The dots
        // mark the cut.
        EXPECT_EQ("oops" + std::string(996, '!') + "...", quoted);
    }
}

TEST_F(CHTTPClientTest, FormsSendFieldsAndStreamedFiles) {
    P<CTestRequest> request = peru::newObject<CTestRequest>(tls().uri("/record"), 1);
    // '&' and '=' need no escaping in a multipart form and must arrive as they are.
    request->formData.emplace_back(String(u"title"), String(u"a&b=c"));
    request->formFiles.push_back({memoryBody("picture bytes"), String(u"file"),
                                  String(u"show.jpg"), peru::CMimeType(String(u"image/jpeg"))});
    EXPECT_EQ(200, client->execute(request.get())->getHeader()->getStatusCode());
    // The dash fills the place of the file name, which a plain field does not have.
    EXPECT_EQ((std::vector<std::string>{"title - text/plain a&b=c",
                                        "file show.jpg image/jpeg picture bytes"}),
              tls().logged("part "));
}

/// A body whose reading fails half way.
class CFailingStream : public peru::CMemoryIOStream {
public:
    // The first call delivers at most 1000 bytes and moves the position, so the second call
    // raises. The body must therefore be longer than 1000 bytes; the test writes 5000.
    int32_t read(void* buffer, int32_t n) override {
        if (getPosition() > 0)
            throw peru::CError(String(u"the disk went away"));
        return CMemoryIOStream::read(buffer, n < 1000 ? n : 1000);
    }
};

TEST_F(CHTTPClientTest, ACallBacksErrorComesOutAfterTheCleanUp) {
    P<CFailingStream> body = peru::newObject<CFailingStream>();
    body->write(std::string(5000, 'x').data(), 5000);
    // Needed twice over: writing left the position at 5000, and any position above 0 makes read()
    // fail before a single byte is sent.
    body->seek(0);
    P<CHTTPRawPutRequest> request = peru::newObject<CHTTPRawPutRequest>(
        tls().uri("/record").get(), body, String(u"application/octet-stream"));
    try {
        client->execute(request.get());
        ADD_FAILURE() << "the stream's error was lost";
    } catch (const peru::CError& error) {
        // The stream's own text must come through the C code of libcurl, not a general read error.
        EXPECT_EQ("the disk went away", toUTF8Bytes(error.getText()));
    }
    P<CTestRequest> next = peru::newObject<CTestRequest>(tls().uri("/hello"));
    // The same client must work again, so the aborted transfer left no state behind.
    EXPECT_EQ("hello", toUTF8Bytes(client->execute(next.get())->getBodyText()));
}

/// A free port of 127.0.0.1 for a server that takes its port as an argument.
int freeLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind(). getsockname() then reads
    // it back, and the socket is closed to let the server take the port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

TEST_F(CHTTPClientTest, AnHTTP2OnlyServerGivesACleanErrorWhileCurlReadsIt) {
    const std::string documents = s_peers->path("h2");
    ASSERT_EQ(0, std::system(("mkdir -p " + documents + " && printf page > " + documents +
                              "/page.txt").c_str()));
    const int port = freeLoopbackPort();
    // nghttpd takes port, key and certificate in this order. It reuses the files of the other
    // peers, so the test CA covers it too.
    lumi_test::CChildProcess server({"nghttpd", "--htdocs=" + documents, "--address=127.0.0.1",
                                     std::to_string(port), s_peers->path("server.key"),
                                     s_peers->path("server.pem")});
    if (!server.isStarted())
        GTEST_SKIP() << "nghttpd (nghttp2-server) is missing";
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/page.txt";
    const std::string curl = "curl -s --http2 --cacert " + s_peers->caFile() + " " + url;
    std::string page;
    // The server needs time to start listening, so curl is tried up to 100 times with 50 ms
    // between, about five seconds in all. Until then curl prints nothing and `page` stays empty.
    for (int i = 0; i < 100 && page != "page"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        FILE* out = popen(curl.c_str(), "r");
        char text[16] = {};
        // The length read is passed on, so an empty or partial answer is taken as it is.
        page.assign(text, fread(text, 1, sizeof text - 1, out));
        pclose(out);
    }
    // Shows first that server, certificate and page are in order; a failure of the client below
    // then comes from the protocol.
    ASSERT_EQ("page", page) << "curl could not read the page over HTTP/2";
    P<CTestRequest> request =
        peru::newObject<CTestRequest>(peru::makeURI(fromUTF8Bytes(url)));
    try {
        client->execute(request.get());
        ADD_FAILURE() << "the client read an HTTP/2-only server";
    } catch (const CURLException& error) {
        // No particular code is demanded. What counts is that the failure arrives as a
        // CURLException and not as a hang or a garbled response.
        EXPECT_NE(0, error.getCode()) << toUTF8Bytes(error.getText());
    }
}

}  // namespace
}  // namespace curlpp::http
