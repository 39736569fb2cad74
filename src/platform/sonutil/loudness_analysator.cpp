// sonutil/loudness_analysator.cpp: integrated loudness over libebur128.
#include "platform/sonutil/loudness_analysator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace sonutil {

namespace {

// The meter's offset that puts -18 LUFS at the reference level 89.
constexpr double kLevelOffset = SONUTIL_REFERENCE_LEVEL + 18.0;
// Frames converted per call of the meter.
constexpr size_t kChunkFrames = 4096;

// Declared ahead so that the table can take their addresses before the bodies follow.
int initializeEntry(sonutil_analysator* self, int32_t channels, int32_t bytesPerSample,
                    int32_t sampleRate);
void destroyEntry(sonutil_analysator* self);
int analyzeEntry(sonutil_analysator* self, const void* data, int32_t byteCount);
double getLevelEntry(sonutil_analysator* self);

// Callers reach the functions by position, so the order is part of the binary interface. All
// analysators share this one table.
const sonutil_analysator_functions kFunctions = {
    nullptr, &initializeEntry, &destroyEntry, &analyzeEntry, &getLevelEntry,
};

int initializeEntry(sonutil_analysator* self, int32_t channels, int32_t bytesPerSample,
                    int32_t sampleRate) {
    if (!self)
        return SONUTIL_E_INVALID_ARG;
    try {
        return LoudnessAnalysator::fromHandle(self)->initialize(channels, bytesPerSample,
                                                                sampleRate);
    } catch (const std::bad_alloc&) {
        // An exception must not unwind into a C caller, so short memory becomes a code here.
        return -ENOMEM;
    }
}

// Null is harmless: fromHandle passes it through and delete ignores it.
void destroyEntry(sonutil_analysator* self) { delete LoudnessAnalysator::fromHandle(self); }

int analyzeEntry(sonutil_analysator* self, const void* data, int32_t byteCount) {
    // The sign has to be checked before the cast to size_t below, where -1 would become a huge
    // length. Null data is accepted for an empty block.
    if (!self || byteCount < 0 || (!data && byteCount > 0))
        return SONUTIL_E_INVALID_ARG;
    try {
        return LoudnessAnalysator::fromHandle(self)->analyze(static_cast<const uint8_t*>(data),
                                                             static_cast<size_t>(byteCount));
    } catch (const std::bad_alloc&) {
        return -ENOMEM;
    }
}

double getLevelEntry(sonutil_analysator* self) {
    return self ? LoudnessAnalysator::fromHandle(self)->level() : SONUTIL_REFERENCE_LEVEL;
}

}  // namespace

// The meter state stays null until initialize succeeds; until then analyze refuses and level
// answers the reference level.
LoudnessAnalysator::LoudnessAnalysator() : m_handle{&kFunctions} {}

LoudnessAnalysator::~LoudnessAnalysator() {
    if (m_state)
        ebur128_destroy(&m_state);
}

LoudnessAnalysator* LoudnessAnalysator::fromHandle(sonutil_analysator* handle) {
    if (!handle)
        return nullptr;
    // The C view is the first member of a standard-layout class, so both share
    // one address.
    static_assert(std::is_standard_layout_v<LoudnessAnalysator>);
    // m_handle must stay the first member. The assertion checks the kind of layout, not the order
    // of the members.
    return reinterpret_cast<LoudnessAnalysator*>(handle);
}

int LoudnessAnalysator::initialize(int32_t channels, int32_t bytesPerSample, int32_t sampleRate) {
    // The limits bound the frame size: 8 channels of 2 bytes make 16 bytes, exactly the size of
    // m_partial. Raising either one needs a larger buffer there.
    if (channels < 1 || channels > 8 || (bytesPerSample != 1 && bytesPerSample != 2) ||
        sampleRate < 8000 || sampleRate > 384000)
        return SONUTIL_E_INVALID_ARG;
    // Rejected arguments have returned already and leave a running measurement intact. From here
    // on the old one is gone, and if ebur128_init fails the state is null and analyze reports not
    // initialised.
    if (m_state)
        ebur128_destroy(&m_state);
    m_state = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                           EBUR128_MODE_I);
    if (!m_state)
        return -ENOMEM;
    m_channels = channels;
    m_bytesPerSample = bytesPerSample;
    // Leftover bytes belong to the previous format and would shift every sample of the new stream.
    m_partialBytes = 0;
    return SONUTIL_OK;
}

int LoudnessAnalysator::analyze(const uint8_t* data, size_t byteCount) {
    if (!m_state)
        return SONUTIL_E_NOT_INITIALIZED;
    // Example with 16-bit stereo, 4 bytes a frame: a block of 10 bytes gives 2 frames and keeps 2
    // bytes. A next block of 5 bytes completes that frame with 2 and keeps the other 3.
    const size_t frameBytes = size_t(m_channels) * size_t(m_bytesPerSample);
    if (m_partialBytes > 0) {
        size_t take = std::min(frameBytes - m_partialBytes, byteCount);
        std::memcpy(m_partial + m_partialBytes, data, take);
        m_partialBytes += take;
        data += take;
        byteCount -= take;
        // The block was too short to complete the frame; its bytes are kept and more are awaited.
        if (m_partialBytes < frameBytes)
            return SONUTIL_OK;
        // Cleared before the meter runs, so that a failure does not leave the frame to be counted
        // again.
        m_partialBytes = 0;
        if (int code = addFrames(m_partial, 1))
            return code;
    }
    size_t frames = byteCount / frameBytes;
    if (int code = addFrames(data, frames))
        return code;
    // The rest is always shorter than one frame and therefore fits m_partial.
    m_partialBytes = byteCount - frames * frameBytes;
    std::memcpy(m_partial, data + frames * frameBytes, m_partialBytes);
    return SONUTIL_OK;
}

int LoudnessAnalysator::addFrames(const uint8_t* data, size_t frames) {
    // Sized for the largest chunk and reused: 10000 frames go through as 4096, 4096 and 1808. With
    // no frames the vector is empty and the loop does not run.
    std::vector<short> samples(std::min(frames, kChunkFrames) * size_t(m_channels));
    while (frames > 0) {
        size_t count = std::min(frames, kChunkFrames);
        size_t values = count * size_t(m_channels);
        // The 16-bit branch joins low and high byte by hand, so the host's byte order does not
        // matter: 00 80 gives -32768. The 8-bit branch moves the midpoint 128 to 0 and scales up,
        // so 0 gives -32768 and 255 gives 32512.
        if (m_bytesPerSample == 2) {
            for (size_t i = 0; i < values; ++i)
                samples[i] = short(uint16_t(data[2 * i] | (data[2 * i + 1] << 8)));
        } else {
            // Unsigned 8-bit, as WAV files store it.
            for (size_t i = 0; i < values; ++i)
                samples[i] = short((int(data[i]) - 128) << 8);
        }
        // The meter counts frames, not single samples, hence count and not values.
        if (ebur128_add_frames_short(m_state, samples.data(), count) != EBUR128_SUCCESS)
            return SONUTIL_E_MEASURE;
        data += values * size_t(m_bytesPerSample);
        frames -= count;
    }
    return SONUTIL_OK;
}

double LoudnessAnalysator::level() const {
    double loudness = 0;
    // With only silence the meter reports minus infinity, which the finite test catches. Otherwise
    // the offset of 107 applies: -23 LUFS reads 84.
    if (!m_state || ebur128_loudness_global(m_state, &loudness) != EBUR128_SUCCESS ||
        !std::isfinite(loudness))
        return SONUTIL_REFERENCE_LEVEL;  // nothing above the gate: no gain
    return loudness + kLevelOffset;
}

}  // namespace sonutil
