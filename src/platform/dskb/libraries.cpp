// platform/dskb/libraries.cpp: one start of libburn and libisofs. They are
// never finished: other threads of the process may still hold their objects
// at exit.
#include "platform/dskb/libraries.h"

#include <cstdint>

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>

#include "platform/dskb/error.h"
#include "platform/dskb/log.h"

namespace dskb2 {

void startLibraries() {
    static const bool started = [] {
        if (iso_init() < 0)
            return false;
        iso_set_msgs_severities(const_cast<char*>("SORRY"), const_cast<char*>("NEVER"),
                                const_cast<char*>("libisofs: "));
        if (burn::burn_initialize() != 1)
            return false;
        burn::burn_msgs_set_severities(const_cast<char*>("SORRY"), const_cast<char*>("NEVER"),
                                       const_cast<char*>("libburn: "));
        // burn_set_signal_handling is never called: the host keeps its own
        // signal handlers.
        return true;
    }();
    if (!started)
        throw CError(1, "libburn or libisofs could not be started");
}

std::string libraryVersions() {
    int major = 0, minor = 0, micro = 0;
    burn::burn_version(&major, &minor, &micro);
    std::string text = "libburn " + std::to_string(major) + "." + std::to_string(minor) + "." +
                       std::to_string(micro);
    iso_lib_version(&major, &minor, &micro);
    return text + ", libisofs " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(micro);
}

void drainLibraryMessages(CLog& log) {
    char text[BURN_MSGS_MESSAGE_LEN];
    char severity[80];
    int code = 0, number = 0;
    while (burn::burn_msgs_obtain(const_cast<char*>("ALL"), &code, text, &number, severity) > 0)
        log.add(std::string("libburn ") + severity + ": " + text);
    while (iso_obtain_msgs(const_cast<char*>("ALL"), &code, &number, text, severity) > 0)
        log.add(std::string("libisofs ") + severity + ": " + text);
}

std::mutex& burnDriveLock() {
    static std::mutex* lock = new std::mutex;  // lives to the end; no exit-time order
    return *lock;
}

}  // namespace dskb2
