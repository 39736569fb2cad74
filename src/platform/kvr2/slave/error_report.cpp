// platform/kvr2/slave/error_report.cpp: writing the error file, also from a
// signal handler (only async-signal-safe calls there).
#include "platform/kvr2/slave/error_report.h"

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace kvr2_slave {

namespace {

// Appends error lines to one file, whose path installErrorReport stores here. The signal handler
// and reportError share writeAll, which gets by with open, write and close; a plain array lets the
// handler read the path without touching the heap.
char g_path[4096];  // set once before the handlers

void writeAll(const char* text, size_t length) {
    int fd = open(g_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        // write may take only part of the text, so the loop goes on with the rest; on an error the
        // rest is dropped.
        if (written <= 0)
            break;
        text += written;
        length -= static_cast<size_t>(written);
    }
    close(fd);
}

void onFatalSignal(int signal) {
    const char* name = signal == SIGSEGV ? "SIGSEGV (access violation)"
                       : signal == SIGABRT ? "SIGABRT (abort)"
                       : signal == SIGBUS  ? "SIGBUS (bus error)"
                       : signal == SIGFPE  ? "SIGFPE (arithmetic error)"
                       : signal == SIGILL  ? "SIGILL (illegal instruction)"
                                           : "fatal signal";
    static const char kPrefix[] = "kvr2_slave: the plug-in host died of ";
    writeAll(kPrefix, sizeof kPrefix - 1);
    writeAll(name, strlen(name));
    writeAll("\n", 1);
    // The default action ends the process with the same signal.
    ::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending and ends the process
    // when the handler returns.
    raise(signal);
}

}  // namespace

void installErrorReport(const std::string& path) {
    // strncpy adds no terminator to a path that fills its limit; the array's last byte, zero from
    // static storage, ends it.
    strncpy(g_path, path.c_str(), sizeof g_path - 1);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

void reportError(const std::string& text) {
    if (g_path[0] == '\0')
        return;
    writeAll(text.data(), text.size());
    writeAll("\n", 1);
}

}  // namespace kvr2_slave
