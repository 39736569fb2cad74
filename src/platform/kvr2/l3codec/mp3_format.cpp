// platform/kvr2/l3codec/mp3_format.cpp: encoding and muxing with FFmpeg.
#include "platform/kvr2/l3codec/mp3_format.h"

#include <cstring>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include "kvr2/common/kvr_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"

namespace l3codec {

namespace {

// Turns interleaved 16-bit PCM into an MP3 file with libmp3lame and FFmpeg's mp3 muxer. open
// builds muxer, encoder and file; writeAudioChunk gathers samples in m_pending and has encodeFrame
// take whole frames from it; close encodes the rest, drains the encoder and writes the trailer.
// m_muxer doubles as the open flag, so a failure in open or close releases everything and leaves
// the object closed. FFmpeg's error codes become exceptions here, with the library's own text
// appended.
[[noreturn]] void raise(const std::string& what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    throw kvr2::common::CKVRError(peru::win32::fromUTF8Bytes("kvr2_l3codec: " + what + ": " + text));
}

}  // namespace

CMp3Format::CMp3Format(const peru::P<peru::IURI>& uri, const kvr2::common::SFormatParams& params)
    : m_uri(uri), m_params(params) {}

// Only frees: pending samples are dropped and no trailer is written, so close must run first for a
// complete file.
CMp3Format::~CMp3Format() {
    releaseCodec();
}

// Also works on a half-built object, because FFmpeg's free functions accept null and clear the
// pointer they are given.
void CMp3Format::releaseCodec() {
    if (m_muxer) {
        if (m_muxer->pb)
            avio_closep(&m_muxer->pb);
        // Does not close pb, hence the step before it, and takes the pointer by value, so m_muxer
        // is cleared by hand.
        avformat_free_context(m_muxer);
        m_muxer = nullptr;
    }
    avcodec_free_context(&m_encoder);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    m_pending.clear();
}

// Takes effect at the next open; a running encoder keeps its rate. Zero or a negative value leaves
// the earlier rate, and the two bounds are ignored.
void CMp3Format::setAudioBitRate(int32_t nNominal, int32_t, int32_t) {
    if (nNominal > 0)
        m_bitRate = nNominal;
}

// The rate is in bits per second: 60 s at 128000 give 960000 bytes.
int64_t CMp3Format::getEstimatedSizeBytes(double fDuration) {
    return static_cast<int64_t>(fDuration * m_bitRate / 8);
}

void CMp3Format::open() {
    if (m_muxer)
        return;
    if (m_params.nBytesPerSample != 2 || m_params.nChannels < 1 || m_params.nChannels > 2 ||
        m_params.nSampleRate <= 0)
        throw kvr2::common::CKVRError("kvr2_l3codec: only 16-bit mono or stereo PCM is supported");
    const std::string path = peru::win32::toUTF8Bytes(peru::uriToPathViaSystem(m_uri.get(), 0));
    const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
    if (!codec)
        throw kvr2::common::CKVRError("kvr2_l3codec: FFmpeg has no libmp3lame encoder");
    int result = avformat_alloc_output_context2(&m_muxer, nullptr, "mp3", path.c_str());
    if (result < 0 || !m_muxer)
        raise("cannot make the mp3 muxer", result);
    try {
        m_encoder = avcodec_alloc_context3(codec);
        // Planar samples, which is why encodeFrame has to separate the channels.
        m_encoder->sample_fmt = AV_SAMPLE_FMT_S16P;
        m_encoder->sample_rate = m_params.nSampleRate;
        av_channel_layout_default(&m_encoder->ch_layout, m_params.nChannels);
        m_encoder->bit_rate = m_bitRate;
        // Opening also settles frame_size, on which writeAudioChunk and encodeFrame rely.
        if ((result = avcodec_open2(m_encoder, codec, nullptr)) < 0)
            raise("cannot open the encoder", result);
        AVStream* stream = avformat_new_stream(m_muxer, nullptr);
        // Copied only after the encoder is open, since opening can fill in parameters that the
        // muxer needs for its header.
        avcodec_parameters_from_context(stream->codecpar, m_encoder);
        stream->time_base = AVRational{1, m_params.nSampleRate};
        if ((result = avio_open(&m_muxer->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
            raise("cannot create " + path, result);
        // No Xing/Info frame: decoders that do not read it (sox) would play it
        // as a frame of silence, and the muxer keeps the whole file in memory
        // to fill it in at the end, so a write failure showed only at close.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "write_xing", "0", 0);
        result = avformat_write_header(m_muxer, &options);
        av_dict_free(&options);
        if (result < 0)
            raise("cannot write the header", result);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
    } catch (...) {
        // Clears m_muxer too; otherwise isOpened would report a failed open as open and the next
        // open would return at once.
        releaseCodec();
        throw;
    }
}

void CMp3Format::writeAudioChunk(const peru::P<kvr2::audio::IAudioChunk>& pAudioChunk) {
    if (!m_muxer)
        throw kvr2::common::CKVRError("kvr2_l3codec: the format is not open");
    if (!pAudioChunk || pAudioChunk->getSize() <= 0)
        return;
    const size_t count = static_cast<size_t>(pAudioChunk->getSize()) / sizeof(int16_t);
    const size_t start = m_pending.size();
    m_pending.resize(start + count);
    std::memcpy(m_pending.data() + start, pAudioChunk->getData(), count * sizeof(int16_t));
    // Counts values over all channels: a frame_size of 1152 in stereo needs 2304. A shorter rest
    // waits for the next chunk or for close.
    const size_t frameSamples = static_cast<size_t>(m_encoder->frame_size) * m_params.nChannels;
    while (m_pending.size() >= frameSamples)
        encodeFrame(false);
}

void CMp3Format::encodeFrame(bool flush) {
    const int channels = m_params.nChannels;
    AVFrame* frame = nullptr;
    // A null frame tells the encoder to drain. It is sent only when flush is set and m_pending is
    // empty, so close has to encode the rest first.
    if (!flush || !m_pending.empty()) {
        // The minimum matters for the last frame: 500 pending stereo values make 250 samples.
        const int samples = std::min<int>(m_encoder->frame_size,
                                          static_cast<int>(m_pending.size()) / channels);
        // Each frame gets a new buffer, as the encoder may still hold a reference to the previous
        // one.
        av_frame_unref(m_frame);
        m_frame->format = AV_SAMPLE_FMT_S16P;
        m_frame->sample_rate = m_params.nSampleRate;
        av_channel_layout_copy(&m_frame->ch_layout, &m_encoder->ch_layout);
        m_frame->nb_samples = samples;
        int result = av_frame_get_buffer(m_frame, 0);
        if (result < 0)
            raise("cannot allocate a frame", result);
        // The encoder takes planes: one per channel.
        for (int c = 0; c < channels; ++c) {
            auto* plane = reinterpret_cast<int16_t*>(m_frame->data[c]);
            // In stereo, sample 3 of the second channel comes from index 3 * 2 + 1 = 7.
            for (int i = 0; i < samples; ++i)
                plane[i] = m_pending[static_cast<size_t>(i * channels + c)];
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + samples * channels);
        // Time is counted in samples per channel, so after a first frame of 1152 the second starts
        // at 1152, in mono and stereo alike.
        m_frame->pts = m_samplesDone;
        m_samplesDone += samples;
        frame = m_frame;
    }
    int result = avcodec_send_frame(m_encoder, frame);
    if (result < 0)
        raise("cannot encode", result);
    // One frame may yield no packet or several. The loop ends with EAGAIN when the encoder wants
    // more input and with EOF once it is drained; other codes are errors.
    while ((result = avcodec_receive_packet(m_encoder, m_packet)) >= 0) {
        // The muxer may change the stream's time base when it writes the header, so the current
        // value is read here.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_muxer->streams[0]->time_base);
        m_packet->stream_index = 0;
        // Takes over the packet's reference and leaves m_packet blank for the next round.
        int written = av_interleaved_write_frame(m_muxer, m_packet);
        if (written < 0)
            raise("cannot write", written);
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        raise("cannot encode", result);
    // The muxer's buffer would otherwise keep the whole file until the end,
    // so that a full disk went unnoticed until then and a long recording
    // lived in memory.
    avio_flush(m_muxer->pb);
    // avio_flush returns nothing; a failed write shows only in this field.
    if (m_muxer->pb->error < 0)
        raise("cannot write", m_muxer->pb->error);
}

void CMp3Format::close() {
    if (!m_muxer)
        return;
    try {
        if (!m_pending.empty())
            encodeFrame(false);  // the last, shorter frame
        encodeFrame(true);
        int result = av_write_trailer(m_muxer);
        if (result < 0)
            raise("cannot complete the file", result);
    } catch (...) {
        // The object counts as closed after a failure too, so a second close does nothing.
        releaseCodec();
        throw;
    }
    releaseCodec();
}

}  // namespace l3codec
