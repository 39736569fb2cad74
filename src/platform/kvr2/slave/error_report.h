// platform/kvr2/slave/error_report.h: the host's error file: reports of
// errors and of fatal signals, which the editor turns into its errors.
#pragma once

#include <string>

namespace kvr2_slave {

/// Remembers the file and catches the fatal signals: each writes one line
/// naming the signal to the file, then the process dies of it.
void installErrorReport(const std::string& path);
/// Appends `text` and a line break to the file.
void reportError(const std::string& text);

}  // namespace kvr2_slave
