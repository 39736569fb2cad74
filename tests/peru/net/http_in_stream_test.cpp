// Tests of the HTTP input stream, and of one request through tinyproxy
// started on 127.0.0.1.
#include "peru/net/http_in_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "peru/net/http_error.h"
#include "peru/net/http_peer.h"
#include "peru/net/proxy_environment.h"
#include "peru/net/win32/net_creators.h"
#include "peru/stream_error.h"
#include "support/child_process.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru::net {
namespace {

using lumi_test::CHTTPPeer;

class CHTTPInStreamTest : public ::testing::Test {
protected:
    void SetUp() override { win32::registerNetCreators(); }
    P<CHTTPInStream> open(const std::string& url) {
        return newObject<CHTTPInStream>(CURI(String(url.c_str())));
    }
    lumi_test::CNoProxyEnvironment m_environment;
};

TEST_F(CHTTPInStreamTest, ErrorStatusRaisesOnEveryRead) {
    CHTTPPeer peer("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone");
    P<CHTTPInStream> in = open(peer.getURL("/missing"));
    char buffer[8];
    const std::string expected =
        "HTTP error 404 (127.0.0.1:" + std::to_string(peer.getPort()) + "): Not Found";
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            in->read(buffer, 8);
            ADD_FAILURE() << "attempt " << attempt;
        } catch (const CHTTPError& error) {
            EXPECT_EQ(utf8Of(error.getText()), expected);
            EXPECT_EQ(error.getStatus(), 404);
            P<CException> copy = error.clone();
            EXPECT_EQ(dynamic_cast<CHTTPError&>(*copy).getStatus(), 404);
        }
    }
}

TEST_F(CHTTPInStreamTest, HttpsIsRefusedAtConstruction) {
    EXPECT_THROW(open("https://127.0.0.1/"), CURITypeNotSupportedError);
}

TEST_F(CHTTPInStreamTest, BodyWithoutLengthEndsWithTheConnection) {
    CHTTPPeer peer("HTTP/1.1 200 OK\r\n\r\nsome\x01 bytes");
    P<CHTTPInStream> in = open(peer.getURL());
    EXPECT_EQ(in->getLength(), -1);
    char buffer[64];
    EXPECT_EQ(in->read(buffer, 64), 10);
    EXPECT_EQ(std::string(buffer, 10), "some bytes");
    EXPECT_TRUE(in->isAtEnd());
    EXPECT_EQ(in->getLength(), -1);
    EXPECT_EQ(in->getPosition(), 10);
}

TEST_F(CHTTPInStreamTest, LengthPositionSkipAndClose) {
    CHTTPPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + std::string(3000, 'z'));
    P<CHTTPInStream> in = open(peer.getURL());
    EXPECT_EQ(in->getLength(), -1);  // nothing happens before the first read
    char buffer[100];
    in->readFully(buffer, 100);
    EXPECT_EQ(in->getPosition(), 100);
    EXPECT_EQ(in->getLength(), 3000);
    EXPECT_EQ(in->skip(2000), 2000);
    EXPECT_EQ(in->getPosition(), 2100);
    EXPECT_THROW(in->skipFully(1000), CEndOfStreamError);
    EXPECT_TRUE(in->isAtEnd());
    in->close();
    EXPECT_TRUE(in->isClosed());
    EXPECT_TRUE(in->getURI());
    in->close();
    EXPECT_THROW(in->read(buffer, 1), CStreamClosedError);
    EXPECT_THROW(in->getPosition(), CStreamClosedError);
    EXPECT_THROW(in->isAtEnd(), CStreamClosedError);
    try {
        in->getLength();
        ADD_FAILURE();
    } catch (const CStreamClosedError& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "The stream has been closed (uri: '" + peer.getURL() + "').");
    }
}

TEST_F(CHTTPInStreamTest, RequestThroughTinyproxy) {
    CHTTPPeer server("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nproxied");
    lumi_test::CTempFolder folder;
    const int proxyPort = lumi_test::unusedLoopbackPort();
    const std::string log = folder.path("tinyproxy.log");
    {
        std::ofstream config(folder.path("tinyproxy.conf"));
        config << "User root\nGroup root\nPort " << proxyPort
               << "\nListen 127.0.0.1\nTimeout 10\nLogFile \"" << log
               << "\"\nLogLevel Info\nMaxClients 4\nAllow 127.0.0.1\nDisableViaHeader Yes\n";
    }
    // tinyproxy leaves its loop on SIGTERM only after a long poll; timeout
    // kills it a second after passing the signal on.
    lumi_test::CChildProcess proxy(
        {"timeout", "-k", "1", "60", "tinyproxy", "-d", "-c", folder.path("tinyproxy.conf")});
    ASSERT_TRUE(proxy.isStarted());
    // Waits until the proxy listens.
    for (int i = 0; i < 100 && !lumi_test::CLoopbackPeer::canConnect(proxyPort); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m_environment.set("http_proxy", "http://127.0.0.1:" + std::to_string(proxyPort));
    const std::string target = "http://localhost:" + std::to_string(server.getPort()) + "/via?x=1";
    P<CHTTPInStream> in = open(target);
    char buffer[16];
    EXPECT_EQ(in->read(buffer, 16), 7);
    EXPECT_EQ(std::string(buffer, 7), "proxied");
    const std::string host = "Host: localhost:" + std::to_string(server.getPort()) + "\r\n";
    const std::string forwarded = server.takeRequest();
    EXPECT_NE(forwarded.find(host), std::string::npos) << forwarded;
    std::stringstream logged;
    logged << std::ifstream(log).rdbuf();
    EXPECT_NE(logged.str().find("GET " + target + " HTTP/1.1"), std::string::npos) << logged.str();
}

}  // namespace
}  // namespace peru::net
