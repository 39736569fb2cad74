// The AutoPlay blocker's owner: the blocker's command line, its end with the
// object or with the editor, and a missing blocker.
#include "noautorun2lib/noautorun2.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "peru/win32/debug_output.h"
#include "support/outside_tool.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace {

using hushplay::CNoautorun2;

/// True once `pid` is gone from the process table (ended and reaped), within
/// `ms` milliseconds.
bool goneWithin(pid_t pid, int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
        if (!std::filesystem::exists("/proc/" + std::to_string(pid)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string argsOf(pid_t pid) {
    std::string args = lumi_test::runTool("ps -o args= -p " + std::to_string(pid)).output;
    while (!args.empty() && args.back() == '\n')
        args.pop_back();
    return args;
}

std::string blockerInProgramFolder() { return lumi_test::programFolder() + "/noautorun2"; }

TEST(CNoautorun2Test, StartsTheBlockerAtAPathWithSpacesAndEndsItWithTheObject) {
    lumi_test::CTempFolder folder;
    const std::string path = folder.path() + "/with space/no \"auto\" run";
    std::filesystem::create_directories(folder.path() + "/with space");
    std::filesystem::copy_file(blockerInProgramFolder(), path);
    auto blocker = peru::newObject<CNoautorun2>(peru::String(path.c_str()));
    ASSERT_TRUE(blocker->start());
    const pid_t pid = blocker->getProcessId();
    EXPECT_EQ(path + " " + std::to_string(getpid()) + " dummy", argsOf(pid));
    blocker = nullptr;
    EXPECT_TRUE(goneWithin(pid, 1000));
}

TEST(CNoautorun2Test, TwoObjectsEachEndTheirOwnBlocker) {
    auto first = peru::newObject<CNoautorun2>();
    auto second = peru::newObject<CNoautorun2>();
    ASSERT_TRUE(first->start());
    ASSERT_TRUE(second->start());
    const pid_t firstPid = first->getProcessId();
    const pid_t secondPid = second->getProcessId();
    EXPECT_NE(firstPid, secondPid);
    EXPECT_EQ(blockerInProgramFolder() + " " + std::to_string(getpid()) + " dummy",
              argsOf(firstPid));
    second = nullptr;
    EXPECT_TRUE(goneWithin(secondPid, 1000));
    EXPECT_FALSE(goneWithin(firstPid, 100));
    first = nullptr;
    EXPECT_TRUE(goneWithin(firstPid, 1000));
}

TEST(CNoautorun2Test, AMissingBlockerOnlyFailsWithATraceLine) {
    auto blocker = peru::newObject<CNoautorun2>(peru::String("/no/such/noautorun2"));
    peru::win32::startDebugOutputCaptureForTesting();
    EXPECT_FALSE(blocker->start());
    const std::string trace = peru::win32::stopDebugOutputCaptureForTesting();
    EXPECT_NE(std::string::npos,
              trace.find("CNoautorun2: failed to execute: \"/no/such/noautorun2\" - ErrorCode: 2"))
        << trace;
    EXPECT_EQ(0, blocker->getProcessId());
}

TEST(CNoautorun2Test, TheBlockerEndsWhenTheEditorIsKilled) {
    int report[2];
    ASSERT_EQ(0, pipe(report));
    const pid_t editor = fork();
    ASSERT_GE(editor, 0);
    if (editor == 0) {
        // The child stands in for the editor: it starts a blocker and waits.
        auto* blocker = new CNoautorun2();
        const pid_t pid = blocker->start() ? blocker->getProcessId() : 0;
        (void)!write(report[1], &pid, sizeof pid);
        pause();
        _exit(0);
    }
    close(report[1]);
    pid_t pid = 0;
    ASSERT_EQ(ssize_t(sizeof pid), read(report[0], &pid, sizeof pid));
    close(report[0]);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(blockerInProgramFolder() + " " + std::to_string(editor) + " dummy", argsOf(pid));
    kill(editor, SIGKILL);
    waitpid(editor, nullptr, 0);
    // The blocker is the dead editor's child; init reaps it.
    EXPECT_TRUE(goneWithin(pid, 2000));
}

}  // namespace
