// worker/worker_report.cpp: the report writer, the report texts and the
// crash report writer's installation.
#include "worker/worker_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "crashhandler/crash_signals.h"
#include "peru/win32/utf8_text.h"

namespace worker {

namespace {

std::string g_logPath;   // set once at start-up

const char kCouldNotWrite[] = "vornexa.exe: Could not write to logfile\n";

std::string utf8(const peru::String& text) {
    return text->isNull() ? std::string() : peru::win32::toUTF8Bytes(text);
}

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

void setWorkerLogPath(const std::string& path) { g_logPath = path; }

void writeWorkerLog(const std::string& text) {
    const int fd = g_logPath.empty()
                       ? -1
                       : open(g_logPath.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        (void)!write(STDERR_FILENO, kCouldNotWrite, sizeof kCouldNotWrite - 1);
        return;
    }
    // Up to the first zero byte, as a C text would be written.
    const size_t length = std::strlen(text.c_str());
    size_t written = 0;
    while (written < length) {
        ssize_t n = write(fd, text.data() + written, length - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    close(fd);
}

void installCrashHandlers() {
    // The worker's report has no product name; the writer lives as long as the process.
    crashhandler::installCrashSignalHandlers(crashhandler::createCrashHandler("", "0.0.0"),
                                             g_logPath.c_str());
}

std::string reportOf(const peru::CException& error) {
    return "peru::CException\nType: " + utf8(error.getType()) + "\ntext: " + utf8(error.getText());
}

std::string reportOf(moviedisc::IError& error) {
    return "moviedisc::IError\nString: " + utf8(error.getString()) + "\nWhat: " +
           utf8(error.getWhat()) + "\nxml: " + utf8(error.getXML());
}

std::string reportOf(const mge::IError& error) {
    return "mge::IError\nErrorString: " + textOf(error.getErrorString()) +
           "\nAdditionalError: " + textOf(error.getAdditionalErrorString()) +
           "\nGraphXml: " + textOf(error.getGraphXml()) + "\nkvrlog: " + textOf(error.getKvrLog());
}

std::string reportOf(const std::exception& error) {
    return "std::exception\nErrorString: " + textOf(error.what());
}

}  // namespace worker
