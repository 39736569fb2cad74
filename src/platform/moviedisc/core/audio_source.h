// quorvane/audio_source.h: a sound file read forward as interleaved stereo float samples
// (-32768..32767 scale) at the engine's rate, decoded with FFmpeg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace quorvane {

/// Confined to one thread. Throws EngineError naming the file.
class AudioSource {
public:
    AudioSource(const std::string& path, int sampleRate);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Positions the next read at t seconds of the file.
    void seek(double t);
    /// Sample frame index (at the engine's rate) the next read starts at.
    int64_t position() const { return m_position; }
    /// Reads frames stereo frames into out (2 * frames floats); zeros after the end.
    void read(float* out, int frames);

private:
    bool decodeMore();

    std::string m_path;
    int m_rate;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    SwrContext* m_swr = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    int m_stream = -1;
    bool m_ended = false;
    std::vector<float> m_pending;  // decoded, not yet read (interleaved)
    size_t m_pendingStart = 0;
    int64_t m_skip = 0;  // frames still to drop after a seek
    int64_t m_position = 0;
};

}  // namespace quorvane
