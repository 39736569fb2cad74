// brm/filesystem/i_bitrate_calculator.h: the video and stream bitrates of the movies of a
// disc, from one quality factor shared by all of them.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "peru/i_base.h"

namespace brm::filesystem {

/// Answers per movie (by its position among the disc's encoded movies) the bitrates that
/// make all streams fit the disc. Made by the Blu-ray side (`bluray::CBitrateCalculator`);
/// held in `peru::P<>`; one thread at a time. Raises `peru::CInvalidArgError` for a
/// position outside the movie list.
class BRM_FILESYSTEM_EXPORT IBitrateCalculator : public virtual peru::IBase {
public:
    /// Video bitrate in bits per second.
    virtual int64_t getVideoBitrate(int32_t movie) = 0;
    /// The common quality factor mapped to 0..1.
    virtual double getQuality() = 0;
    /// Bitrate of the whole stream (video, sound and multiplex) in bits per second.
    virtual int64_t getMuxBitrate(int32_t movie) = 0;
};

}  // namespace brm::filesystem
