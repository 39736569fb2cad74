// peru/media/win32/sample_gain.h: volume and level of PCM buffers, as the
// device callbacks apply them in place.
#pragma once

#include <cstdint>

#include "peru/media/volume_info.h"
#include "peru/p.h"
#include "peru_media_export.h"

namespace peru::media::win32 {

/// Multiplies each signed sample of `bytesPerSample` (1, 2 or 4) by `volume`,
/// truncating toward zero and saturating at the sample range; 3-byte
/// samples stay as they are.
PERU_MEDIA_EXPORT void applyGain(void* data, int32_t size, int32_t bytesPerSample, double volume);

/// The level of the first frame: |sample| / full scale for the first one or
/// two channels (mono: left = right; 3-byte samples: 0). Null for more
/// than two channels or an empty buffer.
PERU_MEDIA_EXPORT P<CVolumeInfo> levelOf(const void* data, int32_t size, int32_t bytesPerSample,
                                         int32_t channels);

}  // namespace peru::media::win32
