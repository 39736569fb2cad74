// med/production/status/disc_space_check.cpp
#include "med/production/status/disc_space_check.h"

#include <filesystem>
#include <system_error>

#include "med/core/localize.h"

namespace med {

namespace {
// Sizes a disc tree as an image, counting in whole sectors on top of a fixed allowance, and words
// the message for a disc that is too small. Both work in bytes; megabytes appear only in the text.
constexpr uint64_t kImageSectorBytes = 2048;
constexpr uint64_t kBytesPerMb = 1048576;
}  // namespace

uint64_t measuredImageBytes(const wxString& folder) {
    namespace fs = std::filesystem;
    uint64_t bytes = kImageStructureBytes;
    std::error_code error;
    for (fs::recursive_directory_iterator it(std::string(folder.utf8_str()), error), end;
         !error && it != end; it.increment(error)) {
        // Directories cost this sector too, not just files.
        bytes += kImageSectorBytes;
        // Kept apart from `error`, which ends the loop, so one unreadable size does not stop the
        // walk.
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const uintmax_t size = it->file_size(sizeError);
            // Rounds up to whole sectors: 2049 bytes count as 4096, an empty file as 0.
            if (!sizeError)
                bytes += (uint64_t(size) + kImageSectorBytes - 1) / kImageSectorBytes * kImageSectorBytes;
        }
    }
    return bytes;
}

wxString discTooSmallText(uint64_t needed, uint64_t holds) {
    wxString text = localizeToWx(
        "med.CMoviediscEncodeStatusDialog.disctoosmall",
        "The movie needs %NEEDED% MB, the disc holds %HOLDS% MB. Nothing was written to the "
        "disc. Please choose a lower quality (Blu-ray 720 instead of 1080, or no menu), make "
        "the show shorter or insert a disc with more free space.");
    // A need of 1048577 bytes reads as 2 MB.
    text.Replace("%NEEDED%", wxString::Format("%llu", (unsigned long long)((needed + kBytesPerMb - 1) / kBytesPerMb)));
    text.Replace("%HOLDS%", wxString::Format("%llu", (unsigned long long)(holds / kBytesPerMb)));
    return text;
}

}  // namespace med
