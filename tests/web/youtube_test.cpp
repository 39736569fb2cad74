// web/youtube_test.cpp: the video portal against the fake portal of
// http_peer.py over TLS with the test CA, signed in through the scripted
// browser at python3-oauthlib's implicit grant; jq and sha256sum judge what
// the portal sent.
#include "web/youtube.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "peru/array.h"
#include "peru/exception.h"
#include "peru/pathes.h"
#include "peru/win32/utf8_text.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "web/callback_data.h"
#include "web/curl_exception.h"
#include "web/http_exception.h"
#include "web/secret_value_store.h"
#include "web/portal_exception.h"
#include "web/scripted_browser.h"
#include "web/web_peers.h"

namespace {

using lumi_test::CScriptedBrowser;
using peru::String;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Drives CYoutube through sign-in, upload and failure against loopback peers, and checks both what
// the caller gets back and what the TLS peer logged. The suite starts the peers once and shares
// them through static pointers; SetUp then resets both peers' modes, empties the TLS peer's log,
// expires the stored token and writes the upload file. A test takes a portal from makePortal,
// calls authorize before upload, and picks log lines by their prefix. Modes and log outlast a
// single upload, so a test that judges several has to reset them in between.
std::string bytesOf(const String& text) { return toUTF8Bytes(text); }

// Gives the tool's output as it came, so a comparison has to allow for the line end that jq prints
// and for the file name that sha256sum adds.
std::string outputOf(const std::string& command) { return lumi_test::runTool(command).output; }

/// Answers `answer` and keeps what it was told.
class CRecordingListener : public peru::CObject, public virtual portal::IPortalListener {
public:
    explicit CRecordingListener(bool answer) : m_answer(answer) {}
    bool onProgress(portal::ICallbackData* data) override {
        // The kinds pile up over the calls while the two counts are overwritten, so after an
        // upload the counts are those of the last report.
        kinds.push_back(data->getKind());
        lastDone = data->getDone();
        lastTotal = data->getTotal();
        // The answer decides whether the transfer goes on: with false, the upload in
        // AListenerCancelsTheTransfer ends in a CURLException.
        return m_answer;
    }
    std::vector<int32_t> kinds;
    // No byte count is negative, so -1 shows that no progress has arrived yet.
    int64_t lastDone = -1, lastTotal = -1;

private:
    bool m_answer;
};

class YoutubeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        peers = new lumi_test::CWebPeers();
        // The peer puts oauth.port and oauth.log into the folder that the other peers own, so it
        // has to be made after them.
        oauth = new lumi_test::CWebPeer(peers->folder.path(), "oauth",
                                        std::vector<std::string>{"/usr/bin/python3", LUMI_WEB_TEST_DIR "/oauth_peer.py"});
        // Kept instead of asserted: SetUp turns a false into a failure of the test that is about
        // to run.
        oauthReady = oauth->waitUntilListening();
    }
    static void TearDownTestSuite() {
        // Goes first, because its port and log files lie in the folder that peers owns.
        delete oauth;
        delete peers;
    }
    void SetUp() override {
        LUMI_SKIP_WITHOUT_KEYRING();
        // Has to come before the first request, since url() would name port 0 for a peer that
        // never reported its port.
        ASSERT_TRUE(peers->isReady() && oauthReady) << "the loopback peers did not start";
        setPortalMode("ok");
        setOAuthMode("ok");
        // The mode request above went to this same peer, so the log is emptied after it and the
        // test starts with its own requests.
        peers->tls->clearLog();
        // Each test signs in afresh, also when the tests share one keyring.
        peru::newObject<oauth2::CSecretValueStore>(
            oauth2::stateStorePath(String(portal::youtube::CYoutube::kId)))
            ->setInt64(String(u"expire"), -1);
        file = peers->path("video.bin");
        std::ofstream out(file, std::ios::binary);
        // The fixed seed gives the same 300000 bytes in each test. The stream closes at the end of
        // SetUp, so the file is complete before a test uploads it.
        std::mt19937 random(7);
        for (int i = 0; i < 300000; ++i)
            out.put(static_cast<char>(random()));
    }

    void setPortalMode(const std::string& mode) {
        // The mode travels in the path and stays in force until the next call. Curl needs the test
        // CA here because the peer's certificate comes from it.
        EXPECT_EQ("ok", outputOf("curl -s --http1.1 --cacert " + peers->caFile() + " " +
                                 peers->tls->url("/portal/mode/" + mode)));
    }
    void setOAuthMode(const std::string& mode) {
        std::string body, location;
        // A failed ASSERT leaves just this helper; the calling test records the failure and runs
        // on.
        ASSERT_EQ(200, CScriptedBrowser::fetch(oauth->url("/mode?m=" + mode), body, location));
    }

    portal::youtube::SYoutubeSettings settings() {
        portal::youtube::SYoutubeSettings s;
        s.webHost = String(u"127.0.0.1");
        s.accountsServer = fromUTF8Bytes(oauth->url("/"));
        s.authorizationEndpoint = fromUTF8Bytes(oauth->url("/auth"));
        s.redirectPage = fromUTF8Bytes(oauth->url("/callback"));
        s.uploadEndpoint = fromUTF8Bytes(
            peers->tls->url("/portal/open?uploadType=resumable&part=snippet,status"));
        // The upload endpoint is the one https address here and its certificate is signed by the
        // test CA; the sign-in addresses are plain HTTP.
        s.certificateAuthorityFile = fromUTF8Bytes(peers->caFile());
        // Captures the fixture, so a portal made from these settings must not sign in after the
        // test object is gone. The counter lets a test tell a sign-in through the browser from one
        // that used the stored token.
        s.oauthHooks.makeBrowser = [this](void*) {
            ++browsersMade;
            return peru::P<siec2::IWebBrowser>(peru::newObject<CScriptedBrowser>().get());
        };
        return s;
    }

    /// A portal configured as the upload thread configures it.
    peru::P<portal::youtube::CYoutube> makePortal() {
        peru::P<portal::youtube::CYoutube> youtube =
            peru::newObject<portal::youtube::CYoutube>(settings());
        youtube->setProperty(portal::kPropertyScope, String(u"upload"));
        youtube->setProperty(portal::kPropertyClientId, String(u"lumi-client"));
        youtube->setProperty(portal::kPropertyClientSecret, String(u"secret-setting"));
        // Not an address, yet the sign-ins below succeed: the redirect page in use is the one from
        // settings().
        youtube->setProperty(portal::kPropertyRedirectPage, String(u"ignored"));
        return youtube;
    }

    peru::P<portal::youtube::IVideo> upload(portal::youtube::CYoutube* youtube,
                                            std::vector<String> tags = {}) {
        // Without tags the portal gets an empty array and not a null pointer; the test of a file
        // that is not there passes null.
        peru::P<peru::CArray> tagArray = peru::CArray::create();
        for (const String& tag : tags)
            tagArray->add(tag.get());
        peru::P<peru::IURI> uri = peru::pathToURI(fromUTF8Bytes(file));
        // The title has a letter outside ASCII and the description has quotes, so the metadata
        // check covers UTF-8 and JSON escaping.
        return youtube->upload(uri.get(), String(u"Holiday \u00fc"), String(u"Two \"weeks\""),
                               tagArray.get());
    }

    // The prefix is cut off, so "request PUT /portal/put" comes back as "PUT /portal/put".
    std::vector<std::string> requests() { return peers->tls->logged("request "); }

    static lumi_test::CWebPeers* peers;
    static lumi_test::CWebPeer* oauth;
    static bool oauthReady;
    std::string file;
    // Not static: googletest makes a new fixture object for each test, so the count starts at 0
    // every time.
    int browsersMade = 0;
};

lumi_test::CWebPeers* YoutubeTest::peers = nullptr;
lumi_test::CWebPeer* YoutubeTest::oauth = nullptr;
bool YoutubeTest::oauthReady = false;

TEST_F(YoutubeTest, MissingClientSettingsFailBeforeAnyWindowOrRequest) {
    // Each round empties one property of a new portal and leaves the other set, so either one
    // alone must be enough to stop the sign-in.
    for (int missing : {portal::kPropertyClientId, portal::kPropertyClientSecret}) {
        peru::P<portal::youtube::CYoutube> youtube = makePortal();
        youtube->setProperty(missing, String());
        try {
            youtube->authorize(nullptr);
            ADD_FAILURE() << "authorized without property " << missing;
        } catch (const portal::CPortalException& error) {
            EXPECT_EQ(100, error.getCode());
            EXPECT_EQ("portal.youtube.exception", bytesOf(error.getType()));
            // The exception carries the portal that threw it; the cast brings the interface back
            // to the class so that the two pointers can be compared.
            EXPECT_EQ(youtube.get(), peru::cast<portal::youtube::CYoutube>(error.getPortal().get()));
        }
    }
    EXPECT_EQ(0, browsersMade);
    EXPECT_TRUE(oauth->logged("request GET /auth").empty());
}

TEST_F(YoutubeTest, SignsInThenUploadsMetadataAndTheWholeFile) {
    peru::P<portal::youtube::CYoutube> youtube = makePortal();
    ASSERT_TRUE(youtube->authorize(nullptr));
    // SetUp set the stored expiry to -1, so this sign-in cannot use a token left by an earlier
    // test.
    EXPECT_EQ(1, browsersMade);
    // Taken before the upload, to be compared with the Authorization header of both requests.
    const std::string token = bytesOf(youtube->getOAuth2()->getAccessToken());
    ASSERT_FALSE(token.empty());

    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>(true);
    youtube->addListener(listener.get());
    // The comma inside "b,c" shows that tags travel as separate array elements: joining and
    // splitting them at commas would give three.
    peru::P<portal::youtube::IVideo> video = upload(youtube.get(), {String(u"sea"), String(u"b,c")});
    ASSERT_TRUE(video);
    EXPECT_EQ("http://127.0.0.1/watch?v=vid42", bytesOf(video->getURI()->getDescription()));

    // The opening request and the PUT, as the portal received them.
    std::vector<std::string> lines = peers->tls->logLines();
    std::vector<std::string> seen;
    for (const std::string& line : lines) {
        // Keeps the request lines and the headers that the portal sets for the upload; others,
        // such as Host with its changing port, would make the comparison depend on the run.
        if (line.rfind("request ", 0) == 0 || line.rfind("header Authorization", 0) == 0 ||
            line.rfind("header X-Upload", 0) == 0 || line.rfind("header Content-Type", 0) == 0)
            seen.push_back(line);
    }
    // The order counts: the POST with the metadata opens the upload and describes the file to
    // come, 300000 bytes as written in SetUp, and the PUT then carries the file. Both requests
    // bear the token.
    const std::vector<std::string> expected = {
        "request POST /portal/open?uploadType=resumable&part=snippet,status",
        "header Authorization: Bearer " + token,
        "header X-Upload-Content-Length: 300000",
        "header X-Upload-Content-Type: application/octet-stream",
        "header Content-Type: application/json",
        "request PUT /portal/put",
        "header Authorization: Bearer " + token,
        "header Content-Type: application/octet-stream",
    };
    EXPECT_EQ(expected, seen);

    std::vector<std::string> json = peers->tls->logged("json ");
    ASSERT_EQ(1u, json.size());
    // The temporary stream closes at the end of the statement, so the file is complete when jq
    // reads it.
    std::ofstream(peers->path("metadata.json")) << json[0];
    // With -S jq sorts the keys, so the text does not depend on the order in which the portal
    // wrote them; -c puts everything on one line, with a line end after it.
    EXPECT_EQ("{\"snippet\":{\"description\":\"Two \\\"weeks\\\"\",\"tags\":[\"sea\",\"b,c\"],"
              "\"title\":\"Holiday \u00fc\"},\"status\":{\"privacyStatus\":\"public\"}}\n",
              outputOf("jq -cS . " + peers->path("metadata.json")));

    std::vector<std::string> sums = peers->tls->logged("sha256 ");
    ASSERT_EQ(1u, sums.size());
    // A SHA-256 digest is 64 hex digits; the cut drops the file name that sha256sum prints after
    // it.
    const std::string sha = outputOf("sha256sum " + file).substr(0, 64);
    EXPECT_EQ(sha + " 300000", sums[0]);

    // Progress reached the listener as sending, up to the whole file.
    ASSERT_FALSE(listener->kinds.empty());
    EXPECT_EQ(2, listener->kinds.back());
    EXPECT_EQ(300000, listener->lastDone);
    EXPECT_EQ(300000, listener->lastTotal);
    EXPECT_TRUE(youtube->removeListener(listener.get()));
    // The second removal finds nothing to remove and answers false.
    EXPECT_FALSE(youtube->removeListener(listener.get()));

    // No tags give an empty list.
    peers->tls->clearLog();
    // The log was emptied just before, so the first json line below belongs to this upload. If
    // there were none, at(0) would throw and fail the test.
    ASSERT_TRUE(upload(youtube.get()));
    std::ofstream(peers->path("metadata.json"), std::ios::trunc)
        << peers->tls->logged("json ").at(0);
    EXPECT_EQ("[]\n", outputOf("jq -c .snippet.tags " + peers->path("metadata.json")));

    // A second portal finds the stored token and shows no browser.
    peru::P<portal::youtube::CYoutube> again = makePortal();
    EXPECT_TRUE(again->authorize(nullptr));
    EXPECT_EQ(1, browsersMade);

    // Signing out forgets it: the next sign-in shows the browser again.
    again->signOut();
    EXPECT_TRUE(makePortal()->authorize(nullptr));
    EXPECT_EQ(2, browsersMade);
}

TEST_F(YoutubeTest, AnswersOfThePortal) {
    // A code of 0 expects a normal return, where an empty video text stands for a null video, as
    // with an answer whose id is empty or absent. Other codes expect a CPortalException with that
    // code and text. The flag put tells whether the file went out: open-403 fails on the opening
    // request, so no PUT is logged, while put-500 fails on the PUT itself.
    const struct {
        const char* mode;
        int code;  // 0: a video is answered
        std::string text;
        std::string video;
        bool put;
    } cases[] = {
        {"put-201", 0, "", "http://127.0.0.1/watch?v=vid201", true},
        {"empty-id", 0, "", "", true},
        {"no-id", 0, "", "", true},
        {"open-201", 201, "could not initialize video upload: response", "", false},
        {"open-403", 403, "could not initialize video upload: response{\"error\": \"quota\"}", "",
         false},
        {"no-location", 200, "no upload address", "", false},
        {"put-500", 500, "could not upload video: response{\"error\": \"broken\"}", "", true},
    };
    peru::P<portal::youtube::CYoutube> youtube = makePortal();
    // One sign-in serves all the cases, since the modes set below concern the upload peer alone.
    ASSERT_TRUE(youtube->authorize(nullptr));
    for (const auto& c : cases) {
        setPortalMode(c.mode);
        peers->tls->clearLog();
        try {
            peru::P<portal::youtube::IVideo> video = upload(youtube.get());
            // Reached when upload returns; a case that expected an error has a code other than 0
            // and fails here.
            EXPECT_EQ(0, c.code) << c.mode;
            EXPECT_EQ(c.video, video ? bytesOf(video->getURI()->getDescription()) : "") << c.mode;
        } catch (const portal::CPortalException& error) {
            EXPECT_EQ(c.code, error.getCode()) << c.mode;
            EXPECT_EQ(c.text, bytesOf(error.getText())) << c.mode;
            EXPECT_EQ("portal.youtube.exception", bytesOf(error.getType())) << c.mode;
        }
        EXPECT_EQ(c.put, !peers->tls->logged("request PUT").empty()) << c.mode;
    }

    // An answer that is not JSON is the HTTP client's error.
    setPortalMode("not-json");
    // Not a CPortalException, unlike the refusals in the table, so a caller that catches just that
    // class misses it.
    EXPECT_THROW(upload(youtube.get()), curlpp::http::CHTTPException);

    // A file that is not there fails before any request.
    setPortalMode("ok");
    peers->tls->clearLog();
    // The log was emptied after the mode request, so even one request by this upload would show
    // below.
    peru::P<peru::IURI> missing = peru::pathToURI(fromUTF8Bytes(peers->path("none.bin")));
    EXPECT_THROW(youtube->upload(missing.get(), String(u"t"), String(u"d"), nullptr),
                 peru::CException);
    EXPECT_TRUE(requests().empty());
}

TEST_F(YoutubeTest, AListenerCancelsTheTransfer) {
    peru::P<portal::youtube::CYoutube> youtube = makePortal();
    ASSERT_TRUE(youtube->authorize(nullptr));
    // Owned: the portal keeps it alive.
    youtube->addOwnedListener(peru::newObject<CRecordingListener>(false).get());
    try {
        upload(youtube.get());
        ADD_FAILURE() << "the cancelled upload succeeded";
    } catch (const curlpp::CURLException& error) {
        EXPECT_EQ(42, error.getCode());  // CURLE_ABORTED_BY_CALLBACK
    }
    // The listener that answers false has to go, or it would still be registered for the next
    // upload.
    youtube->removeAllListeners();

    // The portal listens to its client only while the file goes out: an
    // opening request alone reports no progress.
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>(true);
    youtube->addListener(listener.get());
    setPortalMode("open-403");
    EXPECT_THROW(upload(youtube.get()), portal::CPortalException);
    EXPECT_TRUE(listener->kinds.empty());
    // This listener was added without ownership and is destroyed before youtube, which is declared
    // earlier, so it is taken off first.
    youtube->removeListener(listener.get());
}

TEST_F(YoutubeTest, SignInErrorsNameTheirCause) {
    setOAuthMode("deny-fragment");
    peru::P<portal::youtube::CYoutube> youtube = makePortal();
    try {
        youtube->authorize(nullptr);
        ADD_FAILURE() << "a denied sign-in succeeded";
    } catch (const portal::CPortalException& error) {
        EXPECT_EQ(103, error.getCode());
        // The type chains the portal's own type and that of the cause with "->", while code and
        // text are those of the denied sign-in.
        EXPECT_EQ("portal.youtube.exception->oauth2.exception.access_denied",
                  bytesOf(error.getType()));
        EXPECT_EQ("The resource owner or authorization server denied the request.",
                  bytesOf(error.getText()));
    }

    portal::youtube::SYoutubeSettings broken = settings();
    // Replaces the hook in a copy of the settings, so the sign-in fails where the browser would be
    // made and browsersMade stays as it is.
    broken.oauthHooks.makeBrowser = [](void*) -> peru::P<siec2::IWebBrowser> {
        throw peru::CError(String(u"no engine"), String(u"Browser.Error"));
    };
    peru::P<portal::youtube::CYoutube> other = peru::newObject<portal::youtube::CYoutube>(broken);
    // Both client settings are needed here: without them authorize would end with code 100 before
    // it reached the hook.
    other->setProperty(portal::kPropertyClientId, String(u"lumi-client"));
    other->setProperty(portal::kPropertyClientSecret, String(u"s"));
    try {
        other->authorize(nullptr);
        ADD_FAILURE() << "a sign-in without a browser succeeded";
    } catch (const portal::CPortalException& error) {
        EXPECT_EQ(1, error.getCode());
        // The hook threw "Browser.Error"; the cause's type arrives in lower case.
        EXPECT_EQ("portal.youtube.exception->browser.error", bytesOf(error.getType()));
        EXPECT_EQ("no engine", bytesOf(error.getText()));
    }
}

}  // namespace
