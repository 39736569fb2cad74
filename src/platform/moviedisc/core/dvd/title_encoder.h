// quorvane/dvd/title_encoder.h: renders one title with the engine's video and sound
// renderers and writes it as a DVD program stream, reporting its progress.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane::dvd {

class StatusReporter;

/// What all titles of one disc share.
struct TitleSettings {
    DvdFormat format;
    int64_t videoRate = 0;
    std::string baseUri;
    std::string themeBaseUri;
    std::shared_ptr<const InfileRegistry> infiles;
};

/// The pictures of all titles, for the overall fraction; encoding takes `encodingShare`
/// of the whole work.
struct OverallProgress {
    int64_t totalPictures = 0;
    int64_t donePictures = 0;
    double encodingShare = 0.95;
    double fraction() const {
        return totalPictures > 0 ? encodingShare * double(donePictures) / double(totalPictures) : 0;
    }
};

/// Pictures of a title of `seconds` at the format's rate, as the video renderer counts them.
int64_t titlePictureCount(const DvdFormat& format, double seconds);

/// Writes title `index` of `count` (named by `clipId`) to `path`. Pictures after
/// `stillFrom` seconds show the picture at `stillFrom`. Throws DvdError with the clip id as
/// subject when rendering or encoding fails, and "aborted" when the call-back stops it; the
/// file is then incomplete.
void encodeTitle(const std::string& clipId, int index, int count, Description description,
                 const TitleSettings& settings, const std::string& path, StatusReporter& reporter,
                 OverallProgress& overall,
                 double stillFrom = std::numeric_limits<double>::infinity());

}  // namespace quorvane::dvd
