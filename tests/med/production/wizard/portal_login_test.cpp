// The wizard's portal login over a fake portal: the client values it hands
// over, the answer it passes on, and the one log line, free of client
// values, when the client is missing or the portal raises.
#include "med/production/wizard/portal_login.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/production/wizard/i_portal_login.h"
#include "med/shell/registry_key.h"
#include "peru/object.h"
#include "support/recording_log.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Records what the login hands to a portal and answers as the test dictates. The fixture gives
// each test a complete client, a fresh portal and a recording log, and a test then spoils one of
// them, by clearing a client value, turning the answer round or making the portal throw. The
// outcome is read from the returned bool, the recorded calls and the log lines. The last test
// leaves the portal out and follows the client values from a registry file into the client struct.
class CFakePortal : public peru::CObject, public virtual IPortalLogin {
public:
    void setCallbackValue(int32_t id, const wxString& value) override { values[id] = value; }
    bool authorize(int32_t mode) override {
        authorizeModes.push_back(mode);
        // The message carries the secret on purpose: a login that copied the exception's text into
        // the log would fail expectOneLineWithoutSecrets.
        if (raises)
            throw std::runtime_error("refused secret " + values[101].ToStdString());
        return answer;
    }

    std::map<int32_t, wxString> values;
    std::vector<int32_t> authorizeModes;
    bool answer = true;
    bool raises = false;
};

class CPortalLoginTest : public ::testing::Test {
protected:
    void TearDown() override { m_log->stop(); }

    // The count is asserted first because lines[0] is read below. Searching for each value
    // separately catches a line that leaks just one of them.
    void expectOneLineWithoutSecrets() {
        ASSERT_EQ(m_log->lines.size(), 1u);
        for (const char* value : {"id-1", "s3cret", "https://example.test/success.php"})
            EXPECT_EQ(m_log->lines[0].find(value), std::string::npos) << value;
    }

    SPortalClient m_client{"id-1", "s3cret", "https://example.test/success.php", "upload"};
    peru::P<CFakePortal> m_portal = peru::newObject<CFakePortal>();
    peru::P<lumi_test::CRecordingLog> m_log = peru::newObject<lumi_test::CRecordingLog>("med");
};

TEST_F(CPortalLoginTest, HandsTheClientOverAndPassesTheAnswerOn) {
    EXPECT_TRUE(logInToPortal(*m_portal, m_client));
    // Comparing the whole map also proves that no further id was set. The ids 100 to 103 carry
    // client id, secret, redirect page and scope in that order.
    EXPECT_EQ(m_portal->values,
              (std::map<int32_t, wxString>{
                  {100, "id-1"}, {101, "s3cret"}, {102, m_client.redirectPage}, {103, "upload"}}));
    EXPECT_EQ(m_portal->authorizeModes, std::vector<int32_t>{0});
    m_portal->answer = false;
    EXPECT_FALSE(logInToPortal(*m_portal, m_client));
    // A portal that simply answers no is an ordinary outcome and leaves no log line, unlike a
    // missing client or an exception.
    EXPECT_TRUE(m_log->lines.empty());
}

TEST_F(CPortalLoginTest, AnUnconfiguredClientFailsBeforeThePortal) {
    // One empty value is enough to count as unconfigured, even with the other three still set.
    m_client.clientSecret.clear();
    EXPECT_FALSE(logInToPortal(*m_portal, m_client));
    // The empty list shows that authorize was not reached, so the refusal came from the login
    // itself.
    EXPECT_TRUE(m_portal->authorizeModes.empty());
    expectOneLineWithoutSecrets();
}

TEST_F(CPortalLoginTest, APortalThatRaisesIsARefusal) {
    m_portal->raises = true;
    // The exception must not leave logInToPortal; the caller sees the same false as for a refusal.
    EXPECT_FALSE(logInToPortal(*m_portal, m_client));
    expectOneLineWithoutSecrets();
}

TEST(ReadPortalClientTest, TheMachinesProductKeyHoldsTheClient) {
    lumi_test::CTempFolder folder;
    const wxString keyPath = "Software\\Tolmerra\\Tolmerra Lumivista 3";
    {
        // This key lives in an inner scope, so it is committed and destroyed before the same file
        // is opened again for reading below.
        CRegistryKey key(peru::win32::CRegistryHive(folder.path("HKLM.xml"), false), keyPath);
        key.setValue("med.portal.oauth2.clientid", wxString("id-7"));
        key.setValue("med.portal.oauth2.clientsecret", wxString("s3cret"));
        key.setValue("med.portal.oauth2.redirectpage",
                     wxString("https://maker.example/success.php"));
        key.setValue("med.portal.oauth2.scope", wxString("upload"));
        key.commit();
    }
    CRegistryKey machine(peru::win32::CRegistryHive(folder.path("HKLM.xml"), true), keyPath);
    const SPortalClient client = readPortalClient(machine);
    EXPECT_EQ(client.clientId, "id-7");
    EXPECT_EQ(client.clientSecret, "s3cret");
    EXPECT_EQ(client.redirectPage, "https://maker.example/success.php");
    EXPECT_EQ(client.scope, "upload");

    // The shipped machine settings hold the values, empty.
    CRegistryKey shipped(peru::win32::CRegistryHive(LUMI_PROGRAM_DATA_DIR "/HKLM.xml", true),
                         keyPath);
    for (const char* name : {"med.portal.oauth2.clientid", "med.portal.oauth2.clientsecret",
                             "med.portal.oauth2.redirectpage", "med.portal.oauth2.scope"}) {
        // Starts non-empty so that a value which exists and is empty can be told from one the
        // query never wrote.
        wxString value = "unset";
        EXPECT_TRUE(shipped.queryValue(name, value)) << name;
        EXPECT_TRUE(value.empty()) << name;
    }

    // No file: an empty client, which the login refuses.
    CRegistryKey missing(peru::win32::CRegistryHive(folder.path("none.xml"), true), keyPath);
    EXPECT_TRUE(readPortalClient(missing).clientId.empty());
}

}  // namespace
}  // namespace med
