// Help files: which files get help, the page and anchor of a topic, and the
// help window module refusing a process without a toolkit application.
#include "peru/win32/help_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/win32/debug_trace.h"
#include "peru/win32/taskbar_list.h"

namespace peru::win32 {
namespace help_manager_test {
namespace {

// Checks the help classes, the trace output and the taskbar list by their visible results. Where
// pages are requested, a launcher function installed in CChmHelp receives the URI, and its bool
// result says whether the page could be shown. Both launchers append to the one log here, so a
// test clears it before reading it. The launcher and the PERU_TRACE variable outlive a single
// test, so the tests that set them put them back at the end.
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
    // The last path segment is just "chm" with no dot before it, so a name equal to the extension
    // does not count as having it.
    EXPECT_FALSE(manager.createHelp(makeURI("file:///opt/lumi/chm").get()));
}

TEST(CChmHelpTest, TopicsBecomePagesWithAnchorsBesideTheHelpFile) {
    CChmHelp help(makeURI("file:///opt/lumi/help/manual.chm").get());
    struct SCase {
        String topic;
        const char* uri;
    };
    // For "dialogs.settings#top" the dot before the # becomes an underscore and .htm goes between
    // page and anchor. A slash becomes an underscore too, so topics never create subfolders, and a
    // null topic falls back to the index page.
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
    EXPECT_EQ(help.getBookFile(), "/opt/lumi/help/manual/manual.hhp");
    EXPECT_EQ(CChmHelp::getTopicPage("dialogs.settings#top"), "dialogs_settings.htm#top");
    // The fallback to index.htm belongs to getTopicURI alone; the page of a null topic is empty.
    EXPECT_EQ(CChmHelp::getTopicPage(String(SNull())), "");
}

TEST(CChmHelpTest, AHelpThatCannotBeShownStaysSilent) {
    CChmHelp help(makeURI("file:///opt/lumi/manual.chm").get());
    g_opened.clear();
    CChmHelp::setLauncherForTesting(&refuse);
    help.showHelp("a");
    help.showHelp("b");
    // There is one entry for two calls: after the refusal of "a" the help object no longer asks
    // the launcher.
    EXPECT_EQ(g_opened, std::vector<std::string>{"refused file:///opt/lumi/manual/a.htm"});
    CChmHelp::setLauncherForTesting(&recordOpened);
    // Installing a launcher ends the silence, so the same object and topic now get through.
    help.showHelp("b");
    EXPECT_EQ(g_opened.back(), "file:///opt/lumi/manual/b.htm");
    CChmHelp::setLauncherForTesting(nullptr);
}

/// Without a toolkit application the help window module cannot show a page: the
/// help says so once (the editor then tells the person) and stays silent after.
TEST(CChmHelpTest, WithoutAToolkitApplicationNoHelpWindowShows) {
    CChmHelp::setLauncherForTesting(nullptr);
    P<IHelp> help = getHelpManager()->createHelp(makeURI("file:///opt/lumi/manual.chm").get());
    ASSERT_TRUE(help);
    help->showHelp("intro");
    EXPECT_TRUE(isHelpViewerMissing());
    // Setting the launcher, even to null, also clears the record that the viewer is missing.
    CChmHelp::setLauncherForTesting(nullptr);
    EXPECT_FALSE(isHelpViewerMissing());
}

TEST(DebugTraceTest, WritesToStderrOnlyWhenAskedFor) {
    unsetenv("PERU_TRACE");
    ::testing::internal::CaptureStderr();
    tlm_trace(12, u"quiet", u"");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The variable changes after a first trace call, so its value must not be remembered from that
    // call.
    setenv("PERU_TRACE", "1", 1);
    ::testing::internal::CaptureStderr();
    tlm_trace(42, u"graph built", u"");
    tlm_trace(7, u"node", u"no input");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tlm_trace: graph built (42)\ntlm_trace: node (7) c=no input\n");
    unsetenv("PERU_TRACE");
    EXPECT_EQ(codePageCharToWide('A'), u'A');
    // A byte above 0x7F on its own gives 0, not a character.
    EXPECT_EQ(codePageCharToWide('\xE9'), 0);
}

TEST(CTaskbarListTest, ProgressIsInert) {
    P<CTaskbarList> taskbar = newObject<CTaskbarList>(nullptr);
    EXPECT_NO_THROW(taskbar->setProgressValue(5, 10));
    EXPECT_NO_THROW(taskbar->clearProgress());
}

}  // namespace
}  // namespace help_manager_test
}  // namespace peru::win32
