// quorvane/dvd/program_stream_writer.h: one DVD program stream file: MPEG-2 video within
// the DVD limits and AC-3 stereo sound at 48 kHz, through libavformat's "dvd" muxer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/kvr/nodekit/ac3_pack_filter.h"
#include "platform/moviedisc/core/dvd/dvd_format.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace quorvane::dvd {

/// Confined to one thread. Throws DvdError (subject as given) when FFmpeg fails. The file
/// is complete only after finish(); a writer dropped before leaves a cut-off file that its
/// owner deletes.
class ProgramStreamWriter {
public:
    ProgramStreamWriter(const std::string& path, const DvdFormat& format, int64_t videoRate,
                        std::string subject);
    ~ProgramStreamWriter();
    ProgramStreamWriter(const ProgramStreamWriter&) = delete;
    ProgramStreamWriter& operator=(const ProgramStreamWriter&) = delete;

    /// Sound frames per call of writeSound: one AC-3 frame.
    int soundBlockFrames() const;
    /// Encodes the next picture: yuv420p of the format's width and height, referred to (not
    /// copied) for as long as the encoder needs it.
    void writePicture(const AVFrame* yuv);
    /// Encodes the picture written last once more.
    void repeatPicture();
    /// Encodes the next soundBlockFrames() of 16-bit interleaved stereo.
    void writeSound(const int16_t* samples);
    /// Seconds of sound written so far.
    double soundSeconds() const;
    /// Drains both encoders and closes the file.
    void finish();

private:
    void open(const std::string& path, int64_t videoRate);
    void release();
    void send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame);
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
    AVFrame* m_sound = nullptr;
    AVPacket* m_packet = nullptr;
    int64_t m_pictures = 0;
    int64_t m_soundFrames = 0;
    bool m_finished = false;
};

}  // namespace quorvane::dvd
