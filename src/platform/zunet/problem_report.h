// platform/zunet/problem_report.h: a problem report kept as a ZIP archive in
// the local outbox.
#pragma once

#include <string>
#include <vector>

namespace zunet {

/// What the report's text names; no user names or passwords.
struct SReportHeader {
    std::string productId;
    std::string productName;
    std::string edition;
    std::string version;
    std::string language;
};

/// "<data home>/lumivista/problem_reports".
std::string defaultOutboxFolder();

/// Writes a new "report-<time>-<n>.zip" into `outbox` (made with mode 0700
/// when missing): each file of `files` that exists, under its base name
/// (a clashing name gets "<n>_" before it), and "report.txt". Answers the
/// archive's path; raises `std::runtime_error` when it cannot be written
/// (a half-written archive is removed).
std::string writeProblemReport(const std::string& outbox, const SReportHeader& header,
                               const std::vector<std::string>& files);

}  // namespace zunet
