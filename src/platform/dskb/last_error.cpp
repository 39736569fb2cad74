// platform/dskb/last_error.cpp: one last error per thread, so that a write
// thread's failure never shows up in the caller's thread.
#include "platform/dskb/error.h"

namespace dskb2 {

namespace {
thread_local int32_t t_lastError = 0;
}

int32_t lastError() { return t_lastError; }

void setLastError(int32_t code) { t_lastError = code; }

}  // namespace dskb2
