// brm/filesystem/bluray/disc_space.h: what a Blu-ray disc of given movies takes on the
// disc (the multiplexed streams at the calculator's rates, the small files of the tree and
// the file system), and the share of the free space the bitrate calculator may hand out so
// that the disc it plans fits. The search itself lives in bitrate_calculator.h.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <vector>

#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "peru/p.h"

namespace brm::filesystem::bluray {

/// One movie or menu background of a disc: its picture size (0: the display's largest
/// class) and its seconds.
struct SDiscMovie {
    int32_t width = 0;
    int32_t height = 0;
    double duration = 0;
};

/// What a second of a stream takes on the disc besides its video, as the M2TS muxer writes
/// it: 200 LPCM packets of 6 transport packets each (230400), 25 PCRs (4800), 10 PATs and
/// PMTs (3840) and the part-filled last packet and header of each of 24 video frames.
constexpr int64_t kSoundAndMuxBytesPerSecond = 242000;
/// What a stream may take beyond its video rate: the 6000000-bit buffer the encoder's rate
/// control may run ahead by, and the stream's last aligned unit of 32 source packets.
constexpr int64_t kStreamExtraBytes = 750000 + 6144;
/// genisoimage's ISO 9660, Joliet and UDF bridge (1.1 MB measured for a two-stream disc)
/// with the tree's navigation, BD-J and certificate files.
constexpr int64_t kDiscFilesBytes = 2 * 1048576;

/// The bytes the calculator may plan with, so that the disc of `movies` fits
/// `freeBytes`: video packets take 192 bytes for 184 of payload. Negative when not even
/// the streams' sound fits.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t streamBudgetOf(int64_t freeBytes,
                                                    const std::vector<SDiscMovie>& movies);

/// A calculator over `movies` that plans with the budget of `freeBytes` (a BD-25 when 0 or
/// less). `frames24` and the display as for `CBitrateCalculator`.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<CBitrateCalculator>
makeDiscCalculator(int64_t freeBytes, bool frames24, int32_t displayWidth, int32_t displayHeight,
                   const std::vector<SDiscMovie>& movies);

/// The most bytes the disc of `movies` takes at the factor its calculator chooses (the
/// lowest when none fits).
BRM_FILESYSTEM_BLURAY_EXPORT int64_t neededDiscBytes(CBitrateCalculator& calculator,
                                                     const std::vector<SDiscMovie>& movies);

/// The longest movie of `movieWidth` x `movieHeight`, in whole seconds, that fits
/// `freeBytes` (a BD-25 when 0 or less) at the lowest factor beside the `alongside` movies
/// (a menu background); 0 when none does.
BRM_FILESYSTEM_BLURAY_EXPORT int64_t
longestMovieAtLowestQuality(int64_t freeBytes, int32_t displayWidth, int32_t movieWidth,
                            int32_t movieHeight, const std::vector<SDiscMovie>& alongside = {});

}  // namespace brm::filesystem::bluray
