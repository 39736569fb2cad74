// Tests of the HTTP client against raw peers on 127.0.0.1; curl reads the
// same peers where it can judge the decoded body.
#include "peru/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "peru/net/http_in_stream.h"
#include "peru/net/http_peer.h"
#include "peru/net/net_name_resolver_manager.h"
#include "peru/net/proxy_environment.h"
#include "peru/net/win32/dns_name_resolver.h"
#include "peru/net/win32/net_creators.h"
#include "peru/parse_error.h"
#include "peru/stream_error.h"
#include "peru/system.h"
#include "peru/uri_error.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru::net {
namespace {

using lumi_test::CHTTPPeer;

const char kIllegalResponse[] =
    "The response received from the HTTP server does not have the expected format.";

class CHTTPClientTest : public ::testing::Test {
protected:
    void SetUp() override { win32::registerNetCreators(); }

    /// Runs a GET of `url` to the end of the head.
    P<CHTTPClient> fetchHead(const std::string& url, bool blocking = true) {
        P<CHTTPClient> client = newObject<CHTTPClient>();
        client->open(CURI(String(url.c_str())));
        if (blocking) {
            EXPECT_TRUE(client->execute(true));
        } else {
            // One step per call; the host lookup's message comes through the
            // system's work step.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!client->execute(false) && std::chrono::steady_clock::now() < limit) {
                getSystem()->doWork();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return client;
    }
    /// The whole body of a GET through the input stream.
    std::string fetchBody(const std::string& url) {
        P<CHTTPInStream> in = newObject<CHTTPInStream>(CURI(String(url.c_str())));
        std::string body;
        char buffer[700];
        while (!in->isAtEnd()) {
            const int32_t count = in->read(buffer, sizeof buffer);
            body.append(buffer, size_t(count));
            if (count == 0)
                break;
        }
        return body;
    }
    std::string errorOf(const std::string& url) {
        try {
            fetchBody(url);
            return "(no error)";
        } catch (const CException& error) {
            return utf8Of(error.getText());
        }
    }

    lumi_test::CNoProxyEnvironment m_environment;
};

TEST_F(CHTTPClientTest, SendsTheExactRequest) {
    CHTTPPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    P<CHTTPClient> client = fetchHead(peer.getURL("/path?x=1#part"));
    EXPECT_EQ(client->getOperation()->getResponse()->getStatusCode(), 200);
    const std::string port = std::to_string(peer.getPort());
    EXPECT_EQ(peer.takeRequest(),
              "GET /path?x=1 HTTP/1.1\r\nContent-Length: 0\r\nHost: 127.0.0.1:" + port +
                  "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(utf8Of(client->getResolvedAddress()->getDescription()), "127.0.0.1:" + port);
}

TEST_F(CHTTPClientTest, UriWithoutPortGoesToPort80) {
    P<CHTTPClient> client = newObject<CHTTPClient>();
    client->open(CURI(String("http://h.test/path?x=1")));
    EXPECT_EQ(utf8Of(client->getTarget()->toUTF8String()), "tcp://h.test:80");
    EXPECT_FALSE(client->getProxy());
    EXPECT_THROW(client->open(CURI(String("https://h.test/"))), CURITypeNotSupportedError);
}

TEST_F(CHTTPClientTest, ProxyWithoutPortIsAskedOn8080WithTheWholeURI) {
    m_environment.set("http_proxy", "http://127.0.0.1");
    P<CHTTPClient> client = newObject<CHTTPClient>();
    client->open(CURI(String("http://h.test/path?x=1")));
    EXPECT_EQ(utf8Of(client->getProxy()->toUTF8String()), "tcp://127.0.0.1:8080");

    CHTTPPeer proxy("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    m_environment.set("http_proxy", "127.0.0.1:" + std::to_string(proxy.getPort()));
    fetchHead("http://user:secret@h.test/path?x=1#part");
    EXPECT_EQ(proxy.takeRequest(), "GET http://h.test/path?x=1 HTTP/1.1\r\nContent-Length: "
                                   "0\r\nHost: h.test:80\r\nConnection: close\r\n\r\n");
}

TEST_F(CHTTPClientTest, ParsesStatusLinesAndHeaders) {
    CHTTPPeer bare("HTTP/1.1 200\r\nX-A: 1\r\nx-a:  2 \r\nX-B: one\r\n\ttwo\r\n\r\nbody");
    P<CHTTPClient> client = fetchHead(bare.getURL());
    CHTTPResponse* response = client->getOperation()->getResponse();
    EXPECT_EQ(response->getStatusCode(), 200);
    EXPECT_EQ(utf8Of(response->getReasonPhrase()), "");
    EXPECT_EQ(utf8Of(response->getVersion()), "HTTP/1.1");
    EXPECT_EQ(utf8Of(response->getHeader("X-A")), "1,2");
    EXPECT_EQ(utf8Of(response->getHeader("x-b")), "one\r\ntwo");
    EXPECT_TRUE(response->getHeader("Missing")->isNull());

    struct SCase {
        const char* head;
        const char* error;
    };
    const SCase cases[] = {
        {"HTTP/1.1 200x\r\n\r\n", kIllegalResponse},
        {"HTTP/1.1\r\n\r\n", kIllegalResponse},
        {"HTTP/1.1 OK\r\n\r\n", "Error parsing integer."},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CHTTPResponse> parsed = newObject<CHTTPResponse>();
        try {
            parsed->parseHeadForTesting(cases[i].head);
            ADD_FAILURE() << "case " << i;
        } catch (const CParseError& error) {
            EXPECT_EQ(utf8Of(error.getText()), cases[i].error) << "case " << i;
        }
    }
}

TEST_F(CHTTPClientTest, HeadSplitOverReadsIsAssembled) {
    CHTTPPeer peer("HTTP/1.1 200 OK\r\nCont\x01"
                   "ent-Length: 3\r\n\r\x01\nabc");
    EXPECT_EQ(fetchBody(peer.getURL()), "abc");
}

TEST_F(CHTTPClientTest, ChunkedBodiesAsCurlDecodesThem) {
    const std::string response = "HTTP/1.1 200 OK\r\nTrAnSfEr-EnCoDiNg: ChUnKeD\r\n\r\n"
                                 "5;a=b\r\nhello\r\n\x01"
                                 "1A\r\n abcdefghijklmnopqrstuvwxy\r\n0\r\n\r\n";
    CHTTPPeer peer(response, 2);
    const std::string ours = fetchBody(peer.getURL());
    EXPECT_EQ(ours, "hello abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(lumi_test::runTool("curl -s " + peer.getURL()).output, ours);
}

TEST_F(CHTTPClientTest, IdentityBodyAsCurlReadsIt) {
    std::string body;
    for (int i = 0; i < 5000; ++i)
        body += char('a' + i % 26);
    CHTTPPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + body, 2);
    EXPECT_EQ(fetchBody(peer.getURL()), body);
    EXPECT_EQ(lumi_test::runTool("curl -s " + peer.getURL()).output, body);
}

TEST_F(CHTTPClientTest, MalformedOrCutBodiesRaise) {
    struct SCase {
        const char* response;
        const char* error;
    };
    const SCase cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFF\r\nx", kIllegalResponse},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n0\r\n\r\n",
         kIllegalResponse},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc",
         "Unexpected end of data stream."},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", "Unexpected end of data stream."},
        {"HTTP/1.1 200 OK\r\nContent-", "Unexpected end of data stream."},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CHTTPPeer peer(cases[i].response);
        EXPECT_EQ(errorOf(peer.getURL()), cases[i].error) << "case " << i;
    }
}

TEST_F(CHTTPClientTest, HugeHeadIsRefused) {
    CHTTPPeer peer("HTTP/1.1 200 OK\r\nX-Big: " + std::string(65 * 1024, 'b') + "\r\n\r\nbody");
    EXPECT_EQ(errorOf(peer.getURL()), kIllegalResponse);
}

TEST_F(CHTTPClientTest, FollowsOnlyRedirectsToHTTP) {
    CHTTPPeer target("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\ntarget");
    CHTTPPeer temporary("HTTP/1.1 307 Temporary\r\nLocation: " + target.getURL("/t") +
                        "\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(fetchBody(temporary.getURL()), "target");
    EXPECT_EQ(target.takeRequest().substr(0, 21), "GET /t HTTP/1.1\r\nCont");

    CHTTPPeer relative("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 2\r\n\r\nno");
    EXPECT_EQ(fetchHead(relative.getURL())->getOperation()->getResponse()->getStatusCode(), 302);
    CHTTPPeer secure(
        "HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1/\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(fetchHead(secure.getURL())->getOperation()->getResponse()->getStatusCode(), 302);
}

TEST_F(CHTTPClientTest, RedirectLoopStopsAfterTen) {
    // The peer sends every request back to itself; its address is known once
    // it listens, before the first request comes.
    auto self = std::make_shared<std::string>();
    lumi_test::CLoopbackPeer looping(
        [self](int socket) {
            lumi_test::CLoopbackPeer::readUntil(socket, "\r\n\r\n");
            lumi_test::CLoopbackPeer::sendAll(socket, "HTTP/1.1 301 Moved\r\nLocation: " + *self +
                                                          "\r\nContent-Length: 0\r\n\r\n");
        },
        11);
    *self = "http://127.0.0.1:" + std::to_string(looping.getPort()) + "/";
    EXPECT_EQ(errorOf(*self), "Too many redirects");
}

TEST_F(CHTTPClientTest, NonBlockingRunGivesTheBlockingResult) {
    CHTTPPeer peer("HTTP/1.1 203 Fine\r\n\x01"
                   "Content-Length: 2\r\n\r\nok",
                   2);
    P<CHTTPClient> blocking = fetchHead(peer.getURL(), true);
    P<CHTTPClient> stepped = fetchHead(peer.getURL(), false);
    for (CHTTPClient* client : {blocking.get(), stepped.get()}) {
        CHTTPResponse* response = client->getOperation()->getResponse();
        EXPECT_EQ(response->getStatusCode(), 203);
        EXPECT_EQ(utf8Of(response->getReasonPhrase()), "Fine");
        char body[8];
        EXPECT_EQ(response->readBody(body, 8, true), 2);
        EXPECT_TRUE(response->isComplete());
    }
}

win32::os::SHostLookupResult notFound(const std::string&) {
    return win32::os::SHostLookupResult{11001, 0};
}

TEST_F(CHTTPClientTest, UnresolvedNameNamesTheAddress) {
    // A "dns" resolver registered last is asked first.
    P<win32::CDNSNameResolver> resolver = newObject<win32::CDNSNameResolver>(&notFound);
    getNetNameResolverManager()->addResolver(resolver);
    try {
        P<CHTTPClient> client = newObject<CHTTPClient>();
        client->open(CURI(String("http://missing.test/")));
        client->execute(true);
        ADD_FAILURE();
    } catch (const CURIError& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "The adress tcp://missing.test:80 could'nt be resolved.");
    }
    getNetNameResolverManager()->removeResolver(resolver);
}

}  // namespace
}  // namespace peru::net
