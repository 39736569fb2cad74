// peru/win32/os/system_error.cpp: errno texts and the error they raise.
#include "peru/win32/os/system_error.h"

#include <cstring>

#include "peru/exception.h"

namespace peru::win32::os {

std::string describeErrno(int error) {
    char buffer[256];
    // The GNU strerror_r may answer a static text instead of filling buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text;
}

std::string describeKnownErrno(int error) {
    // glibc names every errno value it knows; others only get "Unknown error".
    if (strerrorname_np(error) == nullptr)
        return std::string();
    return describeErrno(error);
}

void raiseErrno(const std::string& what, int error) {
    std::string message = what + ": " + describeErrno(error);
    throw CError(String::fromUTF8(message.c_str(), static_cast<int>(message.size())));
}

}  // namespace peru::win32::os
