// The offline internet-services library: product and data files, channel
// switches kept across sessions in the user's registry, menu images kept
// inside the base folder, link addresses and problem reports in the outbox.
#include "zunet.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace {

// Widens one byte at a time, so only ASCII text comes out unchanged; a UTF-8 letter of two bytes
// would become two wrong characters.
std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

/// The library's text, freed; "(null)" for null.
std::string take(wchar_t* text) {
    // Null returns early because the loop below reads through the pointer. The marker "(null)"
    // keeps a missing text apart from an empty one, which comes back as "".
    if (!text)
        return "(null)";
    std::string narrow;
    for (const wchar_t* c = text; *c; ++c)
        narrow += *c < 128 ? char(*c) : '?';
    // The text is freed once it is copied, so a pointer can be taken only once.
    zunet_FreeWideString(text);
    return narrow;
}

std::string take(char* text) {
    std::string result = text ? text : "(null)";
    zunet_FreeString(text);
    return result;
}

// The two channels differ in whether the user may switch them. Of the four menu items only the
// first has an image inside the base folder: the last goes down into "menu", back up to the base
// folder and then one level above it.
const char* const kDataFile = R"(<zunet languagesupport="1">
  <channel id="news" name="News" description="Product news" hint="Now and then" enabled="1" configurable="1"/>
  <channel id="fixed" name="Fixed" enabled="1" configurable="0"/>
  <menu index="0">
    <item id="100" text="Tutorials" image="menu/tutorials.png"/>
    <item id="101" text="Outside" image="../x.png"/>
    <item id="102" text="Absolute" image="/etc/x.png"/>
    <item id="103" text="Climbing" image="menu/../../x.png"/>
  </menu>
  <message type="3" text="Hello"/>
</zunet>)";

class CZunetTest : public ::testing::Test {
protected:
    // The two XDG folders are redirected before start(), so that the registry file and the outbox
    // land in the temporary folder, where the tests look for them.
    void SetUp() override {
        environment.set("XDG_CONFIG_HOME", folder.path("config"));
        environment.set("XDG_DATA_HOME", folder.path("data"));
        std::filesystem::create_directories(folder.path("program"));
        folder.write("program/zunet.xml", kDataFile);
        folder.write("program/product.xml",
                     "<product displayversion=\"3.0.6 Plus\"><links "
                     "template=\"https://example.invalid/{key}?p={product}&amp;x={extra}\"/></product>");
        start();
    }
    // Runs even when start() failed, and after the last test has already destroyed the library, so
    // zunet_Destroy must accept a call with nothing initialised.
    void TearDown() override { zunet_Destroy(); }

    // Kept apart from SetUp so that a test can destroy the library and start it again on the same
    // folders. A failed ASSERT leaves only this method: after SetUp googletest skips the test
    // body, but a test that calls start() itself runs on.
    void start() {
        ASSERT_EQ(zunet_Init(ZUNET_INTERFACE_VERSION), ZUNET_OK);
        ASSERT_EQ(zunet_SetBaseFolder(wideOf(folder.path("program")).c_str()), ZUNET_OK);
        ASSERT_EQ(zunet_SetUserRegistryKey(ZUNET_HKEY_CURRENT_USER,
                                           L"Software\\Tolmerra\\Tolmerra Lumivista 3\\tlm_inet"),
                  ZUNET_OK);
        ASSERT_EQ(zunet_SetProductFile(wideOf(folder.path("program/product.xml")).c_str()), ZUNET_OK);
        zunet_SetProductID(L"0866");
        zunet_SetProductName(L"Tolmerra Lumivista 3");
        zunet_SetProductVersion(L"3.0.6");
    }

    lumi_test::CPinnedEnvironment environment;
    // Members are destroyed after TearDown, so the folder still exists while the library shuts
    // down.
    lumi_test::CTempFolder folder;
};

TEST_F(CZunetTest, ListsTheDataFile) {
    ASSERT_EQ(zunet_ChannelsGetCount(), 2);
    EXPECT_EQ(take(zunet_ChannelsGetID(0)), "news");
    EXPECT_EQ(take(zunet_ChannelsGetDescription(L"news")), "Product news");
    EXPECT_EQ(take(zunet_ChannelsGetHint(L"news")), "Now and then");
    EXPECT_EQ(zunet_ChannelsSettingsAllowed(L"news"), 1);
    EXPECT_EQ(zunet_ChannelsSettingsAllowed(L"fixed"), 0);
    // Two channels have the indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(take(zunet_ChannelsGetID(2)), "(null)");
    EXPECT_EQ(take(zunet_ChannelsGetName(L"unknown")), "(null)");
    EXPECT_EQ(zunet_GetMenuItemsCount(0), 4);
    EXPECT_EQ(zunet_GetMenuItemsCount(1), 0);
    // Takes the menu index and the position within it, while the text lookup below goes by the
    // item's id.
    EXPECT_EQ(zunet_GetMenuItemsID(0, 1), 101);
    EXPECT_EQ(take(zunet_GetMenuItemsTextByMenuID(100)), "Tutorials");
    EXPECT_EQ(zunet_ProcessMenuItem(nullptr, 100), ZUNET_ANSWER_DONE);
    EXPECT_EQ(zunet_ProcessMenuItem(nullptr, 999), ZUNET_ANSWER_FAILED);
    EXPECT_EQ(zunet_GetInAppMessageCount(), 1);
    EXPECT_EQ(zunet_GetInAppMessageType(0), 3);
    EXPECT_EQ(take(zunet_GetInAppMessageText(0)), "Hello");
    EXPECT_EQ(zunet_LanguageSupportIsEnabled(), 1);
    // The answer comes from product.xml; the version passed in is only the fallback, as the link
    // test shows.
    EXPECT_EQ(take(zunet_GetProductDisplayVersion(L"3.0.6")), "3.0.6 Plus");
}

TEST_F(CZunetTest, MenuImagesStayInsideTheBaseFolder) {
    // The picture itself is never written, so the path is given without the file having to exist.
    EXPECT_EQ(take(zunet_GetMenuItemsImagePNG(0, 0)), folder.path("program/menu/tutorials.png"));
    EXPECT_EQ(take(zunet_GetMenuItemsImagePNG(0, 1)), "(null)");
    EXPECT_EQ(take(zunet_GetMenuItemsImagePNG(0, 2)), "(null)");
    EXPECT_EQ(take(zunet_GetMenuItemsImagePNG(0, 3)), "(null)");
}

TEST_F(CZunetTest, ChannelSwitchesSurviveARestart) {
    EXPECT_EQ(zunet_ChannelsGetEnabled(L"news"), 1);
    EXPECT_EQ(zunet_ChannelsEnable(L"news", 0), ZUNET_OK);
    EXPECT_EQ(zunet_ChannelsEnable(L"unknown", 0), ZUNET_E_INVALID_ARG);
    // Only what reached the disk survives this; the new start reads the same registry key again.
    zunet_Destroy();
    start();
    // The stored 0 wins over enabled="1" in the data file, while the channel that was not switched
    // keeps its value from there.
    EXPECT_EQ(zunet_ChannelsGetEnabled(L"news"), 0);
    EXPECT_EQ(zunet_ChannelsGetEnabled(L"fixed"), 1);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout '" + folder.path("config") +
                                 "/lumivista/registry/HKCU.xml'")
                  .exitCode,
              0);
}

TEST_F(CZunetTest, LinkAddressesComeFromTheTemplate) {
    // The blank and the ampersand of the extra text are escaped, so "b&c" cannot begin a new
    // parameter. The language is left out because the template has no place for it.
    EXPECT_EQ(take(zunet_MakeLinkTargetURL(L"support", L"0866", L"3.0.6", L"", L"de", L"a b&c")),
              "https://example.invalid/support?p=0866&x=a%20b%26c");
    folder.write("program/product.xml", "<product><links template=\"\"/></product>");
    zunet_SetProductFile(wideOf(folder.path("program/product.xml")).c_str());
    // An empty template gives an empty address, not null, which take() would show as "(null)".
    EXPECT_EQ(take(zunet_MakeLinkTargetURL(L"support", L"0866", L"3", L"", L"de", nullptr)), "");
    EXPECT_EQ(take(zunet_GetProductDisplayVersion(L"3.0.6")), "3.0.6");
}

TEST_F(CZunetTest, ProblemReportIsAZipOfTheFilesThatExist) {
    folder.write("med.log", "log line\n");
    folder.write("med.1.log", "older line\n");
    zunet_ProblemReportAddFile(wideOf(folder.path("med_crashlog.log")).c_str());  // missing
    zunet_ProblemReportAddFile(wideOf(folder.path("med.log")).c_str());
    zunet_ProblemReportAddFile(wideOf(folder.path("med.1.log")).c_str());
    EXPECT_EQ(zunet_CanContactSupport(nullptr), ZUNET_ANSWER_SUPPORT_REACHABLE);
    EXPECT_EQ(zunet_ProblemReportGetLastArchive(), nullptr);
    ASSERT_EQ(zunet_ProblemReportSend(nullptr), ZUNET_ANSWER_DONE);

    const std::string outbox = folder.path("data/lumivista/problem_reports");
    std::string archive;
    // The temporary folder is new for each test, so the one report just sent is the only entry to
    // find.
    for (const auto& entry : std::filesystem::directory_iterator(outbox))
        archive = entry.path().string();
    ASSERT_FALSE(archive.empty());
    // The program shows where the report is kept.
    EXPECT_EQ(take(zunet_ProblemReportGetLastArchive()), archive);
    // The outbox must be open to its owner alone (mode 0700), since reports carry log files.
    EXPECT_EQ(std::filesystem::status(outbox).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(lumi_test::runTool("unzip -tq '" + archive + "'").exitCode, 0);
    // Files are stored by bare name in the order they were added, without the missing one, and the
    // report text comes last.
    EXPECT_EQ(lumi_test::runTool("unzip -Z1 '" + archive + "'").output,
              "med.log\nmed.1.log\nreport.txt\n");
    EXPECT_EQ(lumi_test::runTool("unzip -p '" + archive + "' med.1.log").output, "older line\n");
    std::string text = lumi_test::runTool("unzip -p '" + archive + "' report.txt").output;
    EXPECT_NE(text.find("Tolmerra Lumivista 3 (0866)"), std::string::npos) << text;

    // The files were handed over: the next report holds only its text.
    ASSERT_EQ(zunet_ProblemReportSend(nullptr), ZUNET_ANSWER_DONE);
    int archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(outbox))
        archives += entry.is_regular_file();
    // The second report gets an archive of its own, even right after the first, and does not
    // replace it.
    EXPECT_EQ(archives, 2);
}

TEST_F(CZunetTest, MalformedFilesGiveEmptyListsAndCallsNeedInit) {
    // The text breaks off inside a tag. start() still expects ZUNET_OK from each call, so a broken
    // data file shows only as empty lists.
    folder.write("program/zunet.xml", "<zunet><channel id=\"news\"");
    zunet_Destroy();
    start();
    EXPECT_EQ(zunet_ChannelsGetCount(), 0);
    EXPECT_EQ(zunet_GetMenuItemsCount(0), 0);
    EXPECT_EQ(zunet_SetBaseFolder(nullptr), ZUNET_E_INVALID_ARG);
    EXPECT_EQ(zunet_SetUserRegistryKey(42, L"x"), ZUNET_E_INVALID_ARG);
    zunet_Destroy();
    // Without Init each kind of call has its own answer: an error code, a count of 0 or
    // ZUNET_ANSWER_FAILED.
    EXPECT_EQ(zunet_SetProductID(L"x"), ZUNET_E_NOT_INITIALISED);
    EXPECT_EQ(zunet_ChannelsGetCount(), 0);
    EXPECT_EQ(zunet_ProblemReportSend(nullptr), ZUNET_ANSWER_FAILED);
    EXPECT_EQ(zunet_Init(1), ZUNET_E_INVALID_ARG);
    EXPECT_STREQ(zunet_strerror(ZUNET_E_NOT_INITIALISED), "The library is not initialised");
}

}  // namespace
