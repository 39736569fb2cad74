// quorvane/dvd/dvd_encoder.h: one DVD encoding, from the authoring text to the VIDEO_TS
// files at the top of the temporary folder.
#pragma once

#include <cstdint>
#include <string>

#include "quorvane.h"

namespace quorvane::dvd {

struct EncodeRequest {
    std::string authoring;
    std::string baseUri;
    std::string tempPath;
    std::string themesPath;
    int64_t availableBytes = 0;  // 0: unknown
    quorvane_status_callback callback = nullptr;
    void* user = nullptr;
    quorvane_context* context = nullptr;  // may be null
};

/// Encodes every title into a work folder of its own inside the temporary folder, lets
/// dvdauthor build the disc there and moves the VIDEO_TS files up to the temporary
/// folder's top level. The work folder is deleted in the end, whatever happens; on failure
/// or abort no "VTS_"/"VIDEO_" file of this encoding is left and dvdauthor has ended.
/// Throws DvdError, also for a disc without titles.
void encodeDvd(const EncodeRequest& request);

}  // namespace quorvane::dvd
