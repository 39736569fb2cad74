// Tests of the crash report writer: children that die of real faults write
// their reports, judged by their texts and, for the address, by addr2line;
// made-up records check the parameter and flag lines.
#include "crashhandler/crash_handler.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crashhandler/crash_signals.h"
#include "crashhandler/exception_record.h"

namespace crashhandler {
namespace {

// The page the read-only fault writes to, made by the parent before forking.
volatile char* g_readOnlyPage = nullptr;

// Keeping the function out of line leaves its name in the symbol table for addr2line to find. The
// pointer is volatile so that the compiler cannot see the null and drop or replace the read.
__attribute__((noinline)) void crashByNullRead() {
    int* volatile pointer = nullptr;
    std::printf("%d", *pointer);
}

// The write goes 8 bytes into the page, so the report must give the exact address and not just the
// start of the page.
__attribute__((noinline)) void crashByReadOnlyWrite() { g_readOnlyPage[8] = 1; }

// Volatile operands keep the division from being folded at compile time; the processor has to run
// it and raise the fault.
__attribute__((noinline)) void crashByDivision() {
    volatile int numerator = 7;
    volatile int zero = 0;
    volatile int result = numerator / zero;
    (void)result;
}

__attribute__((noinline)) void crashByUd2() { asm volatile("ud2"); }

__attribute__((noinline)) void crashByInt3() { asm volatile("int3"); }

// Never zero: only the stack's end stops the recursion.
volatile int g_recursionLimit = -1;

// Each level takes at least 1 KiB of stack, and the volatile array cannot be optimised away.
__attribute__((noinline)) int recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == g_recursionLimit)
        return 0;
    // Reading the frame after the call prevents a tail call, which would reuse one stack frame and
    // never overflow.
    return recurse(depth + 1) + frame[0];
}

__attribute__((noinline)) void crashByStackOverflow() { std::printf("%d", recurse(0)); }

__attribute__((noinline)) void crashByAbort() { std::abort(); }

// This is the same signal as a real bad access, but sent by software, so there is no faulting
// address to report.
void crashBySentSignal() { raise(SIGSEGV); }

class CCrashHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/crashhandler_test_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_folder = pattern;
        m_reportPath = m_folder + "/med_crashlog.log";
    }
    void TearDown() override {
        std::string command = "rm -rf '" + m_folder + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    }

    /// Runs `crash` in a child with the editor's writer installed; answers
    /// the signal it died of, or -1.
    int runCrashingChild(void (*crash)(), const std::string& reportPath) {
        // Only the child dies. It inherits the parent's mappings at the same addresses, which the
        // read-only page and the address lookups rely on.
        const pid_t child = fork();
        if (child == 0) {
            // A limit of zero keeps the deliberate crashes from leaving core files behind.
            const rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // The handlers are installed in the child only, so the test process keeps its own
            // signal handling.
            installCrashSignalHandlers(createCrashHandler("Tolmerra Lumivista 3", "3.0.6"),
                                       reportPath.c_str());
            crash();
            // A child that survives its crash function leaves without running exit handlers or
            // flushing output buffers copied from the parent. It then counts as not signalled and
            // gives -1, which matches no expected signal.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }

    // A file that cannot be opened gives an empty string, so a report that was never written fails
    // the text checks that follow.
    static std::string readFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }

    std::string m_folder;
    std::string m_reportPath;
};

struct SCrashCase {
    const char* name;
    void (*crash)();
    int signal;
    const char* codeText;
    const char* detail;  ///< a further line the report must hold
};

TEST_F(CCrashHandlerTest, EachFaultWritesItsReport) {
    // The page is mapped before the children are forked, so its address is known here and the
    // expected line can be built in advance.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(MAP_FAILED, page);
    g_readOnlyPage = static_cast<volatile char*>(page);
    char pageAddress[64];
    // The address is padded to 16 digits and includes the offset written to: a page at
    // 0x7f0000000000 gives 0x00007f0000000008.
    std::snprintf(pageAddress, sizeof pageAddress, "Attempted to write at 0x%016lx\r\n",
                  reinterpret_cast<unsigned long>(page) + 8);

    // Three rows die of SIGSEGV yet expect different texts: a bad access, a used-up stack and a
    // signal that was merely sent. The signal number alone therefore does not decide the text. The
    // last row's detail starts with a blank line, directly before the flag line.
    const SCrashCase cases[] = {
        {"null read", crashByNullRead, SIGSEGV, exceptionText(kAccessViolation),
         "Additional Information:\r\nAttempted to read/write at 0x0000000000000000\r\n"},
        {"read-only write", crashByReadOnlyWrite, SIGSEGV, exceptionText(kAccessViolation),
         pageAddress},
        {"division", crashByDivision, SIGFPE, exceptionText(kIntDivideByZero),
         "The exception is continuable."},
        {"ud2", crashByUd2, SIGILL, exceptionText(kIllegalInstruction), "continuable"},
        {"int3", crashByInt3, SIGTRAP, "A breakpoint was encountered.", "continuable"},
        {"stack overflow", crashByStackOverflow, SIGSEGV, "The thread used up its stack.",
         "Additional Information:"},
        {"abort", crashByAbort, SIGABRT, "Unknown exception code.",
         "The exception is noncontinuable."},
        {"sent signal", crashBySentSignal, SIGSEGV, "Unknown exception code.",
         "\r\n\r\nThe exception is noncontinuable."},
    };
    for (const SCrashCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The previous case's report is removed, so a child that writes nothing cannot pass on old
        // text.
        unlink(m_reportPath.c_str());
        // The child must still die of the original signal after its report is written, so the
        // handler may not swallow it.
        EXPECT_EQ(entry.signal, runCrashingChild(entry.crash, m_reportPath));
        const std::string report = readFile(m_reportPath);
        // Position 0 means that the heading opens the report, with nothing in front of it.
        EXPECT_EQ(0u, report.find("Tolmerra Lumivista 3 3.0.6\r\n\r\n\r\nFatal Exception at 0x"));
        EXPECT_NE(std::string::npos, report.find(std::string(entry.codeText) + "\r\n\r\n"));
        EXPECT_NE(std::string::npos, report.find(entry.detail));
        for (const char* group :
             {"Context:\r\n\r\nFloating Point State:\r\n", "Segment registers:\r\n",
              "Integer registers:\r\n", "Control registers:\r\nRBP:    0x",
              "Extended registers:\r\n", "Module Addresses:\r\n", "Stack Dump:\r\n",
              "Current Address: "})
            EXPECT_NE(std::string::npos, report.find(group)) << group;
        struct stat info;
        ASSERT_EQ(0, stat(m_reportPath.c_str(), &info));
        // The mask drops the file type bits. Only the owner may read or write the report.
        EXPECT_EQ(0600u, info.st_mode & 0777);
    }
    munmap(page, 4096);
}

TEST_F(CCrashHandlerTest, AddressMinusModuleStartNamesTheCrashingFunction) {
    ASSERT_EQ(SIGSEGV, runCrashingChild(crashByNullRead, m_reportPath));
    const std::string report = readFile(m_reportPath);
    std::smatch heading;
    // The groups capture the crash address, the module's name and the module's load address, in
    // that order.
    ASSERT_TRUE(std::regex_search(
        report, heading,
        std::regex("Fatal Exception at 0x([0-9a-f]{16}) \\((.*), base address: 0x([0-9a-f]{16})\\)")));
    EXPECT_EQ("crashhandler_tests", heading[2].str());
    // Subtracting the load address gives an offset that does not depend on where the program was
    // loaded: 0x555555558123 with a base of 0x555555554000 gives 0x4123, which addr2line can look
    // up in the file.
    const unsigned long offset =
        std::stoul(heading[1].str(), nullptr, 16) - std::stoul(heading[3].str(), nullptr, 16);

    char program[4096] = {};
    // readlink writes no terminator; the zeroed buffer and the size less one leave one in place.
    ASSERT_GT(readlink("/proc/self/exe", program, sizeof program - 1), 0);
    // A path of at most 4095 characters plus about 40 for the options and the offset fits into
    // 4200.
    char command[4200];
    std::snprintf(command, sizeof command, "addr2line -f -C -e '%s' 0x%lx", program, offset);
    FILE* pipe = popen(command, "r");
    ASSERT_NE(nullptr, pipe);
    char function[512] = {};
    // With -f the function's name comes on the first line and the source position on the second,
    // so one line is enough.
    ASSERT_NE(nullptr, std::fgets(function, sizeof function, pipe));
    pclose(pipe);
    // The demangled name also carries namespaces and a parameter list, hence the search for a part
    // of it.
    EXPECT_NE(nullptr, std::strstr(function, "crashByNullRead")) << function;
}

TEST_F(CCrashHandlerTest, TheStackDumpOfAnAbortLeadsBackToItsCallers) {
    // The C library's abort keeps no frame pointer: the walk must still get
    // from its frames back to the code that called it.
    ASSERT_EQ(SIGABRT, runCrashingChild(crashByAbort, m_reportPath));
    const std::string report = readFile(m_reportPath);
    const std::regex line("Current Address: ([0-9a-f]{16})");
    std::vector<unsigned long> addresses;
    for (auto at = std::sregex_iterator(report.begin(), report.end(), line);
         at != std::sregex_iterator(); ++at)
        addresses.push_back(std::stoul((*at)[1].str(), nullptr, 16));
    // One or two addresses would mean that the walk stopped before it reached the callers.
    ASSERT_GT(addresses.size(), 2u) << report;
    // Two equal neighbours would mean that the walk listed the same place twice in a row.
    EXPECT_EQ(addresses.end(), std::adjacent_find(addresses.begin(), addresses.end())) << report;

    // The child was forked from this process: its program lies where ours does.
    Dl_info program;
    // dladdr answers the file and load address of the module that holds crashByAbort, which is
    // this test program.
    ASSERT_NE(0, dladdr(reinterpret_cast<void*>(&crashByAbort), &program));
    std::string command = std::string("addr2line -f -C -e '") + program.dli_fname + "'";
    // The first address is where the thread stood, not a return address, so it is left out.
    for (size_t i = 1; i < addresses.size(); ++i) {
        // A return address follows its call, which may be a function's last instruction.
        char offset[32];
        // The C library's frames get offsets that mean nothing in this program. They do no harm,
        // since the checks below only look for two names somewhere in the output.
        std::snprintf(offset, sizeof offset, " 0x%lx",
                      addresses[i] - 1 - reinterpret_cast<unsigned long>(program.dli_fbase));
        command += offset;
    }
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::string functions;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        functions += buffer;
    pclose(pipe);
    // Finding the caller as well as the crash function shows that the walk passed through more
    // than one of the program's own frames.
    EXPECT_NE(std::string::npos, functions.find("crashByAbort")) << functions;
    EXPECT_NE(std::string::npos, functions.find("runCrashingChild")) << functions;
}

TEST_F(CCrashHandlerTest, AFramePointerThatLeadsNowhereEndsTheWalk) {
    // A context of no running stack is walked by its frame pointers; one that
    // points at itself (as a thread's descriptor does) is a single step.
    uint64_t selfPointing[2];
    // By the usual x86-64 layout the first word is the caller's frame pointer and the second the
    // return address. Here the caller's frame is the frame itself, so a walk that trusted it would
    // never end.
    selfPointing[0] = reinterpret_cast<uint64_t>(selfPointing);
    selfPointing[1] = 0x1234;
    ucontext_t context{};
    context.uc_mcontext.gregs[REG_RIP] = 0x1000;
    context.uc_mcontext.gregs[REG_RBP] = static_cast<greg_t>(selfPointing[0]);
    CCrashHandler handler("Tolmerra Lumivista 3", "3.0.6");
    handler.buildReportForTesting(SExceptionRecord(), &context);
    const std::string report(handler.reportForTesting().data(),
                             handler.reportForTesting().length());
    const std::string dump = report.substr(report.find("Stack Dump:"));
    // The dump is compared up to the end of the report: only the instruction pointer 0x1000 may
    // appear, and 0x1234 must not be listed.
    EXPECT_EQ("Stack Dump:\r\nCurrent Address: 0000000000001000\r\n\r\n", dump);
}

TEST_F(CCrashHandlerTest, MissingFolderOrLinkWritesNothing) {
    const std::string missing = m_folder + "/missing/med_crashlog.log";
    // A report that cannot be written must not change how the process dies, and the handler must
    // not create the folder.
    EXPECT_EQ(SIGSEGV, runCrashingChild(crashByNullRead, missing));
    EXPECT_NE(0, access((m_folder + "/missing").c_str(), F_OK));

    const std::string target = m_folder + "/kept.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the child runs.
    std::ofstream(target) << "original";
    // The report path is now a link to an existing file; following it would overwrite that file's
    // text.
    ASSERT_EQ(0, symlink(target.c_str(), m_reportPath.c_str()));
    EXPECT_EQ(SIGSEGV, runCrashingChild(crashByNullRead, m_reportPath));
    EXPECT_EQ("original", readFile(target));
}

struct SRecordCase {
    uint32_t code;
    uint32_t flags;
    int parameterCount;
    uint64_t parameters[2];
    const char* expected;
};

TEST_F(CCrashHandlerTest, ParameterAndFlagLines) {
    // For an access violation the first parameter selects the wording and the second is the
    // address: {1, 0x401000} gives a write, {0, 0x10} a read, and {0, 0} "read/write". Other codes
    // list their parameters as plain numbers. Flag 0 is continuable, 1 noncontinuable, and 2 is
    // printed as unknown.
    const SRecordCase cases[] = {
        {kAccessViolation, 0, 2, {0, 0},
         "Additional Information:\r\nAttempted to read/write at 0x0000000000000000\r\n\r\n"
         "The exception is continuable.\r\n\r\n"},
        {kAccessViolation, 0, 2, {1, 0x401000},
         "Additional Information:\r\nAttempted to write at 0x0000000000401000\r\n\r\n"},
        {kAccessViolation, 1, 2, {0, 0x10},
         "Attempted to read at 0x0000000000000010\r\n\r\nThe exception is noncontinuable."},
        {kStackOverflow, 0, 2, {1, 0x7f00},
         "Additional Information:\r\n0x0000000000000001\r\n0x0000000000007f00\r\n\r\n"},
        {0x12345, 2, 0, {0, 0},
         "Unknown exception code.\r\n\r\nUnknown exception flags: 0x0000000000000002\r\n\r\n"
         "Context:"},
    };
    CCrashHandler handler("Tolmerra Lumivista 3", "3.0.6");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SExceptionRecord record;
        record.code = cases[i].code;
        record.flags = cases[i].flags;
        record.parameterCount = cases[i].parameterCount;
        record.parameters[0] = cases[i].parameters[0];
        record.parameters[1] = cases[i].parameters[1];
        // No context is passed, so these lines must not depend on registers; the last row still
        // expects the "Context:" heading.
        handler.buildReportForTesting(record, nullptr);
        const std::string report(handler.reportForTesting().data(),
                                 handler.reportForTesting().length());
        EXPECT_NE(std::string::npos, report.find(cases[i].expected)) << "case " << i << "\n"
                                                                      << report;
    }
}

TEST_F(CCrashHandlerTest, ExtendedRegistersPrint32LinesOfFourGroups) {
    ucontext_t context;
    // A real context is needed here, because a zeroed one has no pointer to the floating point
    // state.
    ASSERT_EQ(0, getcontext(&context));
    CCrashHandler handler("vornexa", "3.0.6");
    handler.buildReportForTesting(SExceptionRecord(), &context);
    const std::string report(handler.reportForTesting().data(),
                             handler.reportForTesting().length());
    const size_t start = report.find("Extended registers:");
    ASSERT_NE(std::string::npos, start);
    // The block is cut at the first blank line after its heading, so similar lines of other groups
    // are not counted.
    const std::string block = report.substr(start, report.find("\r\n\r\n", start) - start);
    const std::regex line("\r\n[0-9a-f]{8} [0-9a-f]{8} [0-9a-f]{8} [0-9a-f]{8}");
    // Each line holds four groups of 8 digits, or 16 bytes, so 32 lines make 512 bytes.
    EXPECT_EQ(32, std::distance(std::sregex_iterator(block.begin(), block.end(), line),
                                std::sregex_iterator()));
}

}  // namespace
}  // namespace crashhandler
