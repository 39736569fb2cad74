// quorvane/audio_renderer.h: mixes the audio track list of a description into 16-bit
// interleaved stereo at one sample rate.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/moviedisc/core/description.h"

namespace quorvane {

class AudioSource;

/// A mixed level as a 16-bit sample, as std::lround rounds it (halves away from zero) and
/// saturated; below the range or not a number: -32768. Worked in double, where adding a
/// half to a float is exact, so that mixing needs no library call per sample.
inline int16_t sampleOf(float level) {
    if (!(level > -32768.f))
        return -32768;
    if (level >= 32767.f)
        return 32767;
    const double d = level;
    return int16_t(int(d < 0 ? d - 0.5 : d + 0.5));  // the conversion truncates towards zero
}

/// Renders consecutive blocks (or any block). Confined to one thread at a time. Throws
/// EngineError for a sound file that cannot be read, naming it.
class AudioRenderer {
public:
    AudioRenderer(Description description, int sampleRate, std::string baseUri,
                  std::function<void(const std::string&)> log = {});
    ~AudioRenderer();

    int sampleRate() const { return m_rate; }
    /// Stereo frames of the whole movie: round(duration * rate).
    int64_t totalFrames() const;
    /// Frames per block: a 25th of a second.
    int blockFrames() const { return (m_rate + 12) / 25; }
    /// Mixes frames [first, first + count) into out (2 * count samples), saturating.
    void render(int64_t first, int count, int16_t* out);
    /// Throws EngineError naming the first sound file of the description that cannot be opened.
    void checkSoundFiles() const;

private:
    void mixItem(const Item& item, const Track& track, int64_t first, int count, float* acc,
                 int depth);

    Description m_description;
    int m_rate;
    std::string m_base;
    std::function<void(const std::string&)> m_log;
    std::map<const Item*, std::unique_ptr<AudioSource>> m_sources;  // open while in use
};

}  // namespace quorvane
