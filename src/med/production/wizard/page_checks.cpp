// med/production/wizard/page_checks.cpp
#include "med/production/wizard/page_checks.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "authed/data/project.h"
#include "brm/filesystem/bluray/disc_space.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/system_error.h"
#include "peru/win32/os/temp_file.h"
#include "peru/wxutil/path_texts.h"

namespace med {

// Answers yes-or-no questions about a planned production from plain values, so that its callers
// can build their own messages. The duration and disc checks return an empty optional when the
// movie fits and the figures to show when it does not. The folder functions touch the disk and
// return the system's reason as text, where an empty string means success. No state is kept
// between calls.
std::optional<int32_t> exceededMaxDurationMinutes(int32_t maxDuration, double duration) {
    // The comparison is strict: with a limit of 900 seconds, a movie of 900.0 passes and one of
    // 900.5 answers 15.
    if (maxDuration > 0 && duration > maxDuration)
        return maxDuration / 60;
    return std::nullopt;
}

std::optional<SDiscTooSmall> checkDiscCapacity(bool dvdEntry, bool blurayEntry,
                                               const SDiscInDrive& disc, double duration) {
    // Durations are in seconds, so 14400 is the 240 minutes named. A combination of entry and disc
    // that matches none of the three tests passes.
    if (dvdEntry && disc.isDualLayer && duration > 14400)
        return SDiscTooSmall{"DVD-8", "240", {}};
    // Dual-layer discs are left out here, otherwise a three-hour movie that they can take would be
    // refused at 7200 seconds.
    if (dvdEntry && disc.isDvd && !disc.isDualLayer && duration > 7200)
        return SDiscTooSmall{"DVD-5", "120", {}};
    if (blurayEntry && disc.blurayState != 0 && duration > 14400)
        return SDiscTooSmall{"Blu-ray", "240", {}};
    return std::nullopt;
}

std::optional<SDiscTooSmall> checkBlurayFits(uint64_t freeBytes, bool is720, double duration,
                                             bool withMenu) {
    namespace bluray = brm::filesystem::bluray;
    // Capped before the cast, because a larger unsigned value would turn negative.
    const int64_t bytes = int64_t(std::min<uint64_t>(freeBytes, INT64_MAX));
    // The menu's background movie is a page long, at the display's size.
    std::vector<bluray::SDiscMovie> menu;
    if (withMenu)
        menu.push_back({0, 0, authed::data::CProject::kMenuDuration});
    const int64_t seconds =
        bluray::longestMovieAtLowestQuality(bytes, is720 ? 1280 : 1920, 0, 0, menu);
    // A movie exactly as long as the limit fits.
    if (!(duration > double(seconds)))
        return std::nullopt;
    SDiscTooSmall tooSmall{"Blu-ray", wxString::Format("%lld", (long long)(seconds / 60)), ""};
    // With room for 5430 seconds the minutes are "90" and the seconds stay empty; with 45 they are
    // "0" and "45". A negative answer is shown as 0 seconds.
    if (seconds < 60)
        tooSmall.seconds = wxString::Format("%lld", (long long)std::max<int64_t>(seconds, 0));
    return tooSmall;
}

bool hasEnoughTemporarySpace(uint64_t freeBytes, bool bluray) {
    return freeBytes >= (bluray ? kBlurayTemporaryBytes : kDvdTemporaryBytes);
}

ETargetPathCheck checkTargetPath(const wxString& text, wxFileName& path) {
    if (!wxutil::sanitizePath(text, path))
        return ETargetPathCheck::kCorrected;
    // A path that ends in a separator names a folder only and has no full name.
    if (!path.IsOk() || path.GetFullName().empty())
        return ETargetPathCheck::kInvalid;
    return ETargetPathCheck::kUsable;
}

std::optional<uint64_t> queryFreeSpace(const wxString& folder) {
    // Silences the toolkit's log until the function returns, as a failed query is answered by the
    // empty optional.
    wxLogNull quiet;
    wxDiskspaceSize_t freeBytes = 0;
    if (!wxGetDiskSpace(folder, nullptr, &freeBytes))
        return std::nullopt;
    return static_cast<uint64_t>(freeBytes.GetValue());
}

bool hasEnoughTemporarySpaceIn(const wxString& folder, bool bluray, const FreeSpaceQuery& query) {
    std::optional<uint64_t> freeBytes = query(folder);
    // Unknown space counts as enough; testing for it first also keeps the empty optional from
    // being read.
    return !freeBytes || hasEnoughTemporarySpace(*freeBytes, bluray);
}

wxString makeFolderWithParents(const wxString& folder) {
    const std::string path = folder.utf8_string();
    // Each parent from the root down, then the folder itself; parents that
    // exist answer EEXIST.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        // For "/a/b" the parts are "/a" and "/a/b". The search starts at index 1, so the root is
        // never a part of its own.
        const std::string part = path.substr(0, end);
        // Skips the parts that a doubled or trailing slash yields: "/a/" after "/a" is the same
        // folder again.
        if (!part.empty() && part.back() != '/') {
            const int error = peru::win32::os::makeFolder(part);
            if (error != 0 && error != EEXIST)
                return wxString::FromUTF8(peru::win32::os::describeErrno(error));
        }
        if (end == std::string::npos)
            return wxString();
    }
}

wxString whyFolderCannotBeWritten(const wxString& folder) {
    // A new name made and opened exclusively, so the user's files stay as
    // they are until the encoder replaces the target.
    const std::string base =
        folder.utf8_string() + "/.lumivista-write-test-" + std::to_string(wxGetProcessId()) + "-";
    for (int number = 0; number < 1000; ++number) {
        const std::string probe = base + std::to_string(number);
        const int error = peru::win32::os::createNewFile(probe, 0600);
        // The name is taken, perhaps by a probe left behind under the same process id, so the next
        // number is tried.
        if (error == EEXIST)
            continue;
        if (error != 0)
            return wxString::FromUTF8(peru::win32::os::describeErrno(error));
        // A probe that cannot be removed is reported too, although writing it worked.
        const int removed = peru::win32::os::removeFileEntry(probe);
        return removed == 0 ? wxString()
                            : wxString::FromUTF8(peru::win32::os::describeErrno(removed));
    }
    return wxString::FromUTF8(peru::win32::os::describeErrno(EEXIST));
}

}  // namespace med
