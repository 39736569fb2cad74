// Child processes: arguments reach a real child verbatim, exit codes,
// working folders, priorities, refused URIs, failures, and no zombies.
#include "peru/win32/process_factory.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/file_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/process.h"
#include "peru/win32/utf8_text.h"
#include "support/program_folder.h"

namespace peru::win32 {
namespace {

// Every test gets a fresh fixture, so each one has its own factory, temporary folder and helper
// URI. start() launches the helper, waitForExit() polls it, and runAndRead() joins both for the
// modes that answer through an output file.
class CProcessFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/peru-process-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // is copied into m_folder only afterwards. A failure here is fatal and keeps the test body
        // from running.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_folder = pattern;
        m_helper = pathToURIViaSystem(
            fromUTF8Bytes(lumi_test::programFolder() + "/peru_process_test_helper"));
    }
    // Runs after a failed test body too. The single quotes keep the path one shell word.
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    P<IProcess> start(const std::string& arguments, const IURI* folder = nullptr,
                      int32_t priority = kProcessPriorityNormal) {
        // The raising variant spares the callers a null check. A null folder leaves the child in
        // the test's own current folder.
        return m_factory->createProcessOrRaise(m_helper.get(), fromUTF8Bytes(arguments),
                                               PFrail<IURI>(const_cast<IURI*>(folder), true),
                                               PFrail<IURI>(), priority);
    }

    // Answers false after 60 seconds, so a hanging child fails the test instead of blocking the
    // suite. The deadline is looked at only after hasExited() said no.
    static bool waitForExit(IProcess* process) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!process->hasExited()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Starts the helper with `arguments` after "<mode> <output file>" and
    /// answers what it wrote.
    std::string runAndRead(const std::string& mode, const std::string& arguments = "",
                           const IURI* folder = nullptr, int32_t priority = 0) {
        // The blank in the file name is why the command line below quotes it: mode "args" with
        // "plain two" gives args "<folder>/out args" plain two. A second run in the same mode
        // overwrites the file.
        std::string output = m_folder + "/out " + mode;
        P<IProcess> process =
            start(mode + " \"" + output + "\"" + (arguments.empty() ? "" : " " + arguments),
                  folder, priority);
        // The helper writes its file before it ends, so the content is complete only after this
        // wait. These checks are not fatal because ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitForExit(process.get()));
        EXPECT_EQ(0, process->getExitCode());
        // Binary mode and the unformatted iterator keep zero bytes and blanks. A file that was
        // never written reads as an empty string.
        std::ifstream in(output, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    P<IProcessFactory> m_factory = newObject<CProcessFactory>();
    P<IURI> m_helper;
    std::string m_folder;
};

TEST_F(CProcessFactoryTest, ChildReceivesArgumentsVerbatimWithoutAShell) {
    // Each argument text, and the arguments the child must see.
    struct SCase {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain two", {"plain", "two"}},
        {"\"with blanks  inside\" x", {"with blanks  inside", "x"}},
        {"a;b ;rm -rf / $(touch pwned) `id` | > < & *", {"a;b", ";rm", "-rf", "/", "$(touch",
                                                          "pwned)", "`id`", "|", ">", "<", "&",
                                                          "*"}},
        {"\"$(touch pwned); echo $HOME\"", {"$(touch pwned); echo $HOME"}},
        {"say\\\"hi\\\" \"\" end", {"say\"hi\"", "", "end"}},
        {"'single quotes' \\\\server\\share", {"'single", "quotes'", "\\\\server\\share"}},
        {"Grüße ☃", {"Grüße", "☃"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string received = runAndRead("args", cases[i].text);
        std::vector<std::string> arguments;
        // Relies on the zero byte after every argument. "plain\0two\0" has 10 bytes: the ends are
        // found at 5 and 9, and start moves from 0 to 6 to 10, which stops the loop. Two zero
        // bytes in a row yield an empty argument.
        for (size_t start = 0; start < received.size();) {
            size_t end = received.find('\0', start);
            arguments.push_back(received.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(cases[i].expected, arguments) << "case " << i << ": " << cases[i].text;
    }
    EXPECT_NE(0, access((m_folder + "/pwned").c_str(), F_OK));
    // The child runs in the test's current folder, so a shell that expanded $(touch pwned) would
    // leave the file here.
    EXPECT_NE(0, access("pwned", F_OK));
}

TEST_F(CProcessFactoryTest, ReportsExitCodesOnceTheChildHasEnded) {
    // Negative codes reach the parent as 256 + code; the system keeps the low
    // byte of larger ones, so 259 (the "still active" value) reads as 3.
    struct SCase {
        const char* code;
        int32_t expected;
    } cases[] = {{"0", 0}, {"3", 3}, {"-1", 255}, {"259", 3}, {"255", 255}};
    for (const SCase& entry : cases) {
        P<IProcess> process = start(std::string("exit ") + entry.code);
        ASSERT_TRUE(waitForExit(process.get()));
        EXPECT_EQ(entry.expected, process->getExitCode()) << entry.code;
        // The system hands out a child's exit status only once, so the process object must
        // remember it for later calls.
        EXPECT_EQ(entry.expected, process->getExitCode()) << "asked again";
    }
}

TEST_F(CProcessFactoryTest, RunningChildAnswersMinusOneAndAKillEndsIt) {
    P<IProcess> process = start("sleep");
    EXPECT_FALSE(process->hasExited());
    // Exit codes are 0 to 255, so -1 cannot be mistaken for one.
    EXPECT_EQ(-1, process->getExitCode());
    // The child inherits the test's own nice value (CI may run the suite niced).
    errno = 0;
    // -1 is also a valid nice value, so only errno, cleared beforehand, tells a failure apart.
    int inherited = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(0, errno);
    EXPECT_EQ(CProcess::priorityOfNice(inherited), process->getPriority());
    pid_t pid = cast<IWin32Process>(process.get())->getHandle();
    ASSERT_EQ(0, kill(pid, SIGKILL));
    ASSERT_TRUE(waitForExit(process.get()));
    // A child ended by a signal reports 128 plus the signal number, here 128 + 9 = 137.
    EXPECT_EQ(128 + SIGKILL, process->getExitCode());
    // Once the child has ended, setting the priority answers false while reading it raises.
    EXPECT_FALSE(process->setPriority(kProcessPriorityIdle));
    EXPECT_THROW(process->getPriority(), CError);
}

TEST_F(CProcessFactoryTest, WorkingFolderAndPriorityReachTheChild) {
    // The folder URI is built with a trailing slash, but getcwd in the child reports the path
    // without one.
    P<IURI> folder = pathToURIViaSystem(fromUTF8Bytes(m_folder + "/"));
    EXPECT_EQ(m_folder, runAndRead("cwd", "", folder.get()));
    char current[4096];
    ASSERT_NE(nullptr, getcwd(current, sizeof current));
    EXPECT_EQ(current, runAndRead("cwd"));

    errno = 0;
    int ownNice = getpriority(PRIO_PROCESS, 0);
    EXPECT_EQ("19", runAndRead("nice", "", nullptr, kProcessPriorityIdle));
    EXPECT_EQ("10", runAndRead("nice", "", nullptr, kProcessPriorityBelowNormal));
    // An unknown value means normal.
    EXPECT_EQ(std::to_string(ownNice), runAndRead("nice", "", nullptr, 5));
    // Raising needs privileges: without them the child keeps a nice value it
    // may have, and still starts.
    int high = std::stoi(runAndRead("nice", "", nullptr, kProcessPriorityHigh));
    // A lower nice value means a higher priority. With an own value of 0, the child may report
    // anything from -10 to 0.
    EXPECT_LE(high, ownNice);
    EXPECT_GE(high, -10);
}

TEST_F(CProcessFactoryTest, ChangesThePriorityOfARunningChild) {
    P<IProcess> process = start("sleep");
    // The order matters: an unprivileged process may raise a nice value but not lower it again, so
    // below normal (10) comes before idle (19).
    EXPECT_TRUE(process->setPriority(kProcessPriorityBelowNormal));
    EXPECT_EQ(kProcessPriorityBelowNormal, process->getPriority());
    EXPECT_TRUE(process->setPriority(kProcessPriorityIdle));
    EXPECT_EQ(kProcessPriorityIdle, process->getPriority());
    // The helper sleeps until it is killed, so it would outlive the test without this.
    kill(cast<IWin32Process>(process.get())->getHandle(), SIGKILL);
    waitForExit(process.get());
}

TEST_F(CProcessFactoryTest, ChildGetsNoDescriptorOfTheParent) {
    // If the child inherited this copy, it would count 4 descriptors instead of 3.
    int leaked = dup(1);  // not close-on-exec
    std::string count = runAndRead("fds");
    close(leaked);
    // The standard three only (counted before the output file is opened).
    EXPECT_EQ("3", count);
}

TEST_F(CProcessFactoryTest, ReleasedRunningChildLeavesNoZombie) {
    pid_t pid;
    {
        P<IProcess> process = start("sleep");
        // The pid is saved now because the process object is released at the end of this block,
        // while the child still runs.
        pid = cast<IWin32Process>(process.get())->getHandle();
    }
    kill(pid, SIGKILL);
    // The background reaper collects the child; its pid then no longer exists.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Signal 0 only asks whether the pid exists. It succeeds for a zombie too, so the loop ends
    // early only once the child has been collected.
    while (kill(pid, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(0, kill(pid, 0));
}

TEST_F(CProcessFactoryTest, OtherSchemesAreNotServed) {
    P<IURI> registry = makeURI(String("registry:HKEY_CURRENT_USER/Software"));
    // For a foreign scheme the plain call answers null, and only the raising variant turns that
    // into an error.
    EXPECT_FALSE(m_factory->createProcess(registry.get(), String("x"), PFrail<IURI>(),
                                          PFrail<IURI>(), 0));
    EXPECT_THROW(m_factory->createProcessOrRaise(registry.get(), String("x"), PFrail<IURI>(),
                                                 PFrail<IURI>(), 0),
                 CURITypeNotSupportedError);
}

TEST_F(CProcessFactoryTest, FailedStartsRaiseWithTheFile) {
    P<IURI> missing = pathToURIViaSystem(fromUTF8Bytes(m_folder + "/no such program"));
    // A try block instead of EXPECT_THROW, because the URI inside the error is checked too.
    try {
        m_factory->createProcess(missing.get(), String(), PFrail<IURI>(), PFrail<IURI>(), 0);
        ADD_FAILURE() << "no error";
    } catch (const CFileNotFoundError& error) {
        ASSERT_TRUE(error.getURI());
        EXPECT_EQ(missing->getDescription(), error.getURI()->getDescription());
    }
    // A missing working folder is named as the missing file.
    P<IURI> noFolder = pathToURIViaSystem(fromUTF8Bytes(m_folder + "/no folder/"));
    try {
        // The program itself exists here, so the error has to name the folder and not the helper.
        m_factory->createProcess(m_helper.get(), String("exit 0"),
                                 PFrail<IURI>(noFolder.get(), true), PFrail<IURI>(), 0);
        ADD_FAILURE() << "no error";
    } catch (const CFileNotFoundError& error) {
        ASSERT_TRUE(error.getURI());
        EXPECT_EQ(noFolder->getDescription(), error.getURI()->getDescription());
    }
    // A file that is not a program: the system's text fills the message.
    std::ofstream(m_folder + "/data.txt") << "no program";
    // The temporary stream above is closed at the end of its statement, so the text is on disk
    // before the start is tried.
    P<IURI> data = pathToURIViaSystem(fromUTF8Bytes(m_folder + "/data.txt"));
    try {
        m_factory->createProcess(data.get(), String(), PFrail<IURI>(), PFrail<IURI>(), 0);
        ADD_FAILURE() << "no error";
    } catch (const CFileNotFoundError&) {
        // The file exists, so "not found" would be misleading. Handlers are tried in order, so
        // this one must stand before the general one.
        ADD_FAILURE() << "wrong class";
    } catch (const CError& error) {
        std::string text = toUTF8Bytes(error.getText());
        // Position 0 ties the match to the start of the message. The system's own text after the
        // last quote is left open.
        EXPECT_EQ(0u, text.find("Error executing file '" + m_folder + "/data.txt': '")) << text;
        // The placeholder must have been replaced by that text.
        EXPECT_EQ(std::string::npos, text.find("%ERRORDESC%")) << text;
    }
}

}  // namespace
}  // namespace peru::win32
