// med/production/wizard/page_checks.h: the production wizard's checks that need no
// window: the format's longest movie, the disc's capacity, the temporary
// folder's free space and the target folder's write test. The messages and
// the order of the checks live with the wizard.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <wx/filename.h>
#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// The free space the temporary folder needs for a DVD (10 GiB) and a
/// Blu-ray (30 GiB) production.
constexpr uint64_t kDvdTemporaryBytes = 10737418240ull;
constexpr uint64_t kBlurayTemporaryBytes = 32212254720ull;

/// The minutes to name when a movie of `duration` seconds is longer than the
/// format's "maxduration" (seconds, 0 or less: no limit); none when it fits.
MED_PRODUCTION_EXPORT std::optional<int32_t> exceededMaxDurationMinutes(int32_t maxDuration,
                                                                        double duration);

/// The disc in the drive as the binding describes it.
struct SDiscInDrive {
    bool isDvd = false;
    bool isDualLayer = false;
    int32_t blurayState = 0;
};
/// Why the disc is too small: its type ("DVD-8", "DVD-5", "Blu-ray") and the
/// minutes it takes ("240", "120"); when it takes less than a minute, the
/// seconds it takes, else empty.
struct SDiscTooSmall {
    wxString discType;
    wxString minutes;
    wxString seconds;
};
MED_PRODUCTION_EXPORT std::optional<SDiscTooSmall>
checkDiscCapacity(bool dvdEntry, bool blurayEntry, const SDiscInDrive& disc, double duration);

/// Why a Blu-ray show of `duration` seconds cannot fit `freeBytes` (a BD-25 when 0) even at
/// the lowest quality, with its sound, the menu's background movie when `withMenu`, the
/// disc's small files and file system, as the encoder will plan them; with the whole
/// minutes that fit (the seconds when that is under a minute). None when it fits. `is720`:
/// the 720 entry, else the 1080 one.
MED_PRODUCTION_EXPORT std::optional<SDiscTooSmall> checkBlurayFits(uint64_t freeBytes, bool is720,
                                                                   double duration,
                                                                   bool withMenu = false);

/// False when `freeBytes` is below what a DVD (`bluray` false) or Blu-ray
/// production needs.
MED_PRODUCTION_EXPORT bool hasEnoughTemporarySpace(uint64_t freeBytes, bool bluray);

/// What the target-file page's text is worth as a target path.
enum class ETargetPathCheck {
    kUsable,
    /// It needed changes: refused once, the corrected path shown.
    kCorrected,
    /// No file name can be made of it.
    kInvalid,
};
/// Checks the typed `text`; `path` gets the cleaned absolute path.
MED_PRODUCTION_EXPORT ETargetPathCheck checkTargetPath(const wxString& text, wxFileName& path);

/// The free bytes of the volume that holds a folder; none when they cannot
/// be asked. The wizard's tests replace the default (the toolkit's query).
using FreeSpaceQuery = std::function<std::optional<uint64_t>(const wxString& folder)>;
MED_PRODUCTION_EXPORT std::optional<uint64_t> queryFreeSpace(const wxString& folder);
/// False when the temporary `folder` is known to lack the space of a DVD
/// (`bluray` false) or Blu-ray production; true when it cannot be asked.
MED_PRODUCTION_EXPORT bool hasEnoughTemporarySpaceIn(const wxString& folder, bool bluray,
                                                     const FreeSpaceQuery& query = queryFreeSpace);

/// Makes `folder` with every missing parent (mode 0777 less the umask). The
/// system's reason when a part of it cannot be made; empty when it exists
/// afterwards or already did.
MED_PRODUCTION_EXPORT wxString makeFolderWithParents(const wxString& folder);

/// The system's reason why no new file can be written into `folder`; empty
/// when one can. Creates and removes a uniquely named probe file there, so no
/// existing file is touched. Logs nothing.
MED_PRODUCTION_EXPORT wxString whyFolderCannotBeWritten(const wxString& folder);

}  // namespace med
