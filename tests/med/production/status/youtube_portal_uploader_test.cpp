// The production's portal seam over the real portal client, against the fake portal of
// tests/web/http_peer.py over TLS, signed in through the scripted browser at
// python3-oauthlib: the editor's registered portal, the client values, keywords as the
// portal received them (judged by jq), progress and "stop", and the portal's answers.
#include "med/production/status/youtube_portal_uploader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "peru/pathes.h"
#include "peru/win32/utf8_text.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "web/portal_exception.h"
#include "web/scripted_browser.h"
#include "web/secret_value_store.h"
#include "web/web_peers.h"
#include "web/youtube.h"

namespace med {
namespace {

using lumi_test::CScriptedBrowser;
using peru::String;
using peru::win32::fromUTF8Bytes;

/// Keeps the byte counts it hears; answers "stop" from the `stopAt`-th call on.
class CRecordingUploadListener : public peru::CObject, public virtual IPortalUploadListener {
public:
    explicit CRecordingUploadListener(int stopAt = -1) : m_stopAt(stopAt) {}
    bool onProgress(int64_t totalBytes, int64_t sentBytes, int64_t) override {
        ++calls;
        lastTotal = totalBytes;
        lastSent = sentBytes;
        return m_stopAt < 0 || calls < m_stopAt;
    }
    int calls = 0;
    int64_t lastTotal = -1;
    int64_t lastSent = -1;

private:
    int m_stopAt;
};

class CYoutubePortalUploaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_peers = new lumi_test::CWebPeers();
        s_oauth = new lumi_test::CWebPeer(
            s_peers->folder.path(), "oauth",
            std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
        s_oauthReady = s_oauth->waitUntilListening();
    }
    static void TearDownTestSuite() {
        delete s_oauth;
        delete s_peers;
    }
    void SetUp() override {
        LUMI_SKIP_WITHOUT_KEYRING();
        ASSERT_TRUE(s_peers->isReady() && s_oauthReady) << "the loopback peers did not start";
        setPortalMode("ok");
        s_peers->tls->clearLog();
        // Each test signs in afresh.
        peru::newObject<oauth2::CSecretValueStore>(
            oauth2::stateStorePath(String(portal::youtube::CYoutube::kId)))
            ->setInt64(String(u"expire"), -1);
        m_file = s_peers->path("video.bin");
        std::ofstream(m_file, std::ios::binary) << std::string(200000, 'v');
        // The editor's portal, pointed at the loopback peers.
        setPortalUploaderFactory([this] {
            return peru::newObject<CYoutubePortalUploader>(
                peru::newObject<portal::youtube::CYoutube>(settings()));
        });
    }
    void TearDown() override { setPortalUploaderFactory(nullptr); }

    static void setPortalMode(const std::string& mode) {
        EXPECT_EQ("ok", lumi_test::runTool("curl -s --http1.1 --cacert " + s_peers->caFile() +
                                           " " + s_peers->tls->url("/portal/mode/" + mode))
                            .output);
    }
    portal::youtube::SYoutubeSettings settings() {
        portal::youtube::SYoutubeSettings s;
        s.webHost = String(u"127.0.0.1");
        s.accountsServer = fromUTF8Bytes(s_oauth->url("/"));
        s.authorizationEndpoint = fromUTF8Bytes(s_oauth->url("/auth"));
        s.redirectPage = fromUTF8Bytes(s_oauth->url("/callback"));
        s.uploadEndpoint = fromUTF8Bytes(
            s_peers->tls->url("/portal/open?uploadType=resumable&part=snippet,status"));
        s.certificateAuthorityFile = fromUTF8Bytes(s_peers->caFile());
        s.oauthHooks.makeBrowser = [this](void*) {
            ++m_browsersMade;
            return peru::P<siec2::IWebBrowser>(peru::newObject<CScriptedBrowser>().get());
        };
        return s;
    }
    /// The registered portal with the client values the upload thread hands it.
    peru::P<IPortalUploader> signedInPortal() {
        peru::P<IPortalUploader> uploader = createRegisteredPortalUploader();
        EXPECT_TRUE(uploader);
        if (!uploader)
            return nullptr;
        uploader->setCallbackValue(103, "upload");
        uploader->setCallbackValue(100, "lumi-client");
        uploader->setCallbackValue(101, "secret-setting");
        uploader->setCallbackValue(102, "ignored");
        EXPECT_TRUE(uploader->authorize(0));
        return uploader;
    }
    wxString upload(IPortalUploader& uploader, const std::vector<wxString>& keywords) {
        peru::P<peru::IURI> file = peru::pathToURI(fromUTF8Bytes(m_file));
        return uploader.upload(*file, wxString::FromUTF8("Sommer \u00fc"), "Two weeks", keywords);
    }
    /// What jq reads at `filter` in the metadata the portal received.
    std::string receivedMetadata(const std::string& filter) {
        const std::vector<std::string> json = s_peers->tls->logged("json ");
        if (json.size() != 1)
            return "requests: " + std::to_string(json.size());
        const std::string path = s_peers->path("metadata.json");
        std::ofstream(path, std::ios::trunc) << json[0];
        return lumi_test::runTool("jq -c '" + filter + "' " + path).output;
    }

    static lumi_test::CWebPeers* s_peers;
    static lumi_test::CWebPeer* s_oauth;
    static bool s_oauthReady;
    std::string m_file;
    int m_browsersMade = 0;
};

lumi_test::CWebPeers* CYoutubePortalUploaderTest::s_peers = nullptr;
lumi_test::CWebPeer* CYoutubePortalUploaderTest::s_oauth = nullptr;
bool CYoutubePortalUploaderTest::s_oauthReady = false;

TEST_F(CYoutubePortalUploaderTest, UploadsWithTheClientValuesKeywordsAndProgress) {
    peru::P<IPortalUploader> uploader = signedInPortal();
    ASSERT_TRUE(uploader);
    EXPECT_EQ(1, m_browsersMade);
    auto listener = peru::newObject<CRecordingUploadListener>();
    uploader->addListener(listener);

    // The dialog splits "a,,b," into these.
    EXPECT_EQ("http://127.0.0.1/watch?v=vid42", upload(*uploader, {"a", "", "b"}));
    EXPECT_EQ("{\"tags\":[\"a\",\"\",\"b\"],\"title\":\"Sommer \u00fc\"}\n",
              receivedMetadata(".snippet | {tags, title}"));
    EXPECT_GT(listener->calls, 0);
    EXPECT_EQ(200000, listener->lastTotal);
    EXPECT_EQ(200000, listener->lastSent);
}

TEST_F(CYoutubePortalUploaderTest, StopsAndAnswersOfThePortal) {
    peru::P<IPortalUploader> uploader = signedInPortal();
    ASSERT_TRUE(uploader);
    // "Stop" at the first progress call cancels the transfer: the portal's error
    // reaches the upload thread, which ends the upload as failed.
    uploader->addListener(peru::newObject<CRecordingUploadListener>(1));
    EXPECT_ANY_THROW(upload(*uploader, {}));

    // The portal answers no video: no address.
    uploader = signedInPortal();
    ASSERT_TRUE(uploader);
    setPortalMode("empty-id");
    EXPECT_EQ("", upload(*uploader, {}));
    // A refused upload raises the portal's error with its status.
    setPortalMode("open-403");
    try {
        upload(*uploader, {});
        ADD_FAILURE() << "a refused upload answered";
    } catch (const portal::CPortalException& error) {
        EXPECT_EQ(403, error.getCode());
    }

    // Without a client secret the sign-in raises before any window.
    peru::P<IPortalUploader> unconfigured = createRegisteredPortalUploader();
    unconfigured->setCallbackValue(100, "lumi-client");
    EXPECT_THROW(unconfigured->authorize(0), portal::CPortalException);
    EXPECT_EQ(1, m_browsersMade);

    setPortalUploaderFactory(nullptr);
    EXPECT_FALSE(createRegisteredPortalUploader());
}

}  // namespace
}  // namespace med
