// quorvane/dvd/program_stream_writer.h: one DVD program stream file: MPEG-2 video within
// the DVD limits and AC-3 stereo sound at 48 kHz, through libavformat's "dvd" muxer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/kvr/nodekit/ac3_pack_filter.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace quorvane::dvd {

/// Confined to one thread, but for the sound's encoding (encodeSound, drainSound), which may
/// run on another one. Throws DvdError (subject as given) when FFmpeg fails. The file is
/// complete only after finish(); a writer dropped before leaves a cut-off file that its
/// owner deletes.
class ProgramStreamWriter {
public:
    /// AC-3 frames encoded and not written yet; frees those it still holds when it goes.
    class SoundPackets {
    public:
        SoundPackets() = default;
        ~SoundPackets();
        SoundPackets(SoundPackets&& other) noexcept : m_packets(std::move(other.m_packets)) {}
        SoundPackets& operator=(SoundPackets&& other) noexcept;

    private:
        friend class ProgramStreamWriter;
        void clear();
        std::vector<AVPacket*> m_packets;
    };

    ProgramStreamWriter(const std::string& path, const DvdFormat& format, int64_t videoRate,
                        std::string subject);
    ~ProgramStreamWriter();
    ProgramStreamWriter(const ProgramStreamWriter&) = delete;
    ProgramStreamWriter& operator=(const ProgramStreamWriter&) = delete;

    /// Sound frames per call of encodeSound: one AC-3 frame.
    int soundBlockFrames() const;
    /// Encodes the next picture: yuv420p of the format's width and height, referred to (not
    /// copied) for as long as the encoder needs it.
    void writePicture(const AVFrame* yuv);
    /// Encodes the picture written last once more.
    void repeatPicture();
    /// Encodes the next soundBlockFrames() of 16-bit interleaved stereo.
    SoundPackets encodeSound(const int16_t* samples);
    /// What the sound encoder still holds, once the last sound is encoded.
    SoundPackets drainSound();
    /// Writes encoded sound, in the order it was encoded.
    void writeSound(SoundPackets packets);
    /// Drains the video encoder, writes `drained` (drainSound's) and closes the file.
    void finish(SoundPackets drained);

private:
    void open(const std::string& path, int64_t videoRate);
    void release();
    void sendPicture(const AVFrame* frame);
    SoundPackets sendSound(const AVFrame* frame);
    void write(AVPacket* packet, const AVCodecContext* codec, const AVStream* stream);
    [[noreturn]] void fail(const std::string& what, int code) const;

    DvdFormat m_format;
    std::string m_subject;
    AVFormatContext* m_muxer = nullptr;
    /// The file, written through the filter that keeps the AC-3 time stamps increasing.
    std::unique_ptr<kvr::nodekit::Ac3PackFilter> m_file;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVFrame* m_picture = nullptr;  // a reference to the picture written last
    AVFrame* m_sound = nullptr;    // the sound encoder's, as m_audio and m_soundFrames
    AVPacket* m_packet = nullptr;  // the video encoder's
    int64_t m_pictures = 0;
    int64_t m_soundFrames = 0;
    bool m_finished = false;
};

}  // namespace quorvane::dvd
