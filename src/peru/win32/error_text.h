// peru/win32/error_text.h: texts of system error codes and the errors that a
// failed system call raises. The codes are errno values.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru::win32 {

/// The system's text of an error code without a trailing line break; the
/// empty String for a code the system cannot describe. Any thread.
PERU_EXPORT String getErrorText(uint32_t code);

/// Raises the error of a failed system call; never returns.
/// ENOENT and ENOTDIR raise `CFileNotFoundError` naming the URI found in
/// `context` (may be null) through the cast query, with `message` (if not
/// empty) after the error's own text. Other codes raise `CError` with
/// `message`, its "%ERRORDESC%" replaced by the code's text, or with the
/// code's text alone when `message` is the null String.
[[noreturn]] PERU_EXPORT void raiseWin32Error(uint32_t code, const String& message,
                                              IBase* context);

}  // namespace peru::win32
