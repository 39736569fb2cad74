// crashhandler/crash_signals.cpp: sigaction handlers on an alternate stack.
// Their state is process-wide by nature: one set of handlers per process.
#include "crashhandler/crash_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace crashhandler {

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};
constexpr size_t kAlternateStackSize = 256 * 1024;

// Set once by installCrashSignalHandlers before any handler can run.
ICrashHandler* g_handler = nullptr;
char g_reportPath[4096];
// The first fault writes the report; a fault inside the writer (or on
// another thread meanwhile) goes straight to the default action.
std::atomic<bool> g_reporting{false};

void resetToDefault(int signal) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void onFatalSignal(int signal, siginfo_t* info, void* context) {
    if (!g_reporting.exchange(true) && g_handler) {
        SFaultRecord fault;
        fault.info = info;
        fault.context = static_cast<const ucontext_t*>(context);
        g_handler->handleException(g_reportPath, fault);
    }
    resetToDefault(signal);
    raise(signal);
}

}  // namespace

void installCrashSignalHandlers(ICrashHandler* handler, const char* reportPath) {
    g_handler = handler;
    std::strncpy(g_reportPath, reportPath ? reportPath : "", sizeof g_reportPath - 1);

    stack_t alternate;
    std::memset(&alternate, 0, sizeof alternate);
    // Kept for the life of the process: the handlers run on it.
    alternate.ss_sp = std::malloc(kAlternateStackSize);
    alternate.ss_size = kAlternateStackSize;
    if (alternate.ss_sp)
        sigaltstack(&alternate, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

}  // namespace crashhandler
