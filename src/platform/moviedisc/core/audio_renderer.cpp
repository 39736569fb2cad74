// quorvane/audio_renderer.cpp: each active sound is read from "starttime" on, shaped by
// its linear fades and volume factor, and added into a float mix that is saturated once.
#include "platform/moviedisc/core/audio_renderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <strings.h>
#include <vector>

#include "platform/moviedisc/core/audio_source.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/paths.h"

namespace quorvane {

// Mixes the movie's sound block by block. render picks the tracks that overlap the block and hands
// each to mixItem, which follows loops down to a sound file, reads the covered part from an
// AudioSource in m_sources and adds it to a shared float buffer; render then converts that buffer
// to 16 bits. checkSoundFiles follows loops the same way but only tests that the files open.
AudioRenderer::AudioRenderer(Description description, int sampleRate, std::string baseUri,
                             std::function<void(const std::string&)> log)
    : m_description(std::move(description)), m_rate(sampleRate), m_base(std::move(baseUri)),
      m_log(std::move(log)) {
    if (sampleRate < 8000 || sampleRate > 192000)
        throw EngineError("invalid sample rate " + std::to_string(sampleRate));
}

// Defined here because the header only forward declares AudioSource, and deleting the owned
// sources needs the full type.
AudioRenderer::~AudioRenderer() = default;

int64_t AudioRenderer::totalFrames() const {
    return std::max<int64_t>(0, std::llround(m_description.audio.duration * m_rate));
}

void AudioRenderer::render(int64_t first, int count, int16_t* out) {
    // out is written only after the last track is mixed, so a sound that throws leaves it
    // untouched.
    std::vector<float> acc(size_t(count) * 2, 0.f);
    std::set<const Item*> used;
    const double from = double(first) / m_rate, to = double(first + count) / m_rate;
    for (const Track& track : m_description.audio.tracks) {
        // Block and track are half open: a track that ends exactly at from or starts exactly at to
        // is left out.
        if (!track.enabled || !track.item || track.start >= to ||
            track.start + track.duration <= from)
            continue;
        mixItem(*track.item, track, first, count, acc.data(), 0);
        used.insert(track.item.get());
    }
    for (auto it = m_sources.begin(); it != m_sources.end();)
        it = used.count(it->first) ? std::next(it) : m_sources.erase(it);
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = sampleOf(acc[i]);
}

namespace {

bool isSoundFile(const Item& item) {
    return item.kind == Item::Kind::Audio && !item.src.empty() &&
           strcasecmp(item.src.c_str(), "silent") != 0;
}

}  // namespace

void AudioRenderer::checkSoundFiles() const {
    for (const Track& track : m_description.audio.tracks) {
        const Item* item = track.item.get();
        // Same depth limit as in mixItem: what is still a loop after eight steps is no sound file,
        // and both pass over it.
        for (int depth = 0; item && item->kind == Item::Kind::Loop && depth < 8; ++depth)
            item = item->child.get();
        if (!track.enabled || !item || !isSoundFile(*item))
            continue;
        const std::string path = resolvePath(item->src, m_base);
        // Only opened here: decoding starts when the sound is reached.
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            std::fclose(file);
            continue;
        }
        throw EngineError("cannot read sound \"" + path + "\": " + std::strerror(errno));
    }
}

void AudioRenderer::mixItem(const Item& item, const Track& track, int64_t first, int count,
                            float* acc, int depth) {
    if (item.kind == Item::Kind::Loop && item.child && depth < 8) {
        mixItem(*item.child, track, first, count, acc, depth + 1);
        return;
    }
    if (!isSoundFile(item))
        return;
    // The part of the block the track covers, in frames.
    const int64_t trackFirst = std::llround(track.start * m_rate);
    const int64_t length = std::llround(
        (item.duration > 0 ? std::min(item.duration, track.duration) : track.duration) * m_rate);
    const int64_t begin = std::max(first, trackFirst),
                  end = std::min(first + count, trackFirst + length);
    if (begin >= end)
        return;
    auto& source = m_sources[&item];
    if (!source)
        source = std::make_unique<AudioSource>(resolvePath(item.src, m_base), m_rate);
    const int64_t startFrame = std::llround(item.startTime * m_rate);
    // At 48000 Hz, with the track starting at 1 s, startTime 2 s and begin 96000, this is 96000 +
    // 48000 = 144000, or 3 s into the file.
    const int64_t wanted = startFrame + (begin - trackFirst);  // frame of the file
    // A source already at the wanted frame reads on, without the flush and fresh decoding a seek
    // costs.
    if (source->position() != wanted)
        source->seek(double(wanted) / m_rate);
    std::vector<float> samples(size_t(end - begin) * 2);
    source->read(samples.data(), int(end - begin));
    // Fades count from the ends of the track's sound, not of the block, so block borders do not
    // change them. A fade-in of 0.5 s at 48000 Hz spans 24000 frames: frame 0 is silent, frame
    // 6000 has a quarter of the volume.
    const double fadeIn = item.fadeIn * m_rate, fadeOut = item.fadeOut * m_rate;
    for (int64_t f = begin; f < end; ++f) {
        double local = double(f - trackFirst);  // frames into the track
        double gain = item.volume;
        if (fadeIn > 0 && local < fadeIn)
            gain *= local / fadeIn;
        double left = double(length - (f - trackFirst));
        if (fadeOut > 0 && left < fadeOut)
            gain *= left / fadeOut;
        size_t i = size_t(f - begin) * 2, o = size_t(f - first) * 2;
        acc[o] += float(samples[i] * gain);
        acc[o + 1] += float(samples[i + 1] * gain);
    }
}

}  // namespace quorvane
