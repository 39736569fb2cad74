// peru/media/win32/sample_gain.cpp: volume and level of PCM buffers.
#include "peru/media/win32/sample_gain.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace peru::media::win32 {

namespace {

// Scales PCM samples in place and measures the level of a buffer's first frame. Both entry points
// pick a signed sample type from the byte width and hand the work to a template for that type.
// Samples are copied in and out with memcpy, so the buffer needs no alignment. No state is kept
// between calls.
template <class T> void scale(void* data, int32_t size, double volume) {
    const double low = std::numeric_limits<T>::min();
    const double high = std::numeric_limits<T>::max();
    uint8_t* bytes = static_cast<uint8_t*>(data);
    // A trailing part of a sample is left alone: 5 bytes of 16-bit data scale two samples and skip
    // the last byte.
    for (int32_t at = 0; at + static_cast<int32_t>(sizeof(T)) <= size; at += sizeof(T)) {
        T sample;
        std::memcpy(&sample, bytes + at, sizeof(T));
        const double scaled = std::trunc(sample * volume);
        // The clamp comes before the cast because converting an out-of-range double to an integer
        // is undefined. With 8-bit samples, 100 at volume 2 gives 200 and is stored as 127.
        sample = static_cast<T>(scaled < low ? low : scaled > high ? high : scaled);
        std::memcpy(bytes + at, &sample, sizeof(T));
    }
}

template <class T> double fractionOf(const uint8_t* bytes, double fullScale) {
    T sample;
    std::memcpy(&sample, bytes, sizeof(T));
    // Widening to double first lets the lowest sample have a magnitude: -128 gives 128 / 127,
    // slightly above 1.
    return std::fabs(static_cast<double>(sample)) / fullScale;
}

double levelAt(const uint8_t* bytes, int32_t bytesPerSample) {
    switch (bytesPerSample) {
    case 1:
        return fractionOf<int8_t>(bytes, 127.0);
    case 2:
        return fractionOf<int16_t>(bytes, 32767.0);
    case 4:
        return fractionOf<int32_t>(bytes, 2147483647.0);
    default:
        return 0.0;
    }
}

}  // namespace

void applyGain(void* data, int32_t size, int32_t bytesPerSample, double volume) {
    switch (bytesPerSample) {
    case 1:
        scale<int8_t>(data, size, volume);
        break;
    case 2:
        scale<int16_t>(data, size, volume);
        break;
    case 4:
        scale<int32_t>(data, size, volume);
        break;
    default:
        break;
    }
}

P<CVolumeInfo> levelOf(const void* data, int32_t size, int32_t bytesPerSample, int32_t channels) {
    // One whole frame must be present, so 16-bit stereo needs at least 4 bytes.
    if (channels < 1 || channels > 2 || bytesPerSample < 1 || size < bytesPerSample * channels)
        return nullptr;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    const double left = levelAt(bytes, bytesPerSample);
    const double right = channels == 2 ? levelAt(bytes + bytesPerSample, bytesPerSample) : left;
    return newObject<CVolumeInfo>(left, right);
}

}  // namespace peru::media::win32
