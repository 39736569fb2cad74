// kvr/modules/ffmpeg05/decoder_node.cpp: "ffmpeg05.decoder": reads the file of its
// "command:read" table ("uri", "wantvideo", "wantaudio") and hands out its first video
// stream as pictures (the stream's pixel format) and its first audio stream as 16-bit
// interleaved sound, with presentation times in seconds of the file's own time line.
// "skiptotime" seeks to the key frame at or before "presentationtime" and hands out the
// pictures and sound from the one showing at that time on.
#include <deque>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
}

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/uri_path.h"
#include "platform/kvr/nodekit/usable_cores.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

/// Decode errors in a row after which the file counts as unreadable.
constexpr int kMaxDecodeErrors = 50;

// Demuxes one file and decodes up to two of its streams into tables. Connecting the command port
// opens the file and its decoders, so that has to happen before work or a seek. Each work call
// reads packets until a connected stream has something decoded, queues the tables in that stream's
// Track and then pushes what the ports accept. A seek empties decoders and queues and sets a time
// before which frames are dropped. Both streams share one packet, one frame and the error count.
class DecoderNode : public NodeBase {
public:
    DecoderNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_command = addPort(KVR_PORT_IN, type + ".commandin");
        m_videoOut = addPort(KVR_PORT_OUT, type + ".video.0");
        m_audioOut = addPort(KVR_PORT_OUT, type + ".audio.0");
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        if (!m_packet || !m_frame)
            throw NodeError("out of memory");
    }
    ~DecoderNode() override {
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        swr_free(&m_swr);
        avcodec_free_context(&m_video.codec);
        avcodec_free_context(&m_audio.codec);
        avformat_close_input(&m_input);
    }

private:
    // State of one stream. When the stream is absent or not wanted, index stays -1 and codec stays
    // null, and the rest of the class tests these to leave it out.
    struct Track {
        int index = -1;
        AVCodecContext *codec = nullptr;
        std::deque<TableHandle> pending;
        bool ended = false;
        double nextTime = 0;  // the time after the last frame handed out: for frames without one
        double skipUntil = -1;  // seconds: frames ending by then are dropped (until one is not)
    };

    // A file without a stream of this type is no error here: the track stays closed, and
    // connected() complains only if both tracks do. A stream that exists but has no decoder does
    // throw.
    void openTrack(Track &track, AVMediaType type) {
        int index = av_find_best_stream(m_input, type, -1, -1, nullptr, 0);
        if (index < 0)
            return;
        AVStream *st = m_input->streams[index];
        const AVCodec *codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec)
            throw NodeError("no decoder for a stream of " + m_path);
        track.codec = avcodec_alloc_context3(codec);
        if (!track.codec)
            throw NodeError("out of memory");
        checkAv(avcodec_parameters_to_context(track.codec, st->codecpar), "decoder parameters");
        // Packets reach the decoder with time stamps in the stream's own units, so it has to be
        // told them before it is opened.
        track.codec->pkt_timebase = st->time_base;
        track.codec->thread_count = usableCores();
        checkAv(avcodec_open2(track.codec, codec, nullptr), "opening the decoder for " + m_path);
        // Set last, so an index of 0 or more means that the decoder opened.
        track.index = index;
    }

    void connected(int port) override {
        if (port != m_command)
            return;
        TableHandle command = take(m_command);
        const char *uri = command ? kvr_tableGetString(command.get(), "uri", nullptr) : nullptr;
        if (!uri)
            throw NodeError("decoder command without uri");
        m_path = uriToPath(uri);
        checkAv(avformat_open_input(&m_input, m_path.c_str(), nullptr, nullptr), "cannot open " + m_path);
        checkAv(avformat_find_stream_info(m_input, nullptr), "cannot read " + m_path);
        // A missing key counts as 1.0, so both streams are wanted unless the command sets 0.
        if (kvr_tableGetDouble(command.get(), "wantvideo", 1.0) != 0.0)
            openTrack(m_video, AVMEDIA_TYPE_VIDEO);
        if (kvr_tableGetDouble(command.get(), "wantaudio", 1.0) != 0.0)
            openTrack(m_audio, AVMEDIA_TYPE_AUDIO);
        if (m_video.index < 0 && m_audio.index < 0)
            throw NodeError("no wanted stream in " + m_path);
    }

    void command(kvr_table table) override {
        std::string what = kvr_tableGetString(table, "command", "");
        if (what != "skiptotime")
            throw NodeError("unknown command: " + what);
        if (!m_input)
            throw NodeError("decoder has no file");
        // With stream -1 the seek target is in AV_TIME_BASE units, microseconds: 2.5 seconds
        // becomes 2500000.
        double time = kvr_tableGetDouble(table, "presentationtime", 0.0);
        checkAv(av_seek_frame(m_input, -1, static_cast<int64_t>(time * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD),
                "seeking in " + m_path);
        // Both tracks are reset, whichever stream the seek went by. The decoders must drop their
        // reference frames and delayed output, and the queues their old tables, or frames from the
        // old position would come out first. Clearing ended lets a track that had finished send
        // its end of stream again.
        for (Track *t : {&m_video, &m_audio}) {
            if (t->codec)
                avcodec_flush_buffers(t->codec);
            t->pending.clear();
            t->ended = false;
            t->nextTime = time;
            t->skipUntil = time;
        }
        m_endOfFile = false;
        setFinished(false);
    }

    // Converts from the stream's time base: 180000 in units of 1/90000 is 2.0 seconds. It serves
    // durations as well as time stamps.
    double seconds(const Track &t, int64_t ts) const {
        return ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(m_input->streams[t.index]->time_base);
    }

    /// The frame's time: its best-effort time stamp or, where the container gives none (the
    /// last pictures a decoder hands out when flushed), the end of the frame before it.
    double frameTime(Track &t, double duration) {
        int64_t ts = m_frame->best_effort_timestamp;
        double time = ts == AV_NOPTS_VALUE ? t.nextTime : seconds(t, ts);
        // receiveFrames reads nextTime as the end of the frame just turned into a table, so this
        // has to run once for each frame, dropped ones included.
        t.nextTime = time + duration;
        return time;
    }

    // Copies the picture out of m_frame, so the frame can be reused as soon as the table exists.
    TableHandle pictureTable() {
        VideoPlanes planes;
        auto format = static_cast<AVPixelFormat>(m_frame->format);
        TableHandle t = newVideoTable(context(), nullptr, format, m_frame->width, m_frame->height, planes);
        av_image_copy(planes.data, planes.linesize, const_cast<const uint8_t **>(m_frame->data), m_frame->linesize,
                      format, m_frame->width, m_frame->height);
        kvr_table p = t.get();
        kvr_tableSetString(p, "portclass", "data");
        kvr_tableSetString(p, "mediatype", "video");
        AVStream *st = m_input->streams[m_video.index];
        // Duration comes from the packet if it has one, else from the guessed frame rate
        // (30000/1001 gives about 0.0334 seconds), else it is 0.04.
        AVRational rate = av_guess_frame_rate(m_input, st, m_frame);
        double duration = m_frame->pkt_duration > 0 ? seconds(m_video, m_frame->pkt_duration)
                                                : (rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0.04);
        kvr_tableSetDouble(p, "presentationtime", frameTime(m_video, duration));
        kvr_tableSetDouble(p, "duration", duration);
        AVRational sar = m_frame->sample_aspect_ratio;
        // FFmpeg reports an unknown pixel shape as 0/1, which would be useless as a ratio; such
        // pictures are marked square.
        if (sar.num > 0 && sar.den > 0)
            kvr_tableSetFract(p, "pixelaspectratio", 0, sar.num, sar.den);
        else
            kvr_tableSetFract(p, "pixelaspectratio", 0, 1, 1);
        return t;
    }

    TableHandle soundTable() {
        int channels = m_frame->ch_layout.nb_channels;
        // Built from the first decoded frame and kept for the following ones, also across seeks.
        // Only the sample format and channel layout change, not the rate, so a frame yields as
        // many samples as it holds and the table can be sized by nb_samples.
        if (!m_swr) {
            AVChannelLayout out{};
            av_channel_layout_default(&out, channels);
            checkAv(swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, m_frame->sample_rate, &m_frame->ch_layout,
                                        static_cast<AVSampleFormat>(m_frame->format), m_frame->sample_rate, 0,
                                        nullptr),
                    "sample converter");
            checkAv(swr_init(m_swr), "sample converter");
        }
        int16_t *samples = nullptr;
        double duration = m_frame->sample_rate > 0 ? double(m_frame->nb_samples) / m_frame->sample_rate : 0.0;
        double time = frameTime(m_audio, duration);
        TableHandle t = newAudioTable(context(), m_frame->sample_rate, channels, m_frame->nb_samples, time, &samples);
        uint8_t *dst[1] = {reinterpret_cast<uint8_t *>(samples)};
        // extended_data rather than data, because planar sound with more than eight channels has
        // more planes than data can point to.
        checkAv(swr_convert(m_swr, dst, m_frame->nb_samples, const_cast<const uint8_t **>(m_frame->extended_data),
                            m_frame->nb_samples),
                "converting samples");
        return t;
    }

    // Empties the decoder after each packet. EAGAIN means it wants more input and EOF that it is
    // fully drained; both end the loop normally. The table is built even for a frame that is then
    // dropped, since building it is what moves nextTime on.
    void receiveFrames(Track &track) {
        for (;;) {
            int r = avcodec_receive_frame(track.codec, m_frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return;
            checkAv(r, "decoding " + m_path);
            TableHandle table = &track == &m_video ? pictureTable() : soundTable();
            av_frame_unref(m_frame);
            // After a skip, what ends before its time (decoded from the key frame) stays here.
            if (track.nextTime <= track.skipUntil + 1e-6)
                continue;
            // The first frame kept turns the filter off. After a skip to 10.0, a picture from 9.96
            // to 10.00 is dropped, while one from 9.98 to 10.02 is showing at that time and stays.
            track.skipUntil = -1;
            track.pending.push_back(std::move(table));
        }
    }

    // A null packet tells the decoder that the input is over, which makes it release its delayed
    // frames.
    void decode(Track &track, const AVPacket *packet) {
        int r = avcodec_send_packet(track.codec, packet);
        if (r < 0 && r != AVERROR_EOF) {
            // A damaged packet is passed over. Only errors in a row count, over both streams
            // together: 50 are tolerated, the 51st is handed to checkAv, and one accepted packet
            // sets the count back to 0.
            if (++m_errors > kMaxDecodeErrors)
                checkAv(r, "too many errors decoding " + m_path);
        } else {
            m_errors = 0;
        }
        receiveFrames(track);
    }

    bool wanted(const Track &t, int port) const { return t.codec && isConnected(port); }

    void deliver(Track &track, int port) {
        while (!track.pending.empty() && canPush(port)) {
            push(port, track.pending.front().get());
            track.pending.pop_front();
        }
        // The end mark goes out only behind the last queued table, and ended keeps it from being
        // sent twice. If the port is full, a later call tries again.
        if (m_endOfFile && track.pending.empty() && !track.ended && canPush(port)) {
            pushEndOfStream(port);
            track.ended = true;
        }
    }

    void work() override {
        if (!m_input)
            throw NodeError("decoder has no file");
        bool videoOn = wanted(m_video, m_videoOut), audioOn = wanted(m_audio, m_audioOut);
        // With no open stream connected there is nothing to decode for, so the node is done
        // without reading the file.
        if (!videoOn && !audioOn) {
            setFinished(true);
            return;
        }
        // Read only while what was decoded has gone out, so that memory stays bounded.
        while ((!videoOn || m_video.pending.empty()) && (!audioOn || m_audio.pending.empty()) && !m_endOfFile) {
            int r = av_read_frame(m_input, m_packet);
            if (r == AVERROR_EOF) {
                // Decoders hold frames back for reordering and threading, so both are drained
                // before the end of file is noted; deliver relies on that order. Later calls skip
                // reading and only deliver.
                for (Track *t : {&m_video, &m_audio})
                    if (t->codec)
                        decode(*t, nullptr);
                m_endOfFile = true;
                break;
            }
            checkAv(r, "reading " + m_path);
            reportProgress();
            if (videoOn && m_packet->stream_index == m_video.index)
                decode(m_video, m_packet);
            else if (audioOn && m_packet->stream_index == m_audio.index)
                decode(m_audio, m_packet);
            av_packet_unref(m_packet);
        }
        if (videoOn)
            deliver(m_video, m_videoOut);
        if (audioOn)
            deliver(m_audio, m_audioOut);
        // A stream that is not connected does not hold up the finish; a connected one must have
        // sent its end mark.
        if ((!videoOn || m_video.ended) && (!audioOn || m_audio.ended))
            setFinished(true);
    }

    int m_command = 0;
    int m_videoOut = 0;
    int m_audioOut = 0;
    std::string m_path;
    AVFormatContext *m_input = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    SwrContext *m_swr = nullptr;
    Track m_video;
    Track m_audio;
    bool m_endOfFile = false;
    int m_errors = 0;
};

}  // namespace

kvr_id createDecoder(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<DecoderNode>(plugin, graph); }

}  // namespace kvr::ffmpeg05
