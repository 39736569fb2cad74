// peru/win32/os/service_trace.cpp: stderr under PERU_TRACE.
#include "peru/win32/os/service_trace.h"

#include <cstdio>
#include <cstdlib>

namespace peru::win32::os {

void writeServiceTrace(const std::string& line) {
    if (std::getenv("PERU_TRACE"))
        std::fputs(line.c_str(), stderr);
}

}  // namespace peru::win32::os
