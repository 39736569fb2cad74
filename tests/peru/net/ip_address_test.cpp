// Tests of the IPv4 and TCP address values and the resolver manager.
#include "peru/net/ip_address.h"

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/net/net_name_resolver_manager.h"
#include "peru/net/tcp_address.h"
#include "peru/net/tcp_udp_name_resolver.h"
#include "peru/net/win32/net_creators.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "support/string_printer.h"

namespace peru::net {
namespace {

TEST(CIPAddressTest, ParsesDottedText) {
    struct SCase {
        const char* text;
        uint32_t address;
    };
    // The first two cases are the ends of the range, where every part is 0 or 255; the second
    // needs all 32 bits, so a signed value would not do.
    const SCase cases[] = {{"0.0.0.0", 0},
                           {"255.255.255.255", 0xFFFFFFFFu},
                           {"1.2.3.4", 0x01020304u},
                           {"127.0.0.1", 0x7F000001u}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        CIPAddress address;
        address.setAddress(String(cases[i].text));
        EXPECT_EQ(address.getAddress(), cases[i].address) << "case " << i;
    }
}

TEST(CIPAddressTest, RejectsMalformedTextWithTheTwoTexts) {
    struct SCase {
        const char* text;
        const char* error;
    };
    const SCase cases[] = {{"256.1.1.1", "Error parsing IP address."},
                           {"1.2.3", "Error parsing IP address."},
                           {"1.2.3.4x", "Error parsing IP address."},
                           {"1..2.3", "Error parsing integer."},
                           {"", "Error parsing integer."},
                           {"1.2.3.", "Error parsing integer."}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A start value that none of the texts could give shows whether a failed parse has touched
        // the address.
        CIPAddress address(7);
        try {
            address.setAddress(String(cases[i].text));
            ADD_FAILURE() << "case " << i << " parsed";
        } catch (const CParseError& error) {
            EXPECT_EQ(utf8Of(error.getText()), cases[i].error) << "case " << i;
        }
        // The address changes only when the whole text parses; parts read before the error leave
        // no trace.
        EXPECT_EQ(address.getAddress(), 7u) << "case " << i;
    }
}

TEST(CIPAddressTest, PrintsTextForms) {
    EXPECT_EQ(utf8Of(CIPAddress(0x7F000001u).getDescription()), "127.0.0.1");
    EXPECT_EQ(utf8Of(CTCPAddress(0x7F000001u, 80).getDescription()), "127.0.0.1:80");
    // Port -1 stands for no port, and the text then leaves out the colon as well.
    EXPECT_EQ(utf8Of(CTCPAddress(0x7F000001u, -1).getDescription()), "127.0.0.1");
}

TEST(CIPAddressTest, EqualityIsAsymmetricBetweenKinds) {
    P<CIPAddress> ip = newObject<CIPAddress>(0x7F000001u);
    P<CTCPAddress> tcp = newObject<CTCPAddress>(0x7F000001u, 80);
    P<CTCPAddress> otherPort = newObject<CTCPAddress>(0x7F000001u, 81);
    // The plain address compares only the 32-bit address, so a TCP address with the same one
    // equals it. The TCP address also wants a port on the other side, so the reverse fails. Code
    // that compares mixed kinds must mind which side it asks.
    EXPECT_TRUE(ip->equals(tcp.get()));
    EXPECT_FALSE(tcp->equals(ip.get()));
    EXPECT_FALSE(tcp->equals(otherPort.get()));
    // The clone is another object, so this holds by value and not by identity.
    EXPECT_TRUE(tcp->equals(tcp->clone().get()));
    EXPECT_FALSE(ip->equals(nullptr));
}

/// A resolver for "test" URIs that answers a fixed address.
class CFixedResolver : public CObject, public virtual INetNameResolver {
public:
    explicit CFixedResolver(uint32_t address) : m_address(address) {}
    P<INetAddress> tryResolve(const IURI& uri) override {
        // Null means that the scheme is not this resolver's; it is an answer, not an error.
        return uri.isScheme("test") ? newObject<CIPAddress>(m_address) : nullptr;
    }
    P<INetAddress> resolve(const IURI& uri) override { return tryResolve(uri); }
    P<INetNameResolution> tryStartResolution(const IURI&) override { return nullptr; }
    P<INetNameResolution> startResolution(const IURI&) override { return nullptr; }

private:
    uint32_t m_address;
};

TEST(CNetNameResolverManagerTest, AsksTheLastRegisteredResolverFirst) {
    P<CNetNameResolverManager> manager = newObject<CNetNameResolverManager>();
    P<CFixedResolver> first = newObject<CFixedResolver>(1);
    P<CFixedResolver> second = newObject<CFixedResolver>(2);
    manager->addResolver(first);
    manager->addResolver(second);
    CURI uri(String("test:x"));
    // Both resolvers handle the scheme, so the address tells which one was asked: 2 while the
    // second is registered, 1 once it is removed.
    EXPECT_EQ(query<IIPAddress>(manager->tryResolve(uri))->getAddress(), 2u);
    EXPECT_TRUE(manager->removeResolver(second));
    // Removing a resolver that is no longer registered answers false and raises nothing.
    EXPECT_FALSE(manager->removeResolver(second));
    EXPECT_EQ(query<IIPAddress>(manager->tryResolve(uri))->getAddress(), 1u);
}

TEST(CNetNameResolverManagerTest, UnhandledSchemeGivesNullOrTheManagersErrors) {
    // The free functions below take no manager, so the resolvers must be registered before they
    // are called. Another test registers them too, so a repeated call in one process has to work.
    win32::registerNetCreators();
    CURI uri(String("http://h/"));
    EXPECT_FALSE(tryResolveName(uri));
    EXPECT_FALSE(tryStartNameResolution(uri));
    try {
        resolveName(uri);
        ADD_FAILURE();
    } catch (const CURIError& error) {
        EXPECT_EQ(utf8Of(error.getText()), "Error resolving the network name 'http://h/'.");
    }
    try {
        startNameResolution(uri);
        ADD_FAILURE();
    } catch (const CURIError& error) {
        // Starting a resolution gives a longer text than resolving at once: the same first
        // sentence, then the reason.
        EXPECT_EQ(utf8Of(error.getText()),
                  "Error resolving the network name 'http://h/'. The naming scheme is not "
                  "supported.");
    }
}

TEST(CTCPUDPNameResolverTest, AddsThePortAndGivesNothingForUDP) {
    win32::registerNetCreators();
    P<INetAddress> withPort = resolveName(CURI(String("tcp://127.0.0.1:8080")));
    EXPECT_EQ(utf8Of(withPort->getDescription()), "127.0.0.1:8080");
    P<INetAddress> withoutPort = resolveName(CURI(String("tcp://localhost")));
    // Only the port is checked, since what "localhost" resolves to is up to the machine. A URI
    // without a port gives -1, not a default.
    EXPECT_EQ(query<ITCPAddress>(withoutPort)->getPort(), -1);
    EXPECT_FALSE(tryResolveName(CURI(String("udp://127.0.0.1:53"))));
    // Looked up, but no UDP address class exists.
    EXPECT_FALSE(newObject<CTCPUDPNameResolver>()->resolve(CURI(String("udp://127.0.0.1:53"))));
}

}  // namespace
}  // namespace peru::net
