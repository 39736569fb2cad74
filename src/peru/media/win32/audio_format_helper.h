// peru/media/win32/audio_format_helper.h: `CAudioFormatHelper`, which asks
// PortAudio what a device supports and picks the nearest format.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/media/audio_format.h"
#include "peru/p.h"

namespace peru::media::win32 {

/// Stateless. Probing loops over 1 to 8 channels (ALSA's plug devices report
/// up to 128, and nothing downstream takes more than 8), the widths 8, 16,
/// 24 and 32 bits and 13 rates from 8000 to 192000 Hz.
class PERU_MEDIA_EXPORT CAudioFormatHelper {
public:
    static constexpr int32_t kMaxProbedChannels = 8;

    static P<IArray> getSupportedInputFormats(int32_t deviceIndex, int32_t maxInputChannels);
    static P<IArray> getSupportedOutputFormats(int32_t deviceIndex, int32_t maxOutputChannels);
    /// Keeps the last format that is no worse in rate, width and channels
    /// than the best so far: a preference order, not a weighted distance.
    /// Null only for an empty list.
    static P<CAudioFormat> findBestFormat(IArray* formats, int32_t rate, int32_t bytesPerSample,
                                          int32_t channels);
    /// The PortAudio sample format of a width in bits; 0 for other widths.
    static unsigned long sampleFormatOf(int32_t bits);
};

}  // namespace peru::media::win32
