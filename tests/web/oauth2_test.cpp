// web/oauth2_test.cpp: the OAuth2 client against python3-oauthlib's implicit
// grant on 127.0.0.1, signed in through the scripted browser, with its state
// in a private gnome-keyring.
#include "web/oauth2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <atomic>

#include "peru/base64.h"
#include "peru/i_action.h"
#include "peru/system.h"
#include "peru/system_information.h"
#include "peru/win32/utf8_text.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "web/oauth_exception.h"
#include "web/scripted_browser.h"
#include "web/secret_value_store.h"
#include "web/web_peers.h"

namespace {

using lumi_test::CScriptedBrowser;
using peru::String;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// The token the peer hands out. Tests compare it with what the client returns, and one searches
// files for it, so it has to be a text that would not turn up there by chance.
const std::string kToken = "tok-7f3a9c1e5b2d8a4f6e0c";
const int64_t kNow = 4'000'000'000'000;  // a fixed clock, ms since 1900

std::string utf8(const String& text) { return toUTF8Bytes(text); }

std::string runOutput(const std::string& command) { return lumi_test::runTool(command).output; }

/// Wakes the test's message loop.
class CWakeUp : public peru::CObject, public virtual peru::IAction {
public:
    // Nothing to do here: handling the posted action is enough to make a waiting
    // processNextMessage() return.
    void run() override {}
};

// Shares one peer process among all tests of the suite, while each test gets its own state key. A
// test picks the peer's behaviour with setMode(), signs in with a client from makeClient(), then
// checks the client, the keyring through store(), and the peer's log.
class OAuth2ClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new lumi_test::CTempFolder();
        // The peer works in the folder's path, so the folder is made first and deleted last.
        peer = new lumi_test::CWebPeer(folder->path(), "oauth",
                                       std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
        peerReady = peer->waitUntilListening();
    }
    static void TearDownTestSuite() {
        delete peer;
        delete folder;
    }
    // Undoes what an earlier test left in the shared peer: its last mode, such as "bad-expiry",
    // and its logged requests. The random key keeps the stored state of tests and runs apart.
    void SetUp() override {
        LUMI_SKIP_WITHOUT_KEYRING();
        ASSERT_TRUE(peerReady) << "the oauthlib peer did not start (python3-oauthlib missing?)";
        std::random_device random;
        key = fromUTF8Bytes("test-" + std::to_string(random()) + std::to_string(random()));
        setMode("ok");
        peer->clearLog();
    }

    // ASSERT_EQ needs a function returning void, and on failure it leaves only this function, not
    // the test that called it.
    void setMode(const std::string& mode) {
        std::string body, location;
        ASSERT_EQ(200, CScriptedBrowser::fetch(peer->url("/mode?m=" + mode), body, location));
    }

    /// A client with the test's key and clock; its logins go through a new
    /// scripted browser kept in `browser`.
    peru::P<oauth2::COAuth2> makeClient(int64_t now = kNow) {
        oauth2::SOAuth2Hooks hooks;
        // The time is captured by value, so each client's clock stands still and expiries can be
        // compared to the millisecond.
        hooks.now = [now] { return now; };
        // Replaces `browser` at each login. A test that sets it to null, or has not signed in yet,
        // can therefore tell from a null `browser` that no login window was made. The hook holds
        // `this`, so the client must not sign in after the fixture is gone.
        hooks.makeBrowser = [this](void*) {
            browser = peru::newObject<CScriptedBrowser>();
            return peru::P<siec2::IWebBrowser>(browser.get());
        };
        peru::P<oauth2::COAuth2> client = peru::newObject<oauth2::COAuth2>(
            *peer->uri("/"), *peer->uri("/auth"), *peer->uri("/callback"), String(u"lumi-client"),
            String(u"not-sent-secret"), String(u"upload"), key, nullptr, hooks);
        client->setWindowSize(1025, 630);
        return client;
    }

    // A new store object on the client's path, so that checks see what was saved and not what the
    // client holds in memory.
    peru::P<oauth2::CSecretValueStore> store() {
        return peru::newObject<oauth2::CSecretValueStore>(oauth2::stateStorePath(key));
    }

    // The default of -1 tells a missing expiry from a stored one; a missing token reads as "".
    void expectNothingStored() {
        EXPECT_EQ(-1, store()->getInt64(String(u"expire"), -1));
        EXPECT_EQ("", utf8(store()->getString(String(u"acctok"), String())));
    }

    /// The peer never saw a request for the redirect page.
    void expectRedirectNeverRequested() {
        // rfind with position 0 can match only at the start, so a line that merely carries
        // "/callback" later, as in a query, does not count.
        for (const std::string& line : peer->logged("request GET "))
            EXPECT_NE(0u, line.rfind("/callback", 0)) << line;
    }

    static lumi_test::CTempFolder* folder;
    static lumi_test::CWebPeer* peer;
    static bool peerReady;
    String key;
    peru::P<CScriptedBrowser> browser;
};

lumi_test::CTempFolder* OAuth2ClientTest::folder = nullptr;
lumi_test::CWebPeer* OAuth2ClientTest::peer = nullptr;
bool OAuth2ClientTest::peerReady = false;

// Follows one token through its life: login, storage, reuse by a second client with the same key,
// expiry for a third, and sign-out. The steps build on each other, since the later clients find
// the state the first one saved.
TEST_F(OAuth2ClientTest, SignsInStoresTheTokenInTheKeyringAndReusesIt) {
    peru::P<oauth2::COAuth2> client = makeClient();
    ASSERT_TRUE(client->authorize(oauth2::kGrantImplicit));
    EXPECT_EQ(kToken, utf8(client->getAccessToken()));
    EXPECT_EQ("Bearer", utf8(client->getTokenType()));
    EXPECT_EQ("upload", utf8(client->getScope()));
    EXPECT_EQ(kNow + 3600 * 1000, client->getExpiry());
    expectRedirectNeverRequested();

    // The window is centred on the work area at the size asked for.
    int32_t left, top, width, height;
    peru::getSystemInformation()->getWorkArea(left, top, width, height);
    EXPECT_TRUE(browser->shown);
    EXPECT_EQ(1025, browser->size.width);
    EXPECT_EQ(630, browser->size.height);
    // Half the free space goes to the left, rounded down: a work area 1920 wide starting at 0
    // gives (1920 - 1025) / 2 = 447.
    EXPECT_EQ((width - 1025) / 2 + left, browser->position.x);
    EXPECT_EQ((height - 630) / 2 + top, browser->position.y);
    EXPECT_TRUE(browser->listeners.empty()) << "the login watcher stays registered";

    EXPECT_EQ(kNow, store()->getInt64(String(u"created"), -1));
    EXPECT_EQ(kNow + 3600 * 1000, store()->getInt64(String(u"expire"), -1));
    const std::string stored = utf8(store()->getString(String(u"acctok"), String()));
    // The keyring holds the token in base64, which is why the file search below looks for both
    // forms.
    EXPECT_EQ(utf8(peru::encodeBase64(kToken.data(), int32_t(kToken.size()))), stored);

    // Only the keyring holds it: secret-tool finds it, the files do not.
    const std::string found = runOutput("secret-tool search path '" +
                                        utf8(oauth2::stateStorePath(key)) + "' name acctok 2>&1");
    EXPECT_NE(std::string::npos, found.find(stored)) << found;
    // getenv may return null, and a std::string must not be built from that.
    const char* keyringFolder = std::getenv("XDG_DATA_HOME");
    const std::string searched = std::string(keyringFolder ? keyringFolder : "") + " " +
                                 folder->path();
    // With -l grep prints only the names of matching files and with -s it keeps quiet about
    // unreadable ones, so empty output means neither form was found.
    EXPECT_EQ("", runOutput("grep -rlsF -e '" + kToken + "' -e '" + stored + "' " + searched));

    // A later client within the hour shows no browser; the last millisecond
    // still counts.
    browser = nullptr;
    // The clock stands exactly at the stored expiry, which is still valid.
    peru::P<oauth2::COAuth2> later = makeClient(kNow + 3600 * 1000);
    EXPECT_TRUE(later->authorize(oauth2::kGrantImplicit));
    EXPECT_FALSE(browser) << "a browser was shown for a valid token";
    EXPECT_EQ(kToken, utf8(later->getAccessToken()));

    // One millisecond after the expiry a new login runs.
    peru::P<oauth2::COAuth2> expired = makeClient(kNow + 3600 * 1000 + 1);
    // An expired token is withheld even before authorize() is called. `browser` is still null from
    // the reset above, so finding it set afterwards proves that a new login ran.
    EXPECT_EQ("", utf8(expired->getAccessToken()));
    EXPECT_TRUE(expired->authorize(oauth2::kGrantImplicit));
    EXPECT_TRUE(browser);

    // Sign-out must clear both the keyring and the client's own copy.
    expired->signOut();
    expectNothingStored();
    EXPECT_EQ("", utf8(expired->getAccessToken()));
}

TEST_F(OAuth2ClientTest, AKeyringWithAnExpiryButNoTokenSignsInAgain) {
    // Saved before the client is made, with an expiry an hour ahead, so only the missing token can
    // be the reason for a login.
    store()->setInt64(String(u"expire"), kNow + 3600 * 1000);
    peru::P<oauth2::COAuth2> client = makeClient();
    ASSERT_TRUE(client->authorize(oauth2::kGrantImplicit));
    EXPECT_TRUE(browser) << "no login ran for a missing token";
    EXPECT_EQ(kToken, utf8(client->getAccessToken()));
}

// The answer gives seconds and the client keeps milliseconds. Without a value an hour is assumed,
// and a negative one counts as zero: -5 expires at kNow itself. 5000000 seconds are 5000000000 ms,
// more than a 32-bit integer holds.
TEST_F(OAuth2ClientTest, ExpiryFollowsExpiresIn) {
    const struct {
        const char* mode;
        int64_t expiry;
    } cases[] = {
        {"no-expiry", kNow + 3600 * 1000},
        {"expiry-60", kNow + 60 * 1000},
        {"expiry--5", kNow},
        // Far beyond 32 bits of milliseconds; stays in the future.
        {"expiry-5000000", kNow + int64_t(5000000) * 1000},
    };
    for (const auto& c : cases) {
        setMode(c.mode);
        peru::P<oauth2::COAuth2> client = makeClient();
        ASSERT_TRUE(client->authorize(oauth2::kGrantImplicit)) << c.mode;
        EXPECT_EQ(c.expiry, client->getExpiry()) << c.mode;
        EXPECT_EQ(c.expiry, store()->getInt64(String(u"expire"), -1)) << c.mode;
        // All cases share one key and one clock. Without the sign-out the next client would reuse
        // the token still valid from this case, and its mode would never be tried.
        client->signOut();
    }
}

/// Runs `action` and answers the error's text and type; fails without one.
std::pair<std::string, std::string> oauthError(const std::function<void()>& action) {
    // Only COAuthException is caught; an error of another type passes through to the caller. The
    // texts are copied out before the exception object is gone.
    try {
        action();
    } catch (const oauth2::COAuthException& error) {
        return {utf8(error.getText()), utf8(error.getType())};
    }
    // ADD_FAILURE lets the function go on, so it can still return a pair, here two empty strings.
    ADD_FAILURE() << "no oauth2 error";
    return {};
}

// A refusal is recognised in the query as well as in the fragment. The error code becomes the end
// of the exception's type; an unknown code keeps its name there but has no text. A wrong state has
// the plain type without a code.
TEST_F(OAuth2ClientTest, RefusedAndMalformedAnswersStoreNothing) {
    const std::string denied = "The resource owner or authorization server denied the request.";
    const struct {
        const char* mode;
        std::string text;
        std::string type;
    } cases[] = {
        {"deny-query", denied, "oauth2.exception.access_denied"},
        {"deny-fragment", denied, "oauth2.exception.access_denied"},
        {"unknown-error", "", "oauth2.exception.no_such_code"},
        {"wrong-state", "state mismatch", "oauth2.exception"},
    };
    for (const auto& c : cases) {
        setMode(c.mode);
        peru::P<oauth2::COAuth2> client = makeClient();
        auto error = oauthError([&] { client->authorize(oauth2::kGrantImplicit); });
        EXPECT_EQ(c.text, error.first) << c.mode;
        EXPECT_EQ(c.type, error.second) << c.mode;
        expectNothingStored();
    }

    // Checked apart from the table, since this error comes from the integer parser and is caught
    // as a plain CException.
    setMode("bad-expiry");
    peru::P<oauth2::COAuth2> client = makeClient();
    try {
        client->authorize(oauth2::kGrantImplicit);
        ADD_FAILURE() << "a bad expires_in was accepted";
    } catch (const peru::CException& error) {
        EXPECT_EQ("Error parsing integer.", utf8(error.getText()));
    }
    // A failed expiry must leave no token behind either, so nothing may be saved before the whole
    // answer has been read.
    expectNothingStored();
    expectRedirectNeverRequested();
}

// A login that ends without reaching the redirect address is not an error: authorize() answers
// false, and no token is kept or stored.
TEST_F(OAuth2ClientTest, OnlyTheRedirectAddressEndsTheLogin) {
    // A look-alike host and the redirect text later in an address do not
    // count: the login goes on until the window is closed.
    for (const char* mode : {"look-alike", "later"}) {
        setMode(mode);
        peru::P<oauth2::COAuth2> client = makeClient();
        EXPECT_FALSE(client->authorize(oauth2::kGrantImplicit)) << mode;
        EXPECT_EQ("", utf8(client->getAccessToken())) << mode;
        expectNothingStored();
    }
    expectRedirectNeverRequested();
}

// Builds the request address without signing in. Reserved characters in the values must be
// escaped, or they would split the query: "id &=#" becomes "id%20%26%3D%23", and the redirect
// address's own "?x=1" becomes "%3Fx%3D1". A space is written as %20, not as a plus sign.
TEST_F(OAuth2ClientTest, AuthorizationRequestEscapesItsValues) {
    oauth2::SOAuth2Hooks hooks;
    peru::P<oauth2::COAuth2> client = peru::newObject<oauth2::COAuth2>(
        *peer->uri("/"), *peer->uri("/auth"), *peer->uri("/callback?x=1"), String(u"id &=#"),
        String(u"secret"), String(u"a b"), key, nullptr, hooks);
    const std::string request =
        utf8(client->makeAuthorizationRequest(oauth2::kGrantImplicit, String(u"s/1"))
                 ->getDescription());
    EXPECT_EQ(peer->url("/auth") +
                  "?response_type=token&client_id=id%20%26%3D%23&redirect_uri=http%3A%2F%2F127."
                  "0.0.1%3A" + std::to_string(peer->port()) +
                  "%2Fcallback%3Fx%3D1&scope=a%20b&state=s%2F1",
              request);
    // The implicit grant sends no client secret, and the address would be a visible place for it.
    EXPECT_EQ(std::string::npos, request.find("secret"));

    // An empty scope and state are not sent.
    peru::P<oauth2::COAuth2> bare = peru::newObject<oauth2::COAuth2>(
        *peer->uri("/"), *peer->uri("/auth"), *peer->uri("/callback"), String(u"id"),
        String(u""), String(u""), key, nullptr, hooks);
    const std::string plain =
        utf8(bare->makeAuthorizationRequest(oauth2::kGrantImplicit, String())->getDescription());
    EXPECT_EQ(std::string::npos, plain.find("scope="));
    EXPECT_EQ(std::string::npos, plain.find("state="));
}

// The worker thread blocks in authorize() while this thread handles messages, through which the
// login reaches it. Without the loop below the worker would wait for a browser that nobody makes.
TEST_F(OAuth2ClientTest, ALoginAskedForOnAnotherThreadRunsOnTheGuiThread) {
    peru::P<oauth2::COAuth2> client = makeClient();
    std::thread::id browserThread;
    // Read by this thread while the worker may be writing it, so it is atomic. `answer` can be a
    // plain bool because it is read only after the join.
    std::atomic<bool> finished{false};
    bool answer = false;
    {
        oauth2::SOAuth2Hooks hooks;
        hooks.now = [] { return kNow; };
        // Makes its own browser instead of using the fixture's, as only the thread it is made on
        // matters here.
        hooks.makeBrowser = [&](void*) {
            browserThread = std::this_thread::get_id();
            return peru::P<siec2::IWebBrowser>(peru::newObject<CScriptedBrowser>().get());
        };
        client = peru::newObject<oauth2::COAuth2>(
            *peer->uri("/"), *peer->uri("/auth"), *peer->uri("/callback"), String(u"lumi-client"),
            String(u"s"), String(u"upload"), key, nullptr, hooks);
    }
    std::thread uploadThread([&] {
        answer = client->authorize(oauth2::kGrantImplicit);
        finished = true;
        // Posted after `finished` is set: processNextMessage() may be waiting with nothing left to
        // handle. In the other order the loop could use up the wake-up, still see false and wait
        // again.
        peru::getSystem()->postAction(peru::newObject<CWakeUp>().get());
    });
    while (!finished)
        peru::getSystem()->processNextMessage();
    uploadThread.join();
    EXPECT_TRUE(answer);
    EXPECT_EQ(std::this_thread::get_id(), browserThread);
    EXPECT_EQ(kToken, utf8(client->getAccessToken()));
}

// The password grant is refused before a browser is made. The two name functions throw for numbers
// they do not know and put the number in the text.
TEST_F(OAuth2ClientTest, UnsupportedGrantsAreRefused) {
    peru::P<oauth2::COAuth2> client = makeClient();
    EXPECT_EQ("Authorization grant not supported (Resource-Owner-Password-Credentials)",
              oauthError([&] { client->authorize(oauth2::kGrantPassword); }).first);
    EXPECT_FALSE(browser);
    EXPECT_EQ("Unknown authorization grant (7)", oauthError([] { oauth2::grantName(7); }).first);
    EXPECT_EQ("Unknown response type (2)", oauthError([] { oauth2::responseTypeName(2); }).first);
}

}  // namespace
