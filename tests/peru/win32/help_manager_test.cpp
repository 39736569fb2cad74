// Help files: which files get help, the page and anchor of a topic, and the
// page reaching the desktop's default browser through GIO.
#include "peru/win32/help_manager.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/win32/debug_trace.h"
#include "peru/win32/taskbar_list.h"

namespace peru::win32 {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> g_opened;
bool recordOpened(const std::string& uri) {
    g_opened.push_back(uri);
    return true;
}
bool refuse(const std::string& uri) {
    g_opened.push_back("refused " + uri);
    return false;
}

TEST(CHelpManagerTest, OnlyChmFilesGetHelpInAnyCase) {
    CHelpManager manager;
    EXPECT_TRUE(manager.createHelp(makeURI("file:///opt/lumi/manual.CHM").get()));
    EXPECT_TRUE(manager.createHelp(makeURI("file:///opt/lumi/manual.chm").get()));
    EXPECT_FALSE(manager.createHelp(makeURI("file:///opt/lumi/manual.pdf").get()));
    EXPECT_FALSE(manager.createHelp(makeURI("file:///opt/lumi/chm").get()));
}

TEST(CChmHelpTest, TopicsBecomePagesWithAnchorsBesideTheHelpFile) {
    CChmHelp help(makeURI("file:///opt/lumi/help/manual.chm").get());
    struct SCase {
        String topic;
        const char* uri;
    };
    const SCase cases[] = {
        {"dialogs.settings#top", "file:///opt/lumi/help/manual/dialogs_settings.htm#top"},
        {"a#b", "file:///opt/lumi/help/manual/a.htm#b"},
        {"intro", "file:///opt/lumi/help/manual/intro.htm"},
        {"menus/file.open", "file:///opt/lumi/help/manual/menus_file_open.htm"},
        {"my topic", "file:///opt/lumi/help/manual/my%20topic.htm"},
        {String(SNull()), "file:///opt/lumi/help/manual/index.htm"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(help.getTopicURI(cases[i].topic), cases[i].uri) << "case " << i;
}

TEST(CChmHelpTest, AHelpThatCannotBeShownStaysSilent) {
    CChmHelp help(makeURI("file:///opt/lumi/manual.chm").get());
    g_opened.clear();
    CChmHelp::setLauncherForTesting(&refuse);
    help.showHelp("a");
    help.showHelp("b");
    EXPECT_EQ(g_opened, std::vector<std::string>{"refused file:///opt/lumi/manual/a.htm"});
    CChmHelp::setLauncherForTesting(&recordOpened);
    help.showHelp("b");
    EXPECT_EQ(g_opened.back(), "file:///opt/lumi/manual/b.htm");
    CChmHelp::setLauncherForTesting(nullptr);
}

/// A desktop whose default browser is a script that notes the URI it got.
TEST(CChmHelpTest, OpensThePageInTheDefaultBrowserThroughGio) {
    fs::path root = fs::temp_directory_path() / ("lumi_help_" + std::to_string(getpid()));
    fs::create_directories(root / "data/applications");
    fs::create_directories(root / "config");
    fs::create_directories(root / "help/manual");
    fs::path noted = root / "opened.txt";
    fs::path browser = root / "browser.sh";
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << noted.string() << "'\n";
    fs::permissions(browser, fs::perms::owner_all);
    std::ofstream(root / "data/applications/lumi-test-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" << browser.string()
        << " %u\nMimeType=text/html;text/plain;\n";
    std::ofstream(root / "config/mimeapps.list")
        << "[Default Applications]\ntext/html=lumi-test-browser.desktop\n"
        // Without the MIME database installed, GIO calls the page plain text.
        << "text/plain=lumi-test-browser.desktop\n";
    std::ofstream(root / "help/manual/dialogs_settings.htm") << "<html></html>\n";
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "config").c_str(), 1);

    P<IHelp> help = getHelpManager()->createHelp(
        makeURI(String(("file://" + (root / "help/manual.chm").string()).c_str())).get());
    ASSERT_TRUE(help);
    help->showHelp("dialogs.settings#top");
    std::string got;
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(noted);
        std::stringstream text;
        text << in.rdbuf();
        got = text.str();
    }
    EXPECT_EQ(got, "file://" + (root / "help/manual/dialogs_settings.htm").string() + "#top");
    fs::remove_all(root);
}

TEST(DebugTraceTest, WritesToStderrOnlyWhenAskedFor) {
    unsetenv("PERU_TRACE");
    ::testing::internal::CaptureStderr();
    tlm_trace(12, u"quiet", u"");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    setenv("PERU_TRACE", "1", 1);
    ::testing::internal::CaptureStderr();
    tlm_trace(42, u"graph built", u"");
    tlm_trace(7, u"node", u"no input");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tlm_trace: graph built (42)\ntlm_trace: node (7) c=no input\n");
    unsetenv("PERU_TRACE");
    EXPECT_EQ(codePageCharToWide('A'), u'A');
    EXPECT_EQ(codePageCharToWide('\xE9'), 0);
}

TEST(CTaskbarListTest, ProgressIsInert) {
    P<CTaskbarList> taskbar = newObject<CTaskbarList>(nullptr);
    EXPECT_NO_THROW(taskbar->setProgressValue(5, 10));
    EXPECT_NO_THROW(taskbar->clearProgress());
}

}  // namespace
}  // namespace peru::win32
