// quorvane/audio_extractor.cpp: sound extractor and chunk objects. A chunk is mixed when it
// is asked for: a player that finds no chunk fills the gap with silence, so a chunk that
// was merely late would shift the sound for good. Chunks are a 25th of a second long, as
// the sound node's blocks are, counted from the last seek.
#include "platform/moviedisc/core/audio_extractor.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/core/last_error.h"

namespace quorvane {

namespace {

struct AudioChunk {
    quorvane_audio_chunk base;
    std::vector<int16_t> samples;  // interleaved stereo
};

AudioChunk* chunkOf(quorvane_audio_chunk* c) { return reinterpret_cast<AudioChunk*>(c); }

int chunkChannels(quorvane_audio_chunk*) { return 2; }
int chunkBits(quorvane_audio_chunk*) { return 16; }
const void* chunkData(quorvane_audio_chunk* c) { return chunkOf(c)->samples.data(); }
int chunkSamples(quorvane_audio_chunk* c) { return int(chunkOf(c)->samples.size()); }
int chunkBytes(quorvane_audio_chunk* c) { return int(chunkOf(c)->samples.size() * 2); }
void chunkRelease(quorvane_audio_chunk* c) { delete chunkOf(c); }

const quorvane_audio_chunk_vtbl kAudioChunkVtbl = {chunkChannels, chunkBits,  chunkData,
                                                   chunkSamples,  chunkBytes, chunkRelease};

struct AudioExtractor {
    quorvane_audio_extractor base;
    std::atomic<int> refs{1};
    std::mutex lock;  // guards everything below; held while a chunk is mixed
    std::unique_ptr<AudioRenderer> renderer;
    int64_t position = 0;  // stereo frame the next chunk starts at
    bool failed = false;   // a sound file failed: the sound ends there until a seek
    bool stopped = false;  // between stop and start no chunk is given
};

AudioExtractor* audioExtractorOf(quorvane_audio_extractor* e) {
    return reinterpret_cast<AudioExtractor*>(e);
}

void axAddRef(quorvane_audio_extractor* e) { ++audioExtractorOf(e)->refs; }
void axRelease(quorvane_audio_extractor* e) {
    if (--audioExtractorOf(e)->refs == 0)
        delete audioExtractorOf(e);
}
// Pulling sets the pace: start and stop only open and close the tap.
void axStart(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    x->stopped = false;
}
void axStop(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    x->stopped = true;
}
int axHasMore(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    return !x->failed && x->position < x->renderer->totalFrames();
}
void axRewind(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    x->position = 0;
    x->failed = false;  // a sound file gets another try
}
int axSeek(quorvane_audio_extractor* e, double seconds) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    const double frame = std::round(seconds * x->renderer->sampleRate());
    if (!(frame >= 0) || frame > double(x->renderer->totalFrames()))
        return 0;
    x->position = int64_t(frame);
    x->failed = false;
    return 1;
}
double axCurrentTime(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    return double(x->position) / x->renderer->sampleRate();
}
int axSampleRate(quorvane_audio_extractor* e) {
    return audioExtractorOf(e)->renderer->sampleRate();
}
double axDuration(quorvane_audio_extractor* e) {
    const AudioRenderer& r = *audioExtractorOf(e)->renderer;
    return double(r.totalFrames()) / r.sampleRate();
}
quorvane_audio_chunk* axNextChunk(quorvane_audio_extractor* e) {
    AudioExtractor* x = audioExtractorOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    AudioRenderer& r = *x->renderer;
    const int64_t left = r.totalFrames() - x->position;
    if (x->failed || x->stopped || left <= 0)
        return nullptr;
    return guarded<quorvane_audio_chunk*>(nullptr, [&] {
        const int count = int(std::min<int64_t>(left, r.blockFrames()));
        auto chunk = std::make_unique<AudioChunk>();
        chunk->base.vtbl = &kAudioChunkVtbl;
        chunk->samples.resize(size_t(count) * 2);
        try {
            r.render(x->position, count, chunk->samples.data());
        } catch (...) {
            x->failed = true;
            throw;
        }
        x->position += count;
        return &chunk.release()->base;
    });
}
void axSendMessage(quorvane_audio_extractor*, quorvane_message*) {}

const quorvane_audio_extractor_vtbl kAudioExtractorVtbl = {
    axRelease,     axStart,      axStop,     axHasMore,   axRewind,      axSeek,
    axCurrentTime, axSampleRate, axDuration, axNextChunk, axSendMessage, axAddRef};

}  // namespace

quorvane_audio_extractor* newAudioExtractor(std::unique_ptr<AudioRenderer> renderer) {
    auto* x = new AudioExtractor;
    x->base.vtbl = &kAudioExtractorVtbl;
    x->renderer = std::move(renderer);
    return &x->base;
}

}  // namespace quorvane
