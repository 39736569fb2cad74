// Tests of the proxy manager: its list parsing and bypass rules, over the
// environment and over GSettings' memory back-end.
#include "peru/net/win32/proxy_manager.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <random>

#include "peru/net/proxy_environment.h"
#include "peru/net/win32/os/proxy_sources.h"
#include "support/string_printer.h"

namespace peru::net::win32 {
namespace {

/// "host:port" of the proxy for `protocol`, "direct" without one.
std::string proxyText(const std::string& servers, const std::string& protocol) {
    std::string host;
    int32_t port = 0;
    std::vector<std::string> bypass;
    // The bypass text is empty here, so only the choice of the server entry is under test.
    CProxyManager::parseProxySettings(servers, "", protocol, host, port, bypass);
    // An empty host is how the parser says that no entry fits. The port is printed even when it is
    // 0, which gives "p0:0" for an entry without one.
    return host.empty() ? "direct" : host + ":" + std::to_string(port);
}

TEST(CProxyManagerTest, PicksTheEntryOfTheProtocol) {
    struct SCase {
        const char* servers;
        const char* protocol;
        const char* proxy;
    };
    // An entry that names the protocol wins over a bare one, whichever comes first: with
    // "p0:3128;http=p1:8080", http gets p1 and ftp falls back to p0. Without a bare entry there is
    // nothing to fall back to, and ftp goes direct. Empty entries between semicolons are passed
    // over.
    const SCase cases[] = {
        {"http=p1:8080;https=p2:8443", "https", "p2:8443"},
        {"http=p1:8080;https=p2:8443", "ftp", "direct"},
        {"p0:3128;http=p1:8080", "http", "p1:8080"},
        {"p0:3128;http=p1:8080", "ftp", "p0:3128"},
        {"http=p1:8080;p0:3128", "http", "p1:8080"},
        {"p0", "http", "p0:0"},
        {";;http=p1:8080;;;", "http", "p1:8080"},
        // A port without digits is no port, not an error out of every request.
        {"p0:", "http", "p0:0"},
        {"p0:x1", "http", "p0:0"},
        {"", "http", "direct"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(proxyText(cases[i].servers, cases[i].protocol), cases[i].proxy) << "case " << i;
}

TEST(CProxyManagerTest, BypassRules) {
    const std::vector<std::string> local = {"<local>"};
    // The "<local>" rule covers host names without a dot, so "intranet" is bypassed and
    // "intranet.example" is not.
    EXPECT_TRUE(CProxyManager::isBypassed("intranet", local));
    EXPECT_FALSE(CProxyManager::isBypassed("intranet.example", local));
    const std::vector<std::string> suffix = {"*.example.com"};
    // Letter case does not count. The dot in the pattern does, so the bare "example.com" is not
    // covered by "*.example.com".
    EXPECT_TRUE(CProxyManager::isBypassed("www.EXAMPLE.com", suffix));
    EXPECT_FALSE(CProxyManager::isBypassed("example.com", suffix));
    std::string host;
    int32_t port = 0;
    std::vector<std::string> bypass;
    CProxyManager::parseProxySettings("p", ";;a;;;b;", "http", host, port, bypass);
    EXPECT_EQ(bypass, (std::vector<std::string>{"a", "b"}));
}

TEST(CProxyManagerTest, WildcardMatchAgreesWithTheRecursiveForm) {
    struct SCase {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // A single star may stand for nothing, as "a" against "a*" shows. A doubled star needs at
    // least one character: "a**" refuses "a" but takes "ab". Both forms must keep this oddity.
    const SCase cases[] = {
        {"a", "a*", true},      {"", "*b", false},        {"abc", "a?c", true},
        {"ac", "a?c", false},   {"", "*", true},          {"", "**", false},
        {"a", "a**", false},    {"ab", "a**", true},      {"ABC", "a*c", true},
        {"abcbc", "*bc", true}, {"x", "", false},         {"", "", true},
        {"a.b.c", "*.c", true}, {"aXbXc", "a*b*c", true}, {"acb", "a*b*c", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(CProxyManager::matchesWildcard(cases[i].text, cases[i].pattern), cases[i].matches)
            << "case " << i;
        // Both forms are held against the table, since the random rounds below only show that they
        // agree, not that they are right.
        EXPECT_EQ(CProxyManager::matchesWildcardRecursively(cases[i].text, cases[i].pattern),
                  cases[i].matches)
            << "case " << i;
    }
    // Random short texts and patterns over a small alphabet.
    std::mt19937 random(72);
    // The capital letter brings differences of case into the texts, while the patterns have small
    // letters only.
    const char textLetters[] = "abA";
    const char patternLetters[] = "ab*?";
    // The seed is fixed, so each run tries the same 20000 pairs and a failure can be repeated.
    for (int round = 0; round < 20000; ++round) {
        std::string text, pattern;
        // Texts have 0 to 6 letters and patterns 0 to 5, so empty ones come up on both sides.
        for (int n = int(random() % 7); n > 0; --n)
            text += textLetters[random() % 3];
        for (int n = int(random() % 6); n > 0; --n)
            pattern += patternLetters[random() % 4];
        ASSERT_EQ(CProxyManager::matchesWildcard(text, pattern),
                  CProxyManager::matchesWildcardRecursively(text.c_str(), pattern.c_str()))
            << "'" << text << "' against '" << pattern << "'";
    }
}

TEST(CProxyManagerTest, ReadsTheEnvironmentWithoutCredentials) {
    lumi_test::CNoProxyEnvironment environment;
    environment.set("http_proxy", "http://user:secret@p1:8080/");
    environment.set("HTTPS_PROXY", "p2:8443");
    environment.set("no_proxy", "a.test, .b.test");
    P<CProxyManager> manager = newObject<CProxyManager>();
    P<IURI> http = manager->getProxy("http", "www.example");
    ASSERT_TRUE(http);
    // User name, password and the closing slash are gone, and the scheme is tcp whatever the
    // variable said.
    EXPECT_EQ(utf8Of(http->toUTF8String()), "tcp://p1:8080");
    EXPECT_EQ(utf8Of(manager->getProxy("https", "www.example")->toUTF8String()), "tcp://p2:8443");
    EXPECT_FALSE(manager->getProxy("ftp", "www.example"));
    for (const char* bypassed : {"a.test", "www.a.test", "www.b.test"})
        EXPECT_FALSE(manager->getProxy("http", bypassed)) << bypassed;
    // The entry ".b.test" covers only names below b.test, while "a.test" covers the name itself
    // too.
    EXPECT_TRUE(manager->getProxy("http", "b.test"));
    // The user part ends at the last "@", so a password that holds one does not leak into the
    // host: "u:p@q@h:1" leaves "h:1".
    EXPECT_EQ(os::proxyServerOfURL("socks5://u:p@q@h:1/x"), "h:1");
    EXPECT_EQ(os::bypassListOfNoProxy("a.com,.b.com,*"), "a.com;*.a.com;*.b.com;*");
}

TEST(CProxyManagerTest, ReadsGSettingsWhenTheEnvironmentNamesNoProxy) {
    // Must come before the first settings object, or the values written below could reach the
    // user's real settings.
    lumi_test::CNoProxyEnvironment environment;
    GSettings* settings = g_settings_new("org.gnome.system.proxy");
    GSettings* http = g_settings_get_child(settings, "http");
    GSettings* https = g_settings_get_child(settings, "https");
    g_settings_set_string(http, "host", "p1");
    g_settings_set_int(http, "port", 8080);
    g_settings_set_string(https, "host", "p2");
    g_settings_set_int(https, "port", 0);
    // The null at the end is how g_settings_set_strv finds the length of the list.
    const char* ignored[] = {"localhost", "*.local.test", nullptr};
    g_settings_set_strv(settings, "ignore-hosts", ignored);
    P<CProxyManager> manager = newObject<CProxyManager>();
    // The mode changes after the manager is made and the answers follow it, so the manager must
    // not keep settings from its construction. With "none" the hosts are set but not used.
    g_settings_set_string(settings, "mode", "none");
    EXPECT_FALSE(manager->getProxy("http", "www.example"));
    g_settings_set_string(settings, "mode", "manual");
    EXPECT_EQ(utf8Of(manager->getProxy("http", "www.example")->toUTF8String()), "tcp://p1:8080");
    // Port 0 counts as no port and is left out of the URI.
    EXPECT_EQ(utf8Of(manager->getProxy("https", "www.example")->toUTF8String()), "tcp://p2");
    EXPECT_FALSE(manager->getProxy("http", "x.local.test"));
    EXPECT_FALSE(manager->getProxy("http", "localhost"));
    // The memory back-end lasts as long as the process, so the mode goes back for tests that run
    // later.
    g_settings_set_string(settings, "mode", "none");
    g_object_unref(https);
    g_object_unref(http);
    g_object_unref(settings);
}

}  // namespace
}  // namespace peru::net::win32
