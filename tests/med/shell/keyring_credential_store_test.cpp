// Portal log-ins in a private gnome-keyring, judged by secret-tool.
#include "med/shell/keyring_credential_store.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "med/shell/registry_settings.h"
#include "support/keyring_session.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The entries are written through one store object and judged twice, by an outside program and by
// a second store object, so nothing kept in the first object's memory can make the test pass.
TEST(CKeyringCredentialStoreTest, StoredEntriesAreFoundBySecretToolAndReadBack) {
    LUMI_SKIP_WITHOUT_KEYRING();
    {
        CKeyringCredentialStore store;
        // The bytes C3 A4 are UTF-8 for the one letter ä, so the store has to accept a password
        // outside ASCII.
        ASSERT_TRUE(store.store("youtube", "anna", wxString::FromUTF8("s3cret \xC3\xA4")));
        // Same portal, other user: the portal name alone is the key, so this log-in replaces
        // anna's instead of standing beside it.
        ASSERT_TRUE(store.store("youtube", "anna2", "newer"));
        ASSERT_TRUE(store.store("vimeo", "bernd", "other"));
    }
    lumi_test::SToolResult lookup = lumi_test::runTool("secret-tool lookup portal youtube");
    EXPECT_EQ(lookup.exitCode, 0);
    EXPECT_EQ(lookup.output, "newer");
    // A second store object (a second run) reads them back, one per portal.
    CKeyringCredentialStore again;
    PortalCredentials entries;
    ASSERT_TRUE(again.readAll(entries));
    // Comparing the whole map also catches a leftover entry for anna, which a check of single
    // portals would miss.
    EXPECT_EQ(entries, (PortalCredentials{{"youtube", {"anna2", "newer"}},
                                          {"vimeo", {"bernd", "other"}}}));
    // The entries outlive both store objects, and the next test expects its lookup of vimeo to
    // fail, so both are removed here.
    lumi_test::runTool("secret-tool clear portal youtube; secret-tool clear portal vimeo");
}

/// The settings' view of the program, with the keyring as its store.
class CKeyringHost : public ISettingsHost {
public:
    wxFileName getHomeFolder() override { return wxFileName::DirName("/"); }
    wxFileName getUserMusicFolder() override { return wxFileName::DirName("/"); }
    wxFileName getUserPicturesFolder() override { return wxFileName::DirName("/"); }
    void setLanguage(const wxString&) override {}
    // The reference points into this host, so it is valid only while the host lives.
    ICredentialStore& getCredentialStore() override { return keyring; }

    CKeyringCredentialStore keyring;
};

// Reading the settings is what moves a log-in: afterwards the keyring answers with the password
// and the hive file no longer mentions it.
TEST(CKeyringCredentialStoreTest, SettingsMoveLegacyLoginsAndSkipEmptyPasswords) {
    LUMI_SKIP_WITHOUT_KEYRING();
    lumi_test::CTempFolder folder;
    const char* const keyPath = "Software\\Tolmerra\\Tolmerra Lumivista 3";
    peru::win32::CRegistryHive hive(folder.path("HKCU.xml"), false);
    CRegistryKey legacy(hive, keyPath);
    legacy.setValue("med.portaldata.youtube.username", wxString("anna"));
    legacy.setValue("med.portaldata.youtube.password", wxString("plain"));
    legacy.commit();
    CKeyringHost host;
    CRegistryKey userKey(hive, keyPath);
    CRegistryKey machineKey(peru::win32::CRegistryHive("", true), keyPath);
    SAppSettings settings;
    SAppSettingsExtras extras;
    readRegistrySettings(userKey, machineKey, settings, extras, host);
    EXPECT_EQ(lumi_test::runTool("secret-tool lookup portal youtube").output, "plain");
    // `grep -c` prints a count even when nothing matches, but none for a file it cannot open. The
    // exact "0\n" therefore also proves that the hive file is there; `-i` covers names written in
    // another case.
    EXPECT_EQ(lumi_test::runTool("grep -ci portaldata '" + folder.path("HKCU.xml") + "'").output,
              "0\n");

    // A user name without a password must leave no keyring entry, which secret-tool reports with
    // an exit code other than 0.
    settings.portalData["vimeo"] = {"bernd", ""};
    writeRegistrySettings(userKey, settings, extras, host);
    EXPECT_NE(lumi_test::runTool("secret-tool lookup portal vimeo").exitCode, 0);
    lumi_test::runTool("secret-tool clear portal youtube");
}

}  // namespace
}  // namespace med
