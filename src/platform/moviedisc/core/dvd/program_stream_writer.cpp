// quorvane/dvd/program_stream_writer.cpp: encoder and muxer set-up as DVD players expect
// it (GOP, maximum rate, VBV buffer, 2048-byte packs at the DVD mux rate).
#include "platform/moviedisc/core/dvd/program_stream_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/usable_cores.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"

namespace quorvane::dvd {

// Encodes pictures to MPEG-2 and 16-bit stereo to AC-3 and interleaves both into one DVD program
// stream. The constructor opens the encoders and the file and writes the header, so a constructed
// writer can take pictures at once. Pictures go through sendPicture straight into the muxer,
// whereas encodeSound and drainSound only return packets for writeSound to mux later, which keeps
// the muxer out of the sound thread. finish comes last, with the packets of drainSound.
ProgramStreamWriter::ProgramStreamWriter(const std::string& path, const DvdFormat& format,
                                         int64_t videoRate, std::string subject)
    : m_format(format), m_subject(std::move(subject)) {
    try {
        open(path, videoRate);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what open had set
        // up by then is freed here.
        release();
        throw;
    }
}

ProgramStreamWriter::~ProgramStreamWriter() { release(); }

// Works on a half-opened writer as well as after finish: members not set are null, which the free
// functions accept.
void ProgramStreamWriter::release() {
    if (m_muxer) {
        m_muxer->pb = nullptr;  // the filter's own context, freed with it
        avformat_free_context(m_muxer);
        m_muxer = nullptr;
    }
    m_file.reset();
    avcodec_free_context(&m_video);
    avcodec_free_context(&m_audio);
    av_frame_free(&m_picture);
    av_frame_free(&m_sound);
    av_packet_free(&m_packet);
}

// `code` is an FFmpeg error, whose text is appended when negative; 0 means that `what` says it
// all.
void ProgramStreamWriter::fail(const std::string& what, int code) const {
    throw DvdError(what + (code < 0 ? ": " + kvr::nodekit::avErrorText(code) : std::string()),
                   m_subject);
}

void ProgramStreamWriter::open(const std::string& path, int64_t videoRate) {
    int r = avformat_alloc_output_context2(&m_muxer, nullptr, "dvd", path.c_str());
    if (r < 0 || !m_muxer)
        fail("FFmpeg has no DVD muxer", r);
    // Packet size and mux rate have to be set before avformat_write_header, which is when the
    // muxer reads them.
    m_muxer->packet_size = 2048;
    av_opt_set_int(m_muxer->priv_data, "muxrate", kMuxRate, 0);
    m_muxer->max_delay = int(0.7 * AV_TIME_BASE);  // as DVD authoring tools expect

    const AVCodec* mpeg2 = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
    const AVCodec* ac3 = avcodec_find_encoder(AV_CODEC_ID_AC3);
    if (!mpeg2 || !ac3)
        fail("FFmpeg lacks the MPEG-2 video or the AC-3 encoder", 0);
    m_video = avcodec_alloc_context3(mpeg2);
    m_audio = avcodec_alloc_context3(ac3);
    m_picture = av_frame_alloc();
    m_sound = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_video || !m_audio || !m_picture || !m_sound || !m_packet)
        throw std::bad_alloc();

    AVCodecContext& v = *m_video;
    v.width = m_format.width;
    v.height = m_format.height;
    v.framerate = AVRational{m_format.rateNum, m_format.rateDen};
    // One tick lasts one picture, so a plain counter serves as time stamp: at 25/1, picture 50 is
    // shown at 2 seconds.
    v.time_base = AVRational{m_format.rateDen, m_format.rateNum};
    v.sample_aspect_ratio = AVRational{m_format.sarNum, m_format.sarDen};
    v.pix_fmt = AV_PIX_FMT_YUV420P;
    v.bit_rate = videoRate;
    v.rc_max_rate = kMaxVideoRate;
    v.rc_min_rate = 0;
    v.rc_buffer_size = kVbvBufferBits;
    // Rate control starts from a buffer three quarters full.
    v.rc_initial_buffer_occupancy = kVbvBufferBits * 3 / 4;
    v.gop_size = m_format.maxGop;
    // I and P pictures only, as FFmpeg's own DVD target makes them: B-pictures would double
    // the encoder's motion search for little gain on slideshows.
    v.max_b_frames = 0;
    // Slices on threads, as the file productions' encoders have them.
    v.thread_count = kvr::nodekit::sliceThreads(v.height);
    if ((r = avcodec_open2(m_video, mpeg2, nullptr)) < 0)
        fail("cannot open the MPEG-2 encoder", r);

    AVCodecContext& a = *m_audio;
    a.sample_rate = kAudioSampleRate;
    a.sample_fmt = AV_SAMPLE_FMT_FLTP;
    a.bit_rate = kAudioRate;
    a.time_base = AVRational{1, kAudioSampleRate};
    av_channel_layout_default(&a.ch_layout, 2);
    if ((r = avcodec_open2(m_audio, ac3, nullptr)) < 0)
        fail("cannot open the AC-3 encoder", r);

    m_videoStream = avformat_new_stream(m_muxer, nullptr);
    m_audioStream = avformat_new_stream(m_muxer, nullptr);
    if (!m_videoStream || !m_audioStream)
        throw std::bad_alloc();
    // Copied only after both encoders are open, since opening them fills in values that the muxer
    // needs.
    avcodec_parameters_from_context(m_videoStream->codecpar, m_video);
    avcodec_parameters_from_context(m_audioStream->codecpar, m_audio);
    // A wish only: avformat_write_header may choose another time base, hence the rescaling in
    // write.
    m_videoStream->time_base = v.time_base;
    m_videoStream->sample_aspect_ratio = v.sample_aspect_ratio;
    m_audioStream->time_base = a.time_base;
    // The muxer sizes its buffers from the encoder's rate control.
    for (int i = 0; i < v.nb_coded_side_data; ++i) {
        const AVPacketSideData& side = v.coded_side_data[i];
        uint8_t* copy = av_stream_new_side_data(m_videoStream, side.type, side.size);
        if (!copy)
            throw std::bad_alloc();
        std::memcpy(copy, side.data, side.size);
    }

    try {
        m_file = std::make_unique<kvr::nodekit::Ac3PackFilter>(path);
    } catch (const std::runtime_error& error) {
        // Rethrown through fail, so that the error carries the subject.
        fail(error.what(), 0);
    }
    m_muxer->pb = m_file->context();
    if ((r = avformat_write_header(m_muxer, nullptr)) < 0)
        fail("cannot start the program stream", r);

    m_sound->format = AV_SAMPLE_FMT_FLTP;
    // The AC-3 encoder sets frame_size when it opens; this one buffer then serves each call of
    // encodeSound.
    m_sound->nb_samples = a.frame_size;
    m_sound->sample_rate = a.sample_rate;
    av_channel_layout_copy(&m_sound->ch_layout, &a.ch_layout);
    if (av_frame_get_buffer(m_sound, 0) < 0)
        throw std::bad_alloc();
}

ProgramStreamWriter::SoundPackets::~SoundPackets() { clear(); }

ProgramStreamWriter::SoundPackets&
ProgramStreamWriter::SoundPackets::operator=(SoundPackets&& other) noexcept {
    if (this != &other) {
        // The packets held so far are raw pointers and must be freed before the vector is
        // replaced; the check above keeps a self-assignment from freeing its own.
        clear();
        m_packets = std::move(other.m_packets);
        // Leaves the source surely empty, so that no packet is freed twice.
        other.m_packets.clear();
    }
    return *this;
}

void ProgramStreamWriter::SoundPackets::clear() {
    for (AVPacket*& packet : m_packets)
        av_packet_free(&packet);
    m_packets.clear();
}

int ProgramStreamWriter::soundBlockFrames() const { return m_audio->frame_size; }

void ProgramStreamWriter::writePicture(const AVFrame* yuv) {
    // av_frame_ref needs an empty target; the encoder keeps references of its own to earlier
    // pictures it still uses.
    av_frame_unref(m_picture);
    int r = av_frame_ref(m_picture, yuv);
    if (r < 0)
        fail("cannot encode a picture", r);
    // The number goes on the writer's own reference, so the caller's frame keeps its pts.
    m_picture->pts = m_pictures++;
    sendPicture(m_picture);
}

void ProgramStreamWriter::repeatPicture() {
    // No buffer means that writePicture has not yet supplied a picture.
    if (!m_picture->buf[0])
        fail("cannot repeat a picture before the first one", 0);
    // Same pixels under the next number, without a copy; repeats and new pictures share one count,
    // so time stamps rise by one without gaps.
    m_picture->pts = m_pictures++;
    sendPicture(m_picture);
}

ProgramStreamWriter::SoundPackets ProgramStreamWriter::encodeSound(const int16_t* samples) {
    // The encoder may still refer to the buffer of the block before; in that case this gives the
    // frame a fresh one.
    int r = av_frame_make_writable(m_sound);
    if (r < 0)
        fail("cannot encode the sound", r);
    auto* left = reinterpret_cast<float*>(m_sound->data[0]);
    auto* right = reinterpret_cast<float*>(m_sound->data[1]);
    for (int i = 0; i < m_sound->nb_samples; ++i) {
        // Interleaved samples become two planes within -1 to 1: -32768 gives -1.0 and 16384 gives
        // 0.5.
        left[i] = samples[2 * i] / 32768.f;
        right[i] = samples[2 * i + 1] / 32768.f;
    }
    // Counted in samples, as the time base is one over the sample rate: with 1536 samples per
    // block the stamps are 0, 1536, 3072.
    m_sound->pts = m_soundFrames;
    m_soundFrames += m_sound->nb_samples;
    return sendSound(m_sound);
}

ProgramStreamWriter::SoundPackets ProgramStreamWriter::drainSound() { return sendSound(nullptr); }

void ProgramStreamWriter::writeSound(SoundPackets packets) {
    // The muxer takes over the data of each packet; the emptied packets are freed with `packets`
    // on return.
    for (AVPacket* packet : packets.m_packets)
        write(packet, m_audio, m_audioStream);
}

void ProgramStreamWriter::sendPicture(const AVFrame* frame) {
    int r = avcodec_send_frame(m_video, frame);
    // A null frame starts the drain; AVERROR_EOF then only means that the encoder was drained
    // before.
    if (r < 0 && !(frame == nullptr && r == AVERROR_EOF))
        fail("cannot encode the title", r);
    for (;;) {
        r = avcodec_receive_packet(m_video, m_packet);
        // EAGAIN means that the encoder wants another picture first, EOF that it is empty.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return;
        if (r < 0)
            fail("cannot encode the title", r);
        write(m_packet, m_video, m_videoStream);
    }
}

// Touches only the sound encoder and local packets, never m_packet or the muxer, so it can run
// beside sendPicture.
ProgramStreamWriter::SoundPackets ProgramStreamWriter::sendSound(const AVFrame* frame) {
    SoundPackets packets;
    int r = avcodec_send_frame(m_audio, frame);
    if (r < 0 && !(frame == nullptr && r == AVERROR_EOF))
        fail("cannot encode the title", r);
    for (;;) {
        AVPacket* packet = av_packet_alloc();
        if (!packet)
            throw std::bad_alloc();
        // Stored before it is filled, so that `packets` frees it if a later step throws.
        packets.m_packets.push_back(packet);
        r = avcodec_receive_packet(m_audio, packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
            // The last packet received nothing and is taken out again.
            av_packet_free(&packets.m_packets.back());
            packets.m_packets.pop_back();
            return packets;
        }
        if (r < 0)
            fail("cannot encode the title", r);
    }
}

/// Writes an encoded packet of `codec` to `stream`; the muxer takes its data.
void ProgramStreamWriter::write(AVPacket* packet, const AVCodecContext* codec,
                                const AVStream* stream) {
    // From encoder ticks to the stream's: with a 90 kHz stream, picture 1 at 25 per second becomes
    // 3600.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (int r = av_interleaved_write_frame(m_muxer, packet); r < 0)
        fail("cannot write the program stream", r);
}

void ProgramStreamWriter::finish(SoundPackets drained) {
    if (m_finished)
        return;
    // Both encoders' remaining packets must reach the muxer before the trailer, which flushes its
    // interleaving queue.
    sendPicture(nullptr);
    writeSound(std::move(drained));
    int r = av_write_trailer(m_muxer);
    if (r < 0)
        fail("cannot finish the program stream", r);
    try {
        m_file->close();
    } catch (const std::runtime_error& error) {
        fail(error.what(), 0);
    }
    // The context belongs to m_file and goes with it, so the muxer must not keep the pointer.
    m_muxer->pb = nullptr;
    m_file.reset();
    m_finished = true;
}

}  // namespace quorvane::dvd
