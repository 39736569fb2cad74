// med/production/status/error_entries.h: the editor's one reading of an error in
// flight: the entries of its family for the log, and its first cause in
// plain words for the person who started the work.
#pragma once

#include <functional>

#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// Receives the entries: an "ERROR" entry (`isError`) or an "INFO" one.
using TEntryLog = std::function<void(bool isError, const wxString& text)>;

/// What `writeCurrentError` found.
struct SErrorEntries {
    /// False only for the editor's file-not-found and project-file errors
    /// (codes 0 and 12), which end a run normally.
    bool abnormal = true;
    /// The error's first line in its own words ("unknown exception" for a
    /// thrown value of no known family).
    wxString cause;
    /// False for a thrown value of no known family.
    bool known = true;
};

/// Call only inside a catch block: rethrows the error in flight and writes it
/// to `log` by its family, matched in this order: `CMovieDiscError`,
/// `moviedisc::IError`, `med::IError`, `mge::IError`, the disc file system's
/// encode error and error, `peru::CException`, `std::exception`, anything
/// else. Each family writes its title, then label and value entries.
MED_PRODUCTION_EXPORT SErrorEntries writeCurrentError(const TEntryLog& log);

}  // namespace med
