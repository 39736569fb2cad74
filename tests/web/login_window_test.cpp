// web/login_window_test.cpp: the sign-in through the editor's login window
// (the toolkit's frame window shown by the wx host) over real WebKitGTK under
// Xvfb, at python3-oauthlib's implicit grant on 127.0.0.1,
// with the state in a private gnome-keyring. A helper thread plays the
// person with xdotool (and wmctrl at openbox's close box) while the client pumps the
// GUI thread's messages.
#include "web/web_browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "peru/system.h"
#include "peru/system_information.h"
#include "peru/win32/utf8_text.h"
#include "support/window_manager.h"
#include "support/gui_app.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "web/oauth2.h"
#include "web/secret_value_store.h"
#include "web/web_peers.h"
#include "win32ui.h"

namespace {

using peru::String;

std::string shellOutput(const std::string& command) { return lumi_test::runTool(command).output; }

/// The person at the login window, on a thread of its own: waits (up to a
/// minute, polling twice a second) for the consent page's window, notes its
/// geometry, then does `action` to it with xdotool or wmctrl.
class CPerson {
public:
    explicit CPerson(std::string action)
        : m_thread([this, action] {
              const std::string window =
                  shellOutput("timeout 60 xdotool search --sync --onlyvisible --name '^Consent'"
                              " | head -n 1");
              if (window.empty())
                  return;
              const std::string id = window.substr(0, window.find('\n'));
              // The page has drawn once its title is there; the click lands on
              // the link that fills it.
              geometry = shellOutput("xdotool getwindowgeometry --shell " + id);
              shellOutput(action + " " + id + " 2>&1");
              found = true;
          }) {}
    ~CPerson() {
        if (m_thread.joinable())
            m_thread.join();
    }
    void join() { m_thread.join(); }
    std::string geometry;
    bool found = false;

private:
    std::thread m_thread;
};

class CLoginWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Only for this program: WebKit without GPU compositing, and without
        // its sandbox where the tests run as root.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        if (geteuid() == 0)
            setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
        appStarted = lumi_test::startTestApp();
        folder = new lumi_test::CTempFolder();
        peer = new lumi_test::CWebPeer(
            folder->path(), "oauth",
            std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
        peerReady = peer->waitUntilListening();
    }
    static void TearDownTestSuite() {
        delete peer;
        delete folder;
    }
    void SetUp() override {
        LUMI_SKIP_WITHOUT_KEYRING();
        ASSERT_TRUE(appStarted);
        ASSERT_TRUE(peerReady) << "the oauthlib peer did not start";
        std::random_device random;
        key = peru::win32::fromUTF8Bytes("gui-" + std::to_string(random()));
    }

    peru::P<oauth2::COAuth2> makeClient() {
        // The login window the editor opens: siec2::createWebBrowser.
        oauth2::SOAuth2Hooks hooks;
        peru::P<oauth2::COAuth2> client = peru::newObject<oauth2::COAuth2>(
            *peer->uri("/"), *peer->uri("/auth"), *peer->uri("/callback"), String(u"lumi-client"),
            String(u"secret"), String(u"upload"), key, nullptr, hooks);
        client->setWindowSize(1025, 630);
        return client;
    }

    int64_t storedExpiry() {
        return peru::newObject<oauth2::CSecretValueStore>(oauth2::stateStorePath(key))
            ->getInt64(String(u"expire"), -1);
    }

    static bool appStarted, peerReady;
    static lumi_test::CTempFolder* folder;
    static lumi_test::CWebPeer* peer;
    String key;
};

bool CLoginWindowTest::appStarted = false;
bool CLoginWindowTest::peerReady = false;
lumi_test::CTempFolder* CLoginWindowTest::folder = nullptr;
lumi_test::CWebPeer* CLoginWindowTest::peer = nullptr;

TEST_F(CLoginWindowTest, ConsentGivenInTheWindowSignsIn) {
    peru::P<oauth2::COAuth2> client = makeClient();
    // The click lands on the consent page's link, which fills the page.
    CPerson clicker("sh -c 'xdotool mousemove --window \"$0\" 300 300 click 1'");
    const bool answer = client->authorize(oauth2::kGrantImplicit);
    clicker.join();
    ASSERT_TRUE(clicker.found) << "no consent window appeared";

    // 1025 x 630 with its frame, centred on the work area. No window manager
    // runs here, so the X window stands where it was put and is the client
    // area alone.
    int32_t left, top, width, height;
    peru::getSystemInformation()->getWorkArea(left, top, width, height);
    win32ui::RECT area{0, 0, 1025, 630};
    win32ui::RECT insets{0, 0, 0, 0};
    win32ui::AdjustWindowRectEx(&insets, win32ui::WS_OVERLAPPEDWINDOW, FALSE, 0);
    area.right -= insets.right - insets.left;
    area.bottom -= insets.bottom - insets.top;
    EXPECT_NE(std::string::npos, clicker.geometry.find("WIDTH=" + std::to_string(area.right)))
        << clicker.geometry;
    EXPECT_NE(std::string::npos, clicker.geometry.find("HEIGHT=" + std::to_string(area.bottom)))
        << clicker.geometry;
    const int x = std::atoi(clicker.geometry.c_str() + clicker.geometry.find("X=") + 2);
    const int y = std::atoi(clicker.geometry.c_str() + clicker.geometry.find("Y=") + 2);
    EXPECT_EQ((width - 1025) / 2 + left, x) << clicker.geometry;
    EXPECT_EQ((height - 630) / 2 + top, y) << clicker.geometry;
    EXPECT_TRUE(answer);
    EXPECT_EQ("tok-7f3a9c1e5b2d8a4f6e0c", peru::win32::toUTF8Bytes(client->getAccessToken()));
    EXPECT_LT(0, storedExpiry());
    // The redirect page was never requested.
    for (const std::string& line : peer->logged("request GET "))
        EXPECT_NE(0u, line.rfind("/callback", 0)) << line;
}

TEST_F(CLoginWindowTest, TheCloseBoxEndsTheLoginWithoutAToken) {
    // The close box needs a window manager.
    lumi_test::CWindowManager windowManager;
    ASSERT_TRUE(windowManager.waitUntilReady());
    peru::P<oauth2::COAuth2> client = makeClient();
    CPerson closer("wmctrl -i -c");
    EXPECT_FALSE(client->authorize(oauth2::kGrantImplicit));
    closer.join();
    EXPECT_TRUE(closer.found) << "no consent window appeared";
    EXPECT_EQ("", peru::win32::toUTF8Bytes(client->getAccessToken()));
    EXPECT_EQ(-1, storedExpiry());
}

/// The last title the page gave the login window.
class CTitleWatch : public peru::CObject, public virtual siec2::IWebBrowserListener {
public:
    void onTitleChange(const String& value) override { title = peru::win32::toUTF8Bytes(value); }
    bool onBeforeNavigate(const peru::CURI&) override { return true; }
    void onNavigateComplete(const peru::CURI&) override {}
    void onDocumentComplete(const peru::CURI&) override {}
    void onProgressChange(int64_t, int64_t) override {}
    void onStatusTextChange(const String&) override {}
    std::string title;
};

TEST_F(CLoginWindowTest, KeysTypedInTheWindowReachThePage) {
    lumi_test::CWindowManager windowManager;
    ASSERT_TRUE(windowManager.waitUntilReady());
    const std::string page = folder->path() + "/typing.html";
    std::ofstream(page) << "<html><head><title>ready</title></head><body>"
                           "<input autofocus oninput=\"document.title='typed '+this.value\">"
                           "</body></html>";
    peru::P<siec2::IWebBrowser> browser = siec2::createWebBrowser(nullptr);
    peru::P<CTitleWatch> watch = peru::newObject<CTitleWatch>();
    browser->addListener(watch.get());
    browser->setSize(peru::CSize{600, 400});
    const peru::CURI address(peru::win32::fromUTF8Bytes("file://" + page));
    browser->navigate(&address);
    // The person tabs to the field and types once the page has its title;
    // the window manager has given the new window the focus by then.
    std::thread typist([] {
        const std::string window = shellOutput(
            "timeout 60 xdotool search --sync --onlyvisible --name '^ready$' | head -n 1");
        if (!window.empty()) {
            shellOutput("xdotool key Tab");
            shellOutput("xdotool type --delay 100 abc");
        }
    });
    // The system object's loop, as the sign-in runs it (the window system's
    // timer wakes it), with a generous cap.
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (watch->title != "typed abc" && std::chrono::steady_clock::now() < cap)
        peru::getSystem()->processNextMessage();
    typist.join();
    EXPECT_EQ("typed abc", watch->title);
}

}  // namespace
