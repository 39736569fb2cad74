// The editor's log manager: the previous log moved aside, the system
// information blocks at the start of "med.log", the process list against ps,
// and the message forms.
#include "peru/wxutil/log_manager.h"

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "peru/file_error.h"
#include "peru/log_manager.h"
#include "support/outside_tool.h"
#include "support/ps_processes.h"
#include "support/temp_folder.h"

namespace wxutil {
namespace {

const char* const kComponent = "3.0.6.2 (0866)";

/// The lines of a log file without their "\r\n" and without the time stamp
/// ("HH:MM:SS "); `crlf` tells whether every line ended with "\r\n".
std::vector<std::string> logLines(const std::string& path, bool* crlf = nullptr) {
    std::string bytes = lumi_test::readBytes(path);
    std::vector<std::string> lines;
    bool allCrlf = true;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (line.empty() || line.back() != '\r')
            allCrlf = false;
        else
            line.pop_back();
        lines.push_back(line.size() > 9 ? line.substr(9) : line);
        start = end + 1;
    }
    if (crlf)
        *crlf = allCrlf;
    return lines;
}

/// The message texts of the lines of one component and level.
std::vector<std::string> messages(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
    std::vector<std::string> texts;
    for (const std::string& line : lines)
        if (line.compare(0, prefix.size(), prefix) == 0)
            texts.push_back(line.substr(prefix.size()));
    return texts;
}

std::string blockPrefix() { return std::string("[INFO] ") + kComponent + ": "; }

TEST(CLogManagerTest, MovesThePreviousLogAside) {
    lumi_test::CTempFolder folder;
    EXPECT_EQ(std::string("med.log"), kEditorLogFileName);
    EXPECT_EQ(folder.path("med.1.log"), previousLogFilePath(folder.path("med.log")));
    EXPECT_EQ("/a.b/med.1", previousLogFilePath("/a.b/med"));
    folder.write("med.log", "second run");
    folder.write("med.1.log", "first run");
    EXPECT_TRUE(moveLogFileAside(folder.path("med.log")));
    EXPECT_FALSE(folder.exists("med.log"));
    EXPECT_EQ("second run", folder.read("med.1.log"));
    // Nothing to move is no failure.
    EXPECT_TRUE(moveLogFileAside(folder.path("med.log")));
}

TEST(CLogManagerTest, StartsTheLogWithTheSystemInformationBlocks) {
    lumi_test::CTempFolder folder;
    folder.write("med.log", "previous");
    SExecutableVersion version;
    version.productName = "Lumivista";
    version.productVersion = "3.0.6.2";
    version.major = 3;
    version.build = 6;
    version.revision = 2;
    {
        peru::P<CLogManager> manager =
            peru::newObject<CLogManager>(folder.path("med.log"), kComponent, version);
        EXPECT_EQ(folder.path("med.log"), manager->getLogFilePath());
    }
    bool crlf = false;
    std::vector<std::string> lines = logLines(folder.path("med.log"), &crlf);
    EXPECT_TRUE(crlf);
    std::vector<std::string> texts = messages(lines, blockPrefix());
    ASSERT_EQ(lines.size(), texts.size());
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ("--------------------", texts[0]);
    EXPECT_EQ("Main executable info", texts[1]);
    EXPECT_EQ("executable.product.name = 'Lumivista'", texts[3]);
    EXPECT_EQ("executable.product.version = '3.0.6.2'", texts[4]);
    EXPECT_EQ(0u, texts[5].rfind("executable.name = 'file:///", 0)) << texts[5];
    EXPECT_EQ(0u, texts[6].rfind("executable.working-folder = 'file:///", 0)) << texts[6];
    EXPECT_EQ("executable.version = '3.0.6.2'", texts[7]);
    EXPECT_EQ("Display info", texts[9]);

    // The titles in their order, each between two rules of its length.
    std::vector<std::string> titles;
    for (size_t i = 1; i + 1 < texts.size(); ++i)
        if (texts[i - 1] == std::string(texts[i].size(), '-') && texts[i + 1] == texts[i - 1])
            titles.push_back(texts[i]);
    EXPECT_EQ(std::vector<std::string>(
                  {"Main executable info", "Display info", "System info", "Processor info"}),
              titles);

    // Under Xvfb there is one display of five lines.
    std::vector<std::string> display;
    for (const std::string& text : texts)
        if (text.rfind("display.", 0) == 0)
            display.push_back(text);
    ASSERT_EQ(5u, display.size());
    EXPECT_EQ(0u, display[1].rfind("display.0.dimension = '", 0));
    EXPECT_EQ(0u, display[4].rfind("display.0.dots-per-inch = '", 0));

    // free(1) judges the physical memory line.
    lumi_test::SToolResult total = lumi_test::runTool("free -m | awk '/^Mem:/ {print $2}'");
    ASSERT_EQ(0, total.exitCode);
    std::string expected =
        "memory.physical.total = '" + total.output.substr(0, total.output.find('\n')) + " MB'";
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), expected)) << expected;
    // The online processors, as the log reports them: nproc would give the
    // processors of the CPU mask, fewer under taskset.
    lumi_test::SToolResult processors = lumi_test::runTool("getconf _NPROCESSORS_ONLN");
    std::string logical = "cpu.logical-processors = '" +
                          processors.output.substr(0, processors.output.find('\n')) + "'";
    EXPECT_EQ(logical, texts.back());
}

TEST(CLogManagerTest, ProcessListIsTheTreeThatPsShows) {
    lumi_test::CTempFolder folder;
    std::map<uint32_t, uint32_t> before = lumi_test::psProcesses();
    {
        peru::P<CLogManager> manager =
            peru::newObject<CLogManager>(folder.path("med.log"), kComponent);
        manager->logProcessList();
    }
    std::map<uint32_t, uint32_t> after = lumi_test::psProcesses();
    std::vector<std::string> texts = messages(logLines(folder.path("med.log")), blockPrefix());
    auto title = std::find(texts.begin(), texts.end(), "Process list");
    ASSERT_NE(texts.end(), title);
    // Each line: "%08d", a blank, two blanks per level, the name. The
    // parent of a line is the nearest line above it one level up.
    std::map<uint32_t, uint32_t> logged;
    std::vector<uint32_t> path;
    for (auto line = title + 2; line != texts.end(); ++line) {
        ASSERT_GT(line->size(), 9u) << *line;
        ASSERT_EQ(' ', (*line)[8]) << *line;
        const uint32_t id = static_cast<uint32_t>(std::stoul(line->substr(0, 8)));
        const size_t blanks = line->find_first_not_of(' ', 9) - 9;
        ASSERT_EQ(0u, blanks % 2) << *line;
        const size_t level = blanks / 2;
        ASSERT_LE(level, path.size()) << *line;
        path.resize(level);
        logged[id] = level == 0 ? 0 : path.back();
        path.push_back(id);
    }
    EXPECT_EQ(1u, logged.count(static_cast<uint32_t>(getpid())));
    int compared = 0;
    for (const auto& [id, parent] : before) {
        auto later = after.find(id);
        if (later == after.end() || later->second != parent)
            continue;
        ++compared;
        ASSERT_EQ(1u, logged.count(id)) << id;
        // A top-level line has a parent that was not running (or is 0).
        if (logged[id] != 0)
            EXPECT_EQ(parent, logged[id]) << id;
        else
            EXPECT_TRUE(parent == 0 || before.count(parent) == 0) << id;
    }
    EXPECT_GT(compared, 0);
}

TEST(CLogManagerTest, MessageForms) {
    lumi_test::CTempFolder folder;
    folder.write("report.txt", "line one\nline two");
    {
        peru::P<CLogManager> manager =
            peru::newObject<CLogManager>(folder.path("med.log"), kComponent);
        manager->log("med", "plain");
        manager->logLine("med", "plain");
        manager->logError("med", "broken");
        manager->logFile("Crash", wxFileName(folder.path("report.txt")));
        manager->logFile("Missing", wxFileName(folder.path("none.txt")));
    }
    std::vector<std::string> lines = logLines(folder.path("med.log"));
    EXPECT_EQ(std::vector<std::string>({"plain", "plain"}), messages(lines, "[INFO] med: "));
    EXPECT_EQ(std::vector<std::string>({"broken"}), messages(lines, "[ERROR] med: "));
    EXPECT_EQ(std::vector<std::string>({"report.txt"}), messages(lines, "[INFO] Crash file: "));
    EXPECT_EQ(std::vector<std::string>({"line one"}), messages(lines, "[INFO] Crash: "));
    EXPECT_EQ(std::vector<std::string>({""}), messages(lines, "[INFO] Missing: "));
    // After the manager is gone its file receives nothing more.
    peru::getLogManager()->logInfo("med", "later");
    EXPECT_TRUE(messages(logLines(folder.path("med.log")), "[INFO] med: ").size() == 2);
}

TEST(CLogManagerTest, AnUnopenableFileRaises) {
    EXPECT_THROW(peru::newObject<CLogManager>("/nonexistent-folder/med.log", kComponent),
                 peru::CFileNotFoundError);
}

}  // namespace
}  // namespace wxutil
