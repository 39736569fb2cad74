// peru/win32/os/system_error.h: the one place where errno becomes an error of
// ours.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The strerror_r text of an errno value.
PERU_EXPORT std::string describeErrno(int error);
/// The strerror_r text of an errno value the system knows, else empty.
PERU_EXPORT std::string describeKnownErrno(int error);
/// Raises `CError` with "<what>: <errno text>".
[[noreturn]] PERU_EXPORT void raiseErrno(const std::string& what, int error);

}  // namespace peru::win32::os
