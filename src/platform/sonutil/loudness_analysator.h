// sonutil/loudness_analysator.h: the analysator behind the C struct: an
// integrated-loudness meter over libebur128 fed with interleaved PCM.
#pragma once

#include <cstddef>
#include <cstdint>

#include <ebur128.h>

#include "sonutil.h"

namespace sonutil {

/// One measurement. Made by createNormalizeAnalysator, freed by its destroy
/// slot; confined to one thread at a time. Methods answer 0 or a sonutil
/// code and throw nothing but std::bad_alloc.
class LoudnessAnalysator {
public:
    LoudnessAnalysator();
    ~LoudnessAnalysator();
    LoudnessAnalysator(const LoudnessAnalysator&) = delete;
    LoudnessAnalysator& operator=(const LoudnessAnalysator&) = delete;

    /// The C view; its first member points to the function table.
    sonutil_analysator* handle() { return &m_handle; }
    static LoudnessAnalysator* fromHandle(sonutil_analysator* handle);

    /// Channels 1 to 8, 1 (unsigned 8-bit) or 2 (signed 16-bit) bytes per
    /// sample, 8000 to 384000 samples per second. Starts a new measurement.
    int initialize(int32_t channels, int32_t bytesPerSample, int32_t sampleRate);
    int analyze(const uint8_t* data, size_t byteCount);
    /// LUFS + 107; the reference level when nothing measurable was fed.
    double level() const;

private:
    int addFrames(const uint8_t* data, size_t frames);

    sonutil_analysator m_handle;  // first member of the C view
    ebur128_state* m_state = nullptr;
    int32_t m_channels = 0;
    int32_t m_bytesPerSample = 0;
    /// Bytes of a frame cut off at the end of the last block.
    uint8_t m_partial[16] = {};
    size_t m_partialBytes = 0;
};

}  // namespace sonutil
