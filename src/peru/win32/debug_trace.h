// peru/win32/debug_trace.h: debug trace lines of points of interest, and the
// code page's conversion of one byte.
#pragma once

#include <cstdint>

#include "peru_export.h"

/// Writes "tlm_trace: <text> (<line>)" with " c=<comment>" when the comment is
/// not empty, to stderr when the environment variable PERU_TRACE is set;
/// otherwise does nothing. Any thread. Null texts count as empty.
PERU_EXPORT void tlm_trace(int line, const char16_t* text, const char16_t* comment);

namespace peru::win32 {

/// The UTF-16 unit of one byte of the code page (UTF-8): the byte itself for
/// ASCII, 0 for a byte that is no character on its own.
PERU_EXPORT char16_t codePageCharToWide(char byte);

}  // namespace peru::win32
