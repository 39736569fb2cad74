// Tests of the "dns-mx" resolver against dnsmasq and an odd-answer server,
// both started on 127.0.0.1 by the test; dig judges what dnsmasq answers.
#include "peru/net/win32/dns_query_resolver.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "peru/uri.h"
#include "support/child_process.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru::net::win32 {
namespace {

/// The port `port` (0: any) of 127.0.0.1 bound for `type` sockets; 0 when taken.
uint16_t bindPort(int type, uint16_t port) {
    const int probe = socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    const bool bound =
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

/// A port of 127.0.0.1 free for UDP and for TCP: the servers listen on both, and a
/// port free for UDP may be taken for TCP by the connections of tests running alongside.
uint16_t freeDnsPort() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const uint16_t port = bindPort(SOCK_DGRAM, 0);
        if (port != 0 && bindPort(SOCK_STREAM, port) == port)
            return port;
    }
    return 0;
}

/// Asks until the server answers (it may still be starting), at most 5 s.
P<INetAddress> resolveWhenUp(CMXNameResolver& resolver, const char* uri) {
    for (int i = 0; i < 100; ++i) {
        if (P<INetAddress> address = resolver.tryResolve(CURI(String(uri))))
            return address;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

std::string resolvedText(const P<INetAddress>& address) {
    return address ? utf8Of(address->getDescription()) : "(none)";
}

std::string storedErrorOf(CMXNameResolver& resolver, const char* uri) {
    try {
        resolver.resolve(CURI(String(uri)));
        return "(no error)";
    } catch (const CException& error) {
        return utf8Of(error.getText());
    }
}

class CDnsmasqTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_port = freeDnsPort();
        const std::string port = std::to_string(m_port);
        m_server = std::make_unique<lumi_test::CChildProcess>(std::vector<std::string>{
            "dnsmasq", "--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts",
            "--pid-file=", "--user=root", "--bind-interfaces", "--listen-address=127.0.0.1",
            "--port=" + port, "--mx-host=mail.test,mx.mail.test,10",
            "--host-record=mx.mail.test,127.0.0.3", "--mx-host=nomx.test,noaddr.nomx.test,10"});
        if (!m_server->isStarted())
            GTEST_SKIP() << "dnsmasq could not start";
    }
    uint16_t m_port = 0;
    std::unique_ptr<lumi_test::CChildProcess> m_server;
};

TEST_F(CDnsmasqTest, ResolvesTheFirstExchangerAsDigSeesIt) {
    CMXNameResolver resolver({os::SDnsServer{0x7F000001u, m_port}});
    EXPECT_EQ(resolvedText(resolveWhenUp(resolver, "dns-mx:mail.test")), "127.0.0.3");
    const std::string dig = "dig +short -p " + std::to_string(m_port) + " @127.0.0.1 ";
    EXPECT_EQ(lumi_test::runTool(dig + "MX mail.test").output, "10 mx.mail.test.\n");
    EXPECT_EQ(lumi_test::runTool(dig + "A mx.mail.test").output, "127.0.0.3\n");
}

TEST_F(CDnsmasqTest, ExchangerWithoutAddressGivesTheInnerQuerysError) {
    CMXNameResolver resolver({os::SDnsServer{0x7F000001u, m_port}});
    ASSERT_TRUE(resolveWhenUp(resolver, "dns-mx:mail.test"));
    EXPECT_EQ(storedErrorOf(resolver, "dns-mx:nomx.test"),
              "Could not resolve uri \"dns-a:noaddr.nomx.test\" in CDnsQueryResolver");
    P<INetNameResolution> resolution = resolver.startResolution(CURI(String("dns-mx:mail.test")));
    resolution->waitForCompletion();
    EXPECT_EQ(resolvedText(resolution->getResult()), "127.0.0.3");
}

TEST(CMXNameResolverTest, OddAnswersFromDnslib) {
    const uint16_t port = freeDnsPort();
    lumi_test::CChildProcess server(
        {"/usr/bin/python3", "odd_dns_server.py", std::to_string(port)});
    ASSERT_TRUE(server.isStarted());
    CMXNameResolver resolver({os::SDnsServer{0x7F000001u, port}});
    // An alias ahead of the exchanger is passed over.
    EXPECT_EQ(resolvedText(resolveWhenUp(resolver, "dns-mx:cname.test")), "127.0.0.5");
    // A reply too long for UDP comes again over TCP, longer than the first
    // answer buffer: it is read whole.
    EXPECT_EQ(resolvedText(resolveWhenUp(resolver, "dns-mx:big.test")), "127.0.0.5");
    const std::string notResolved = "Could not resolve uri \"dns-mx:%s\" in CDnsQueryResolver";
    for (const char* name : {"trunc.test", "wrong.test", "garbled.test", "missing.test"}) {
        std::string expected = notResolved;
        expected.replace(expected.find("%s"), 2, name);
        EXPECT_EQ(storedErrorOf(resolver, (std::string("dns-mx:") + name).c_str()), expected)
            << name;
    }
}

TEST(CMXNameResolverTest, ResultWaitsForTheQueryToEnd) {
    const uint16_t port = freeDnsPort();
    lumi_test::CChildProcess server(
        {"/usr/bin/python3", "odd_dns_server.py", std::to_string(port)});
    ASSERT_TRUE(server.isStarted());
    CMXNameResolver resolver({os::SDnsServer{0x7F000001u, port}});
    ASSERT_EQ(resolvedText(resolveWhenUp(resolver, "dns-mx:cname.test")), "127.0.0.5");
    P<INetNameResolution> resolution = resolver.startResolution(CURI(String("dns-mx:slow.test")));
    EXPECT_FALSE(resolution->isFinished());
    try {
        resolution->getResult();
        ADD_FAILURE();
    } catch (const CError& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "CDnsQueryResolver::CResolution has not finished its name resolution yet");
    }
    // The owner may let go: the query's thread keeps the resolution.
    P<INetNameResolution> dropped = resolver.startResolution(CURI(String("dns-mx:slow.test")));
    dropped = nullptr;
    resolution->waitForCompletion();
    try {
        resolution->getResult();
        ADD_FAILURE();
    } catch (const CException& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "Could not resolve uri \"dns-mx:slow.test\" in CDnsQueryResolver");
    }
    // The dropped query is answered half a second after the first; it ends
    // before the server does.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

TEST(CMXNameResolverTest, RefusesOtherSchemes) {
    CMXNameResolver resolver({os::SDnsServer{0x7F000001u, 9}});
    EXPECT_FALSE(resolver.tryStartResolution(CURI(String("dns:mail.test"))));
    try {
        resolver.resolve(CURI(String("dns:mail.test")));
        ADD_FAILURE();
    } catch (const CError& error) {
        EXPECT_EQ(utf8Of(error.getText()), "invalid uri for CDnsQueryResolver");
    }
}

}  // namespace
}  // namespace peru::net::win32
