// med/production/wizard/page_checks.cpp
#include "med/production/wizard/page_checks.h"

#include <algorithm>
#include <cstdint>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "peru/wxutil/path_texts.h"

namespace med {

std::optional<int32_t> exceededMaxDurationMinutes(int32_t maxDuration, double duration) {
    if (maxDuration > 0 && duration > maxDuration)
        return maxDuration / 60;
    return std::nullopt;
}

std::optional<SDiscTooSmall> checkDiscCapacity(bool dvdEntry, bool blurayEntry,
                                               const SDiscInDrive& disc, double duration) {
    if (dvdEntry && disc.isDualLayer && duration > 14400)
        return SDiscTooSmall{"DVD-8", "240"};
    if (dvdEntry && disc.isDvd && !disc.isDualLayer && duration > 7200)
        return SDiscTooSmall{"DVD-5", "120"};
    if (blurayEntry && disc.blurayState != 0 && duration > 14400)
        return SDiscTooSmall{"Blu-ray", "240"};
    return std::nullopt;
}

std::optional<SDiscTooSmall> checkBlurayFits(uint64_t freeBytes, bool is720, double duration) {
    const int64_t bytes = int64_t(std::min<uint64_t>(freeBytes, INT64_MAX));
    const int64_t seconds =
        brm::filesystem::bluray::longestMovieAtLowestQuality(bytes, is720 ? 1280 : 1920, 0, 0);
    if (!(duration > double(seconds)))
        return std::nullopt;
    return SDiscTooSmall{"Blu-ray", wxString::Format("%lld", (long long)(seconds / 60))};
}

bool hasEnoughTemporarySpace(uint64_t freeBytes, bool bluray) {
    return freeBytes >= (bluray ? kBlurayTemporaryBytes : kDvdTemporaryBytes);
}

ETargetPathCheck checkTargetPath(const wxString& text, wxFileName& path) {
    if (!wxutil::sanitizePath(text, path))
        return ETargetPathCheck::kCorrected;
    if (!path.IsOk() || path.GetFullName().empty())
        return ETargetPathCheck::kInvalid;
    return ETargetPathCheck::kUsable;
}

std::optional<uint64_t> queryFreeSpace(const wxString& folder) {
    wxLogNull quiet;
    wxDiskspaceSize_t freeBytes = 0;
    if (!wxGetDiskSpace(folder, nullptr, &freeBytes))
        return std::nullopt;
    return static_cast<uint64_t>(freeBytes.GetValue());
}

bool hasEnoughTemporarySpaceIn(const wxString& folder, bool bluray, const FreeSpaceQuery& query) {
    std::optional<uint64_t> freeBytes = query(folder);
    return !freeBytes || hasEnoughTemporarySpace(*freeBytes, bluray);
}

bool canWriteInFolder(const wxString& folder) {
    // The toolkit would log the failed creation as an error box.
    wxLogNull quiet;
    wxFileName prefix(folder, ".lumivista-write-test");
    // A new name made and opened exclusively, so the user's files stay as
    // they are until the encoder replaces the target.
    wxString probe = wxFileName::CreateTempFileName(prefix.GetFullPath());
    if (probe.empty())
        return false;
    return wxRemoveFile(probe);
}

}  // namespace med
