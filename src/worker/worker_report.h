// worker/worker_report.h: the worker's error report, written over the file
// the editor named, and the crash report written there when the process dies
// of a signal.
#pragma once

#include <string>

#include "mge/i_error.h"
#include "moviedisc/handler/i_error.h"
#include "peru/exception.h"

namespace worker {

/// Sets the report file (a path; once, at start-up).
void setWorkerLogPath(const std::string& path);
/// Replaces the report file's content with `text` (UTF-8). When the file
/// cannot be opened, a line on stderr is the only trace.
void writeWorkerLog(const std::string& text);
/// Installs the crash report writer for fatal signals (an escaping exception
/// ends in abort, which is one), writing over the report file without
/// following links. Call after `setWorkerLogPath`.
void installCrashHandlers();

/// The report texts of the four error families.
std::string reportOf(const peru::CException& error);
std::string reportOf(moviedisc::IError& error);
std::string reportOf(const mge::IError& error);
std::string reportOf(const std::exception& error);

}  // namespace worker
