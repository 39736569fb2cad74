// The list of running processes.
#include "peru/win32/process_information.h"

#include <algorithm>
#include <iterator>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <map>

#include <gtest/gtest.h>

#include "peru/win32/os/process_list.h"
#include "peru/win32/utf8_text.h"
#include "support/ps_processes.h"

namespace peru::win32 {
namespace {

TEST(CProcessInformationTest, ListsThisProcessWithItsParentAndName) {
    std::vector<P<IProcessInformation>> list = CProcessInformation::listRunningProcesses();
    auto own = std::find_if(list.begin(), list.end(), [](const P<IProcessInformation>& entry) {
        return entry->getProcessId() == static_cast<uint32_t>(getpid());
    });
    ASSERT_NE(list.end(), own);
    EXPECT_EQ(static_cast<uint32_t>(getppid()), (*own)->getParentProcessId());
    EXPECT_EQ("peru_win32_tests", toUTF8Bytes((*own)->getExecutableName()));
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const P<IProcessInformation>& a,
                                  const P<IProcessInformation>& b) {
                                   return a->getProcessId() < b->getProcessId();
                               }));
}

TEST(CProcessInformationTest, ReadsStatLinesWithAnyCommandName) {
    struct SCase {
        const char* line;
        bool valid;
        uint32_t pid, ppid;
        const char* name;
    } cases[] = {
        {"1234 (bash) S 1000 1234 1234 0 -1", true, 1234, 1000, "bash"},
        {"77 (odd ) (name) R 5 77", true, 77, 5, "odd ) (name"},
        {"9 (with blank) Z 1 9", true, 9, 1, "with blank"},
        {"9 bash S 1", false, 0, 0, ""},
        {"x (bash) S 1", false, 0, 0, ""},
        {"9 (bash) S", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        os::SProcessEntry entry{};
        EXPECT_EQ(cases[i].valid, os::parseProcessStat(cases[i].line, entry)) << "case " << i;
        if (!cases[i].valid)
            continue;
        EXPECT_EQ(cases[i].pid, entry.processId) << "case " << i;
        EXPECT_EQ(cases[i].ppid, entry.parentProcessId) << "case " << i;
        EXPECT_EQ(cases[i].name, entry.name) << "case " << i;
    }
}

// Every process that `ps` saw and that still runs after our list was read is
// in our list with the same parent.
std::map<uint32_t, uint32_t> listOurs() {
    std::map<uint32_t, uint32_t> ours;
    for (const P<IProcessInformation>& entry : CProcessInformation::listRunningProcesses())
        ours[entry->getProcessId()] = entry->getParentProcessId();
    return ours;
}

TEST(CProcessInformationTest, AgreesWithPs) {
    // Our list is taken before and after ps: a process that ps saw and that
    // is still running must be in the second list, and where both lists agree
    // on its parent, ps saw that parent too (orphans are only ever re-parented
    // once, so a parent that is the same before and after did not change).
    const std::map<uint32_t, uint32_t> before = listOurs();
    const std::map<uint32_t, uint32_t> seen = lumi_test::psProcesses();
    if (seen.empty())
        GTEST_SKIP() << "ps is not available";
    const std::map<uint32_t, uint32_t> after = listOurs();

    for (const auto& [id, parent] : seen) {
        auto found = after.find(id);
        if (found == after.end()) {
            EXPECT_TRUE(kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH)
                << "running process " << id << " is missing";
            continue;
        }
        auto earlier = before.find(id);
        if (earlier != before.end() && earlier->second == found->second) {
            EXPECT_EQ(parent, found->second) << id;
        }
    }
}

}  // namespace
}  // namespace peru::win32
