// brm/filesystem/bluray/output_size.h: the picture size a Blu-ray stream is encoded in,
// chosen from the sizes the disc allows.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>

namespace brm::filesystem::bluray {

struct SOutputSize {
    int32_t width;
    int32_t height;
};

/// The smallest allowed size that holds the input in both directions: 1920x1080 (only on
/// displays at least 1440 wide), 1280x720, then 720x480 (NTSC) or 720x576. An input of
/// width or height 0 (size unknown) gets the largest; the smallest is taken only for inputs
/// strictly smaller in both directions.
BRM_FILESYSTEM_BLURAY_EXPORT SOutputSize chooseOutputSize(bool ntsc, int32_t displayWidth,
                                                          int32_t inputWidth, int32_t inputHeight);

}  // namespace brm::filesystem::bluray
