// Tests of the text file log: the exact bytes of its lines, levels, formats,
// truncation, failure to open, and whole lines from several threads.
#include "peru/text_file_log.h"

#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/log_manager.h"
#include "peru/time_manager.h"
#include "support/temp_folder.h"

namespace peru {
namespace {

// The local "HH:MM:SS" of a time, worked out with the C library.
std::string localClock(int64_t ms) {
    time_t seconds = static_cast<time_t>(ms / 1000);
    tm fields{};
    localtime_r(&seconds, &fields);
    char text[16];
    strftime(text, sizeof text, "%H:%M:%S", &fields);
    return text;
}

constexpr int64_t kTime = 1700000000123;  // a fixed moment, shown in local time

class CTextFileLogTest : public ::testing::Test {
protected:
    P<CTextFileLog> open(bool flush = true) {
        return newObject<CTextFileLog>(m_folder.uri("a.log"), flush);
    }
    std::string contents() const { return m_folder.read("a.log"); }

    lumi_test::CTempFolder m_folder;
};

TEST_F(CTextFileLogTest, WritesExactUTF8LinesWithCRLF) {
    P<CTextFileLog> log = open();
    const std::string clock = localClock(kTime);
    log->log(1, "med", "hello", kTime);
    log->log(3, String(SNull()), "hello", kTime);
    log->log(7, "x", u"gr\u00FC\u00DFe \u20AC \U0001F600", kTime);
    log->log(2, "c", String(), kTime);
    EXPECT_EQ(contents(), clock + " [INFO] med: hello\r\n" +    //
                              clock + " [ERROR] : hello\r\n" +  //
                              clock +
                              " [UNKNOWN] x: gr\xC3\xBC\xC3\x9F"
                              "e \xE2\x82\xAC \xF0\x9F\x98\x80\r\n" +
                              clock + " [WARNING] c: \r\n");
}

TEST_F(CTextFileLogTest, DropsMessagesBelowTheMinimumLevel) {
    P<CTextFileLog> log = open();
    EXPECT_EQ(log->getMinimumLevel(), 1);
    log->logDebug("c", "hidden");
    EXPECT_EQ(contents(), "");
    log->setMinimumLevel(0);
    log->setFormat(String(), "[%LOGLEVEL%] %LOG%");
    log->logDebug("c", "shown");
    log->logErrorObject("c", CError(String("broken")));
    std::string text = contents();
    EXPECT_EQ(text.rfind("[DEBUG] shown\r\n[ERROR] ", 0), 0u) << text;
    EXPECT_NE(text.find("broken"), std::string::npos);
}

TEST_F(CTextFileLogTest, ReplacesEveryOccurrenceOfEachField) {
    P<CTextFileLog> log = open();
    log->setFormat("ignored", "%COMPONENT%/%COMPONENT% %LOG%%LOG% %LOGLEVEL% %TIMESTAMP%");
    log->log(2, "c", "t", kTime);
    EXPECT_EQ(contents(), "c/c tt WARNING " + localClock(kTime) + "\r\n");
}

TEST_F(CTextFileLogTest, TruncatesAnOldFileAndTheNowTimeIsCurrent) {
    m_folder.write("a.log", "old contents that must go\r\n");
    // The clock the log reads: time() is the kernel's coarse clock, which can still say
    // the second before a precise reading taken after it.
    const int64_t before = getTimeManager()->getCurrentTime() / 1000;
    {
        P<CTextFileLog> log = open(false);
        log->logInfo("c", "new");
    }  // unflushed lines reach the file when the log goes
    const int64_t after = getTimeManager()->getCurrentTime() / 1000;
    std::string text = contents();
    std::set<std::string> clocks;
    for (int64_t t = before; t <= after; ++t)
        clocks.insert(localClock(t * 1000));
    ASSERT_EQ(text.size(), 8 + std::string(" [INFO] c: new\r\n").size()) << text;
    EXPECT_TRUE(clocks.count(text.substr(0, 8))) << text;
    EXPECT_EQ(text.substr(8), " [INFO] c: new\r\n");
}

TEST_F(CTextFileLogTest, AFileThatCannotBeOpenedRaisesFileNotFound) {
    auto uri = m_folder.uri("missing-folder/a.log");
    EXPECT_THROW(newObject<CTextFileLog>(uri, true), CFileNotFoundError);
}

// Several threads through the log manager: every line arrives whole, each
// thread's lines in the order it logged them.
TEST_F(CTextFileLogTest, LinesOfSeveralThreadsDoNotMix) {
    P<CTextFileLog> log = open(false);
    log->setFormat(String(), "%COMPONENT% %LOG%");
    P<CLogManager> manager = newObject<CLogManager>();
    manager->addLog(String(), log);
    constexpr int kThreads = 8, kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            String component = String::fromUTF8(("t" + std::to_string(t)).c_str(), -1);
            for (int i = 0; i < kLines; ++i)
                manager->logInfo(
                    component,
                    String::fromUTF8((std::to_string(i) + std::string(40, 'x')).c_str(), -1));
        });
    for (auto& thread : threads)
        thread.join();
    manager = nullptr;
    log = nullptr;  // flushes

    std::istringstream in(contents());
    std::map<std::string, int> next;
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        std::istringstream fields(line.substr(0, line.size() - 1));
        std::string component, text;
        fields >> component >> text;
        ASSERT_EQ(text, std::to_string(next[component]) + std::string(40, 'x')) << line;
        ++next[component];
        ++count;
    }
    EXPECT_EQ(count, kThreads * kLines);
    EXPECT_EQ(next.size(), static_cast<size_t>(kThreads));
}

}  // namespace
}  // namespace peru
