// Tests of the "dns" resolver: lookups finished through message 2024 on the
// starting thread. Only "localhost", numeric names and injected lookups:
// nothing asks the machine's resolver about other names.
#include "peru/net/win32/dns_name_resolver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "peru/net/win32/socket_error.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "support/string_printer.h"

namespace peru::net::win32 {
namespace {

std::atomic<bool> lookupMayAnswer{false};
std::atomic<bool> lookupAnswered{false};

/// Answers 10.1.2.3 once the test lets it.
os::SHostLookupResult gatedLookup(const std::string&) {
    while (!lookupMayAnswer)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lookupAnswered = true;
    return os::SHostLookupResult{0, 0x0A010203u};
}

os::SHostLookupResult notFoundLookup(const std::string&) { return os::SHostLookupResult{11001, 0}; }

uint32_t addressOf(const P<INetAddress>& address) {
    return dynamic_cast<IIPAddress&>(*address).getAddress();
}

TEST(CDNSNameResolverTest, LooksUpLocalhostThroughItsMessage) {
    P<CDNSNameResolver> resolver = newObject<CDNSNameResolver>();
    CURI localhost(String("dns:localhost"));
    // By the resolver's own pump.
    EXPECT_EQ(addressOf(resolver->resolve(localhost)), 0x7F000001u);
    // By the system's work step.
    P<INetNameResolution> resolution = resolver->startResolution(localhost);
    resolution->waitForCompletion();
    EXPECT_TRUE(resolution->isFinished());
    EXPECT_EQ(addressOf(resolution->getResult()), 0x7F000001u);
    EXPECT_EQ(addressOf(resolver->tryResolve(CURI(String("dns:10.20.30.40")))), 0x0A141E28u);
}

TEST(CDNSNameResolverTest, CancelEndsAtOnceAndIgnoresTheLateMessage) {
    lookupMayAnswer = false;
    lookupAnswered = false;
    P<CDNSNameResolver> resolver = newObject<CDNSNameResolver>(&gatedLookup);
    P<INetNameResolution> resolution = resolver->startResolution(CURI(String("dns:gated")));
    EXPECT_FALSE(resolution->isFinished());
    resolution->cancel();
    EXPECT_TRUE(resolution->isFinished());
    lookupMayAnswer = true;
    while (!lookupAnswered)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 20; ++i) {
        getSystem()->doWork();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(resolution->getResult());
}

TEST(CDNSNameResolverTest, ResolutionReleasedBeforeTheLookupEndsIsHarmless) {
    lookupMayAnswer = false;
    lookupAnswered = false;
    P<CDNSNameResolver> resolver = newObject<CDNSNameResolver>(&gatedLookup);
    resolver->startResolution(CURI(String("dns:gated")));
    lookupMayAnswer = true;
    while (!lookupAnswered)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    getSystem()->doWork();
}

TEST(CDNSNameResolverTest, NotFoundGivesNullOrTheSocketError) {
    P<CDNSNameResolver> resolver = newObject<CDNSNameResolver>(&notFoundLookup);
    CURI uri(String("dns:missing.invalid"));
    EXPECT_FALSE(resolver->tryResolve(uri));
    try {
        resolver->resolve(uri);
        ADD_FAILURE();
    } catch (const CSocketError& error) {
        EXPECT_EQ(error.getCode(), 11001);
        EXPECT_EQ(utf8Of(error.getText()),
                  "The host has no IPv4 address or was not found (code=11001).");
    }
}

TEST(CDNSNameResolverTest, AcceptsOnlyAPlainHostName) {
    P<CDNSNameResolver> resolver = newObject<CDNSNameResolver>(&notFoundLookup);
    for (const char* text : {"dns://host/", "dns:host?q=1", "dns:host#f", "dns:", "tcp:host"})
        EXPECT_FALSE(resolver->tryStartResolution(CURI(String(text)))) << text;
    EXPECT_THROW(resolver->startResolution(CURI(String("dns://host/"))), CURIError);
}

}  // namespace
}  // namespace peru::net::win32
