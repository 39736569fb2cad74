// The settings record through a temporary hive: every rule of the value table
// as a case, the machine language, the portal log-ins and bad hives.
#include "med/shell/registry_settings.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/colour.h>

#include "med/core/string_lists.h"
#include "med/shell/registry_key.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The user's and the machine's hive are both read at this same path; only the file behind them
// differs.
const char* const kKeyPath = "Software\\Tolmerra\\Tolmerra Lumivista 3";

/// The toolkit's colour database, which a running toolkit has made (colour
/// names are looked up there).
class CColourDatabaseEnvironment : public testing::Environment {
public:
    // The tests here run without a GUI fixture, so nothing else may have made the database. If the
    // toolkit did make one, it is kept, since replacing it would lose the pointer to it.
    void SetUp() override {
        if (!wxTheColourDatabase)
            wxTheColourDatabase = new wxColourDatabase;
    }
};

// The initialiser runs before main, which registers the environment ahead of the first test.
// GoogleTest takes ownership of the object, so it must not be deleted here; the variable exists
// only to make the call happen.
const testing::Environment* const g_colourDatabase =
    testing::AddGlobalTestEnvironment(new CColourDatabaseEnvironment);

/// Portal log-ins in memory; `available` false acts as a missing keyring.
class CMemoryCredentialStore : public ICredentialStore {
public:
    bool readAll(PortalCredentials& entries) override {
        // Failure leaves the caller's map untouched, so a missing store can be told from an empty
        // one, which returns true.
        if (!available)
            return false;
        // Replaces the whole map instead of merging into it.
        entries = stored;
        return true;
    }
    bool store(const wxString& portal, const wxString& user, const wxString& password) override {
        if (!available)
            return false;
        // One log-in per portal: storing again for the same portal overwrites the earlier user and
        // password.
        stored[portal] = {user, password};
        return true;
    }

    bool available = true;
    PortalCredentials stored;
};

// Gives the settings code folders inside the temporary folder and records what it asks for. The
// paths are only names here; the test fixture creates the music and picture folders, and home
// along with them.
class CTestHost : public ISettingsHost {
public:
    explicit CTestHost(const lumi_test::CTempFolder& folder)
        : home(wxFileName::DirName(folder.path("home"))),
          music(wxFileName::DirName(folder.path("home/Music"))),
          pictures(wxFileName::DirName(folder.path("home/Pictures"))) {}
    wxFileName getHomeFolder() override { return home; }
    wxFileName getUserMusicFolder() override { return music; }
    wxFileName getUserPicturesFolder() override { return pictures; }
    void setLanguage(const wxString& code) override {
        language = code;
        // Counted so that a test can tell "never called" from a call that sets the language
        // already in place.
        ++languageCalls;
    }
    ICredentialStore& getCredentialStore() override { return credentials; }

    wxFileName home, music, pictures;
    wxString language = "system";
    int languageCalls = 0;
    CMemoryCredentialStore credentials;
};

// Members are initialised in the order they are declared, so the folder must stay first, the hives
// ahead of the user's key that is built on one of them. A test usually stores raw values, calls
// read() and checks the settings, the extras and the host.
class CRegistrySettingsTest : public testing::Test {
protected:
    CRegistrySettingsTest()
        : userHive(folder.path("config/HKCU.xml"), false),
          machineHive(folder.path("program/HKLM.xml"), false),
          userKey(userHive, kKeyPath),
          machineKey(peru::win32::CRegistryHive(folder.path("program/HKLM.xml"), true), kKeyPath),
          host(folder) {
        std::filesystem::create_directories(folder.path("home/Music"));
        std::filesystem::create_directories(folder.path("home/Pictures"));
        // The machine's language is written only now, after machineKey was built. The tests still
        // see de-DE through machineKey, so a key has to pick up what is committed to its file
        // after its construction.
        CRegistryKey machine(machineHive, kKeyPath);
        machine.setValue("defaultLangID", wxString("de-DE"));
        machine.commit();
    }

    /// Writes values into the user's key, as an earlier run or version did.
    void store(std::initializer_list<std::pair<const char*, long>> numbers,
               std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
        // A key of its own, separate from userKey, so that read() has to find the values through
        // the hive and not in memory left by this write.
        CRegistryKey key(userHive, kKeyPath);
        for (const auto& [name, value] : numbers)
            key.setValue(name, value);
        for (const auto& [name, value] : texts)
            key.setValue(name, wxString::FromUTF8(value));
        key.commit();
    }

    // Reads into the fixture's settings without resetting them first. Fields that the read leaves
    // alone keep what the test put there, which several tests use to detect untouched values.
    void read() { readRegistrySettings(userKey, machineKey, settings, extras, host); }

    std::string hiveText() { return lumi_test::readBytes(folder.path("config/HKCU.xml")); }

    lumi_test::CTempFolder folder;
    peru::win32::CRegistryHive userHive;
    peru::win32::CRegistryHive machineHive;
    CRegistryKey userKey;
    CRegistryKey machineKey;
    CTestHost host;
    SAppSettings settings;
    SAppSettingsExtras extras;
};

// Without a user key the two fields part ways: globalPictureDuration goes from 99 to 30, while
// autosaveInterval keeps the caller's 7. The language must not be touched at all, not even set to
// the machine's.
TEST_F(CRegistrySettingsTest, NoKeyKeepsDefaultsAndAsksNoMachineLanguage) {
    settings.globalPictureDuration = 99;
    settings.autosaveInterval = 7;
    read();
    EXPECT_EQ(settings.globalPictureDuration, 30);
    EXPECT_EQ(settings.autosaveInterval, 7);
    EXPECT_EQ(host.languageCalls, 0);
    EXPECT_EQ(host.language, "system");
}

// An empty language text in an existing key is the case that consults the machine's defaultLangID,
// here de-DE. A text that is not empty, such as fr-FR, is handed to the host as it stands.
TEST_F(CRegistrySettingsTest, EmptyLanguageTakesTheMachineLanguage) {
    store({{"med.displaysafezone", 1}, {"med.globalelementduration", 20}}, {{"med.language", ""}});
    read();
    EXPECT_EQ(host.language, "de-DE");
    EXPECT_TRUE(settings.displaySafeZone);
    EXPECT_EQ(settings.globalElementDuration, 20);
    store({}, {{"med.language", "fr-FR"}});
    read();
    EXPECT_EQ(host.language, "fr-FR");
}

TEST_F(CRegistrySettingsTest, ValueRulesAsATable) {
    struct SCase {
        const char* name;
        long stored;
        // Returning double lets integer, boolean and fractional fields share one expected column;
        // a true flag compares as 1.
        std::function<double(const SAppSettings&, const SAppSettingsExtras&)> field;
        double expected;
    };
    // An aspect ratio of 0 or 3 becomes 2, while 1 is kept. The slider position is clamped to 0 to
    // 100, so 150 gives 100 and -5 gives 0. Durations and upload speeds are stored in hundredths:
    // 250 reads as 2.5 and 1234 as 12.34. The sash position keeps its sign, and a flag is true for
    // a number other than 0, such as 7.
    const SCase cases[] = {
        {"med.aspectratio", 0, [](auto&, auto& e) { return e.aspectRatio; }, 2},
        {"med.aspectratio", 3, [](auto&, auto& e) { return e.aspectRatio; }, 2},
        {"med.aspectratio", 1, [](auto&, auto& e) { return e.aspectRatio; }, 1},
        {"med.lastqualitysliderposition", 150,
         [](auto& s, auto&) { return s.lastQualitySliderPosition; }, 100},
        {"med.lastqualitysliderposition", -5,
         [](auto& s, auto&) { return s.lastQualitySliderPosition; }, 0},
        {"med.singlepictureduration", 250, [](auto& s, auto&) { return s.singlePictureDuration; },
         2.5},
        {"med.lastaverageuploadspeed", 1234,
         [](auto& s, auto&) { return s.lastAverageUploadSpeed; }, 12.34},
        {"med.lastsashposition", -1, [](auto& s, auto&) { return s.lastSashPosition; }, -1},
        {"med.hardwaresupport", 0, [](auto& s, auto&) { return s.hardwareSupport; }, 0},
        {"med.windowmaximized", 7, [](auto& s, auto&) { return s.windowMaximized; }, 1},
    };
    for (const SCase& c : cases) {
        store({{c.name, c.stored}});
        // Starts every case from the defaults, so a field cannot pass with the value an earlier
        // case left in it.
        settings = SAppSettings();
        extras = SAppSettingsExtras();
        read();
        EXPECT_DOUBLE_EQ(c.field(settings, extras), c.expected) << c.name << " = " << c.stored;
    }
}

// With only the x of the size stored, the pair is ignored as a whole and stays at (-1, -1), rather
// than mixing 800 with a default height. The position has both halves and is taken.
TEST_F(CRegistrySettingsTest, WindowSizeNeedsBothValues) {
    store({{"med.lastwindowsize.x", 800}, {"med.lastwindowposition.x", 10},
           {"med.lastwindowposition.y", 20}});
    read();
    EXPECT_EQ(settings.lastWindowSize, wxSize(-1, -1));
    EXPECT_EQ(settings.lastWindowPosition, wxPoint(10, 20));
}

TEST_F(CRegistrySettingsTest, FoldersFallBackToKnownFolders) {
    // Only "projects" is created. The folder "deleted" is named in the hive but does not exist on
    // disk, so its setting falls back to home; the music and add-file paths have no stored value
    // and take the host's music and picture folders.
    std::filesystem::create_directories(folder.path("projects"));
    // The path strings are temporaries that live until the end of this statement, so their c_str()
    // pointers are valid only during the call to store.
    store({{"med.autosaveinterval", 5}},
          {{"med.lastloadprojectpath", folder.path("projects").c_str()},
           {"med.lastencodedfilesavedir", folder.path("deleted").c_str()}});
    read();
    EXPECT_EQ(settings.lastLoadProjectPath.GetFullPath(),
              wxFileName::DirName(folder.path("projects")).GetFullPath());
    EXPECT_EQ(settings.lastEncodedFileSaveDir.GetFullPath(), host.home.GetFullPath());
    EXPECT_EQ(settings.lastLoadMusicPath.GetFullPath(), host.music.GetFullPath());
    EXPECT_EQ(settings.lastAddFilePath.GetFullPath(), host.pictures.GetFullPath());
}

// Empty, unknown and absent colour texts all read as white, and the list is filled up to 16
// entries whatever the hive holds. In the other direction, a colour with a known name is written
// as that name, and another one as rgb(r, g, b).
TEST_F(CRegistrySettingsTest, ColoursAndPluginLists) {
    store({{"med.autosaveinterval", 5}},
          {{"med.customcolor0", ""},
           {"med.customcolor1", "rgb(10, 20, 30)"},
           {"med.customcolor2", "no such colour"},
           {"med.lastrandomplugins", "fade;wipe;spin"}});
    read();
    ASSERT_EQ(extras.customColours.size(), 16u);
    EXPECT_EQ(extras.customColours[0], wxColour(255, 255, 255));
    EXPECT_EQ(extras.customColours[1], wxColour(10, 20, 30));
    EXPECT_EQ(extras.customColours[2], wxColour(255, 255, 255));
    EXPECT_EQ(extras.customColours[15], wxColour(255, 255, 255));
    EXPECT_EQ(settings.lastRandomPlugins, wxArrayString(3, std::array<wxString, 3>{"fade", "wipe", "spin"}.data()));
    EXPECT_EQ(colourToSettingText(wxColour(255, 255, 255)), "white");
    EXPECT_EQ(colourToSettingText(wxColour(1, 2, 3)), "rgb(1, 2, 3)");
}

TEST_F(CRegistrySettingsTest, WriteAndReadBackRoundTrip) {
    // Numbers are cut, not rounded, when written: 15.7 is stored as 15, and 2.499 becomes 249
    // hundredths, which reads back as 2.49.
    settings.globalElementDuration = 15.7;
    settings.singlePictureDuration = 2.499;
    settings.lastSashPosition = -1;
    settings.lastDiscTitle = wxString::FromUTF8("Sommer \xC3\xA4");
    settings.lastRandomPlugins.Add("fade");
    settings.lastRandomPlugins.Add("wipe");
    settings.lastLoadProjectPath = host.pictures;
    settings.portalData["youtube"] = {"anna", "s3cret"};
    // A log-in with an empty password is not kept: only youtube reaches the credential store and
    // comes back below.
    settings.portalData["vimeo"] = {"bernd", ""};
    extras.customColours[3] = wxColour(1, 2, 3);
    writeRegistrySettings(userKey, settings, extras, host);

    long number = 0;
    // A fresh key on the same hive, to check what was written rather than what userKey may still
    // hold.
    CRegistryKey check(userHive, kKeyPath);
    EXPECT_TRUE(check.queryValue("med.globalelementduration", number));
    EXPECT_EQ(number, 15);
    EXPECT_TRUE(check.queryValue("med.singlepictureduration", number));
    EXPECT_EQ(number, 249);
    EXPECT_TRUE(check.queryValue("med.lastsashposition", number));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(host.credentials.stored,
              (PortalCredentials{{"youtube", {"anna", "s3cret"}}}));

    // Both records start from defaults, so a matching value must have come through the hive or the
    // credential store.
    SAppSettings back;
    SAppSettingsExtras backExtras;
    readRegistrySettings(userKey, machineKey, back, backExtras, host);
    EXPECT_EQ(back.lastDiscTitle, settings.lastDiscTitle);
    EXPECT_EQ(back.lastRandomPlugins, settings.lastRandomPlugins);
    EXPECT_DOUBLE_EQ(back.singlePictureDuration, 2.49);
    EXPECT_EQ(back.lastLoadProjectPath.GetFullPath(), host.pictures.GetFullPath());
    EXPECT_EQ(backExtras.customColours[3], wxColour(1, 2, 3));
    EXPECT_EQ(back.portalData, (PortalCredentials{{"youtube", {"anna", "s3cret"}}}));

    lumi_test::SToolResult lint = lumi_test::runTool(
        "xmllint --noout '" + folder.path("config/HKCU.xml") + "' 2>&1");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    // The search ignores case and covers value names too, so neither the password nor an entry for
    // it may appear under the config folder.
    EXPECT_EQ(lumi_test::runTool("grep -ri password '" + folder.path("config") + "'").output, "");
}

TEST_F(CRegistrySettingsTest, AWriterKilledMidWayLeavesOneWholeRecord) {
    // The child writes records whose drive index and autosave interval agree
    // until it is killed; every kill must leave a hive from one whole write.
    settings.autosaveInterval = settings.lastDriveIndex;
    writeRegistrySettings(userKey, settings, extras, host);
    int mostWritten = 0;
    const std::string hive = folder.path("config/HKCU.xml");
    // A changed inode means that another file was put in the old one's place. It gives 0 when the
    // file cannot be read, so a missing hive also compares as different from an existing one.
    const auto inodeOfHive = [&] {
        struct stat status {};
        return ::stat(hive.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    // Each write syncs the file to disk, which takes milliseconds. The last
    // round kills once a new record has replaced the file, however busy the
    // machine is.
    for (int delayMs : {2, 15, 60, 250, -1}) {
        // Taken before the fork; taken later, it could already be the inode of the child's first
        // record, and the wait below would miss that change.
        const ino_t inodeBefore = inodeOfHive();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // This loop has no exit, so the child ends only by the signal. It must not return from
            // the test, or it would destroy the fixture and with it the temporary folder that the
            // parent still uses.
            for (int i = 1;; ++i) {
                settings.lastDriveIndex = i;
                settings.autosaveInterval = i;
                writeRegistrySettings(userKey, settings, extras, host);
            }
        }
        if (delayMs >= 0) {
            usleep(static_cast<useconds_t>(delayMs) * 1000);
        } else {
            // The limit keeps a writer that makes no progress from hanging the test.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (inodeOfHive() == inodeBefore && std::chrono::steady_clock::now() < limit)
                usleep(5000);
        }
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up its write.
        kill(child, SIGKILL);
        // Waits until the child is really gone; otherwise it could still be writing while the hive
        // is checked.
        waitpid(child, nullptr, 0);
        lumi_test::SToolResult lint = lumi_test::runTool(
            "xmllint --noout '" + folder.path("config/HKCU.xml") + "' 2>&1");
        EXPECT_EQ(lint.exitCode, 0) << delayMs << ": " << lint.output;
        CRegistryKey key(userHive, kKeyPath);
        SAppSettings back;
        SAppSettingsExtras backExtras;
        readRegistrySettings(key, machineKey, back, backExtras, host);
        // The child raises both numbers together, so unequal values would show a record mixed from
        // two writes.
        EXPECT_EQ(back.lastDriveIndex, back.autosaveInterval) << delayMs;
        // The child's changes to settings stay in its own memory, so the hive is the only place to
        // see how far it got.
        mostWritten = std::max(mostWritten, back.lastDriveIndex);
    }
    EXPECT_GT(mostWritten, 0) << "the writer never got to write";
}

// Only a full pair of user name and password moves: youtube lands in the settings and the store,
// and both of its values leave the hive. vimeo has no password, so it is not taken as a log-in and
// its user name stays where it was.
TEST_F(CRegistrySettingsTest, LegacyPortalValuesMoveIntoTheStore) {
    store({{"med.autosaveinterval", 5}},
          {{"med.portaldata.youtube.username", "anna"},
           {"med.portaldata.youtube.password", "plain"},
           {"med.portaldata.vimeo.username", "bernd"}});
    read();
    EXPECT_EQ(settings.portalData, (PortalCredentials{{"youtube", {"anna", "plain"}}}));
    EXPECT_EQ(host.credentials.stored, (PortalCredentials{{"youtube", {"anna", "plain"}}}));
    CRegistryKey check(userHive, kKeyPath);
    EXPECT_FALSE(check.hasValue("med.portaldata.youtube.username"));
    EXPECT_FALSE(check.hasValue("med.portaldata.youtube.password"));
    EXPECT_TRUE(check.hasValue("med.portaldata.vimeo.username"));
    EXPECT_EQ(lumi_test::runTool("grep -ri password '" + folder.path("config") + "'").output, "");
}

TEST_F(CRegistrySettingsTest, WithoutAStoreLegacyValuesStay) {
    // With no store to take it, the log-in is still read into the settings, but it must stay in
    // the hive, or it would be lost on the next start.
    host.credentials.available = false;
    store({{"med.autosaveinterval", 5}},
          {{"med.portaldata.youtube.username", "anna"},
           {"med.portaldata.youtube.password", "plain"}});
    read();
    EXPECT_EQ(settings.portalData.size(), 1u);
    EXPECT_TRUE(CRegistryKey(userHive, kKeyPath).hasValue("med.portaldata.youtube.password"));
}

TEST_F(CRegistrySettingsTest, BadHivesKeepDefaults) {
    struct SCase {
        const char* name;
        std::string bytes;
    };
    // The third case ends in C3, the first byte of a two-byte UTF-8 character whose second byte is
    // absent.
    const SCase cases[] = {
        {"not XML", "this is no hive"},
        {"cut off", "<registry><key name=\"Software\"><key name=\"Tol"},
        {"cut UTF-8", "<registry><key name=\"\xC3"},
    };
    for (const SCase& c : cases) {
        // The bytes are written straight to the file, without a hive object, so the folder has to
        // be made here.
        std::filesystem::create_directories(folder.path("config"));
        lumi_test::writeBytes(folder.path("config/HKCU.xml"), c.bytes);
        settings = SAppSettings();
        // The 9 differs from the default of 5, so it shows that a bad hive leaves the caller's
        // value alone instead of resetting it.
        settings.autosaveInterval = 9;
        read();
        EXPECT_EQ(settings.autosaveInterval, 9) << c.name;
    }
    // Text where a number belongs reads as absent.
    std::filesystem::remove(folder.path("config/HKCU.xml"));
    // One unusable value must not cost the others: the interval keeps its default of 5, and the
    // drive index 2 is still read.
    store({{"med.lastdriveindex", 2}}, {{"med.autosaveinterval", "ten"}});
    settings = SAppSettings();
    read();
    EXPECT_EQ(settings.autosaveInterval, 5);
    EXPECT_EQ(settings.lastDriveIndex, 2);
}

TEST_F(CRegistrySettingsTest, UnwritableFolderIsLoggedNotRaised) {
    // A file where the config folder belongs refuses even root.
    folder.write("blocked", "a file, not a folder");
    CRegistryKey blocked(peru::win32::CRegistryHive(folder.path("blocked/sub/HKCU.xml"), false),
                         kKeyPath);
    // The hive's parent folder cannot be created below a regular file, so the write must fail, and
    // that failure may not reach the caller as an exception.
    EXPECT_NO_THROW(writeRegistrySettings(blocked, settings, extras, host));
}

TEST(CRegistryKeyTest, DwordMinusOneAndDefaultValue) {
    lumi_test::CTempFolder folder;
    peru::win32::CRegistryHive hive(folder.path("HKCU.xml"), false);
    CRegistryKey key(hive, "Software\\Test");
    // Making a key object does not create the key; it exists only once values have been committed.
    EXPECT_FALSE(key.exists());
    EXPECT_TRUE(key.isEmpty());
    key.setValue("count", -1L);
    key.setValue("", wxString("/usr/bin/player"));
    key.commit();
    long number = 0;
    // Value names are matched without regard to case: "COUNT" finds "count". The -1 must keep its
    // sign, since the same 32 bits read as unsigned would give 4294967295.
    EXPECT_TRUE(key.queryValue("COUNT", number));
    EXPECT_EQ(number, -1);
    wxString text;
    // A number is not converted when text is asked for; the query reports failure instead.
    EXPECT_FALSE(key.queryValue("count", text));
    // The empty name addresses the key's default value, which also counts as one of the two names
    // below.
    EXPECT_TRUE(key.queryValue("", text));
    EXPECT_EQ(text, "/usr/bin/player");
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(key.getValueNames().size(), 2u);
}

TEST(StringListsTest, JoinAndSplit) {
    wxArrayString abc;
    for (const char* entry : {"A", "B", "C"})
        abc.Add(entry);
    EXPECT_EQ(joinStringList(abc), "A;B;C");
    EXPECT_EQ(splitStringList("A;B;C"), abc);
    wxArrayString leadingEmpty;
    leadingEmpty.Add("");
    leadingEmpty.Add("B");
    // A leading empty entry is lost when joining: the result is "B", not ";B", so such a list does
    // not survive a round trip.
    EXPECT_EQ(joinStringList(leadingEmpty), "B");
    // Cutting at each of the three separators would give four entries, but only three come back.
    EXPECT_EQ(splitStringList("A;;C;").size(), 3u);
}

}  // namespace
}  // namespace med
