// Tests of the plug-in log: levels, entries, the XML text (judged by
// xmllint), the time of day under a pinned locale and zone, and logging from
// several threads.
#include "kvr2/common/log_manager.h"

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "peru/exception.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/string_printer.h"

namespace kvr2::common {
namespace log_manager_test {
namespace {

using peru::P;
using peru::String;
using peru::utf8Of;

// Each test makes its own log, so the level and the entries of one test cannot reach another.
P<CLogManager> newLog() { return peru::newObject<CLogManager>(String("log")); }

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". Callers pass "<logentry" without the closing bracket, which matches start tags
// whatever their attributes and leaves the end tags out.
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CLogManagerTest, RecordsUpToItsLevel) {
    P<CLogManager> log = newLog();
    // The default level matters here: the debug entry below is dropped because the log starts at
    // info.
    EXPECT_EQ(log->getLevel(), kLogInfo);
    EXPECT_EQ(utf8Of(log->toString()), "");
    log->logText(kLogDebug, "dropped");
    EXPECT_EQ(utf8Of(log->toString()), "");
    log->logText(kLogInfo, "kept");
    std::string text = utf8Of(log->toString());
    EXPECT_NE(text.find("<logentry level=\"info\""), std::string::npos) << text;
    EXPECT_NE(text.find("\t\t<textlog>kept</textlog>\n"), std::string::npos) << text;
    log->setLevel(kLogDebug);
    log->logText(kLogDebug, "now");
    // A level without a name is still recorded and is written as "unknown". With "kept" and "now"
    // it makes the three entries counted below.
    log->logText(-1, "odd");
    text = utf8Of(log->toString());
    EXPECT_EQ(countOf(text, "<logentry"), 3);
    EXPECT_NE(text.find("level=\"unknown\""), std::string::npos) << text;
    // An emptied log gives an empty string, not an empty log element, just as a new one does.
    log->clear();
    EXPECT_EQ(utf8Of(log->toString()), "");
}

TEST(CLogManagerTest, ErrorEntryAndExceptionText) {
    P<CLogManager> log = newLog();
    log->logText(kLogError, "broken");
    log->logException(kLogWarning, peru::CError("no plug-in", "KVR Error"));
    const std::string text = utf8Of(log->toString());
    // A reverse search limited to position 0 can match only at the very start, so this checks the
    // prefix: the root element, then the first entry.
    EXPECT_EQ(text.rfind("<log>\n\t<logentry level=\"error\" time=\"", 0), 0u) << text;
    EXPECT_NE(text.find("Exception: Type=&apos;KVR Error&apos; Message=&apos;no plug-in&apos;"),
              std::string::npos)
        << text;
}

TEST(CLogManagerTest, LogXmlKeepsElementsAndFallsBackToText) {
    P<CLogManager> log = newLog();
    // Only this first text is a complete element and is kept as XML. The unclosed tag, the empty
    // string and the cut-off UTF-8 below each become an escaped textlog entry, so no call is lost
    // and the count is 5.
    log->logXml(kLogInfo, "<report code=\"3\"><line>a &amp; b</line></report>");
    log->logXml(kLogInfo, "<unclosed>");
    log->logXml(kLogInfo, "");
    // The byte C3 opens a two-byte sequence that never ends, so the text is broken as UTF-8 as
    // well as XML.
    log->logXml(kLogInfo, String::fromUTF8("<a>\xc3", 4));
    log->logText(kLogInfo, String::fromUTF8("bell\x07", 5));
    const std::string text = utf8Of(log->toString());
    EXPECT_NE(text.find("<report code=\"3\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<textlog>&lt;unclosed&gt;</textlog>"), std::string::npos) << text;
    EXPECT_NE(text.find("<textlog></textlog>"), std::string::npos) << text;
    // Bytes that are no valid UTF-8 or XML character become U+FFFD.
    EXPECT_NE(text.find("<textlog>&lt;a&gt;\xEF\xBF\xBD</textlog>"), std::string::npos) << text;
    // U+0007 is valid UTF-8, but XML 1.0 does not allow it even when escaped, so it has to be
    // replaced.
    EXPECT_NE(text.find("<textlog>bell\xEF\xBF\xBD</textlog>"), std::string::npos) << text;
    EXPECT_EQ(countOf(text, "<logentry"), 5);
    // The echoed exit code is part of the output, so "0" alone means that xmllint succeeded and
    // printed no message.
    auto lint = lumi_test::runTool("xmllint --noout @FILE@ 2>&1; echo $?", text);
    EXPECT_EQ(lint.output, "0\n");
}

TEST(CLogManagerTest, LogElementCopiesTheNode) {
    P<CLogManager> log = newLog();
    TiXmlElement element("plugin");
    element.SetAttribute("name", "kvr2_l3codec");
    log->logElement(kLogWarning, &element);
    // The change comes after the call. The old name in the text proves that the log does not refer
    // to the caller's element.
    element.SetAttribute("name", "changed");
    const std::string text = utf8Of(log->toString());
    EXPECT_NE(text.find("<plugin name=\"kvr2_l3codec\" />"), std::string::npos) << text;
}

TEST(CLogManagerTest, TimeIsTheLocalTimeOfDayWithoutSeconds) {
    lumi_test::CPinnedEnvironment environment;
    environment.set("LC_ALL", "C");
    environment.set("TZ", "UTC");
    // The C library has to reread TZ; setting the variable alone need not affect local time
    // conversions.
    tzset();
    P<CLogManager> log = newLog();
    // The minute may turn while the entry is logged, so the times on both sides of the call are
    // accepted.
    const time_t before = time(nullptr);
    log->logText(kLogInfo, "x");
    const time_t after = time(nullptr);
    std::smatch match;
    const std::string text = utf8Of(log->toString());
    ASSERT_TRUE(std::regex_search(text, match, std::regex("time=\"([0-9]{2}:[0-9]{2})\""))) << text;
    char expected[2][8];
    for (int i = 0; i < 2; ++i) {
        struct tm fields;
        const time_t at = i == 0 ? before : after;
        gmtime_r(&at, &fields);
        strftime(expected[i], sizeof expected[i], "%H:%M", &fields);
    }
    EXPECT_TRUE(match[1] == expected[0] || match[1] == expected[1]) << match[1];
    // POSIX zone strings have an inverted sign: UTC-14 is 14 hours ahead of UTC. An entry at 10:30
    // UTC now reads 00:30, so the earlier time cannot appear again.
    environment.set("TZ", "UTC-14");
    tzset();
    log->clear();
    log->logText(kLogInfo, "y");
    EXPECT_EQ(utf8Of(log->toString()).find(std::string("time=\"") + match[1].str()),
              std::string::npos);
}

TEST(CLogManagerTest, FourThreadsLogAtOnce) {
    P<CLogManager> log = newLog();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            // Odd rounds log text and even rounds log XML, 125 of each per thread. Four threads
            // give 1000 entries, 500 of them with an element.
            for (int i = 0; i < 250; ++i) {
                if (i % 2)
                    log->logText(kLogInfo, String::fromInt(t));
                else
                    log->logXml(kLogError, "<entry/>");
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const std::string text = utf8Of(log->toString());
    EXPECT_EQ(countOf(text, "<logentry"), 1000);
    // The input has no space before the slash. The space in the output shows that the element was
    // parsed and printed again.
    EXPECT_EQ(countOf(text, "<entry />"), 500);
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1; echo $?", text).output, "0\n");
}

}  // namespace
}  // namespace log_manager_test
}  // namespace kvr2::common
