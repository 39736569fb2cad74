// kvr/modules/wmf/wmf_encoder_node.cpp: "wmf.encoder": Windows Media output (ASF with WMV8
// video and WMA2 sound) written by the node itself. With "video.in.secondpass" connected it
// encodes in two passes: "video.in" to its end for the statistics, then the second-pass
// pictures with the sound, which waits in its bounded queue meanwhile.
#include <cmath>
#include <cstdio>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/kvr/nodekit/audio_encoder.h"
#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/uri_path.h"
#include "platform/kvr/nodekit/video_encoder.h"

namespace kvr::wmf {

// Encodes pictures and optional sound and muxes them into one ASF file. The command table must
// arrive first: it sets the path, the bit rates and the sound format. Each work call then moves
// the node a step on, through the optional statistics pass, the opening of the output at the first
// picture to be written, and the encoding of pictures and sound in turn. Both encoders hand their
// packets to one muxer through the shared m_packet. The trailer is written once both streams have
// ended.
kvr_id createWmfEncoder(kvr_plugin plugin, kvr_graph graph);

namespace {

using namespace nodekit;

class WmfEncoderNode : public NodeBase {
public:
    WmfEncoderNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_command = addPort(KVR_PORT_IN, type + ".command.in");
        m_video = addPort(KVR_PORT_IN, type + ".video.in", 2);
        m_secondPass = addPort(KVR_PORT_IN, type + ".video.in.secondpass", 2);
        m_audio = addPort(KVR_PORT_IN, type + ".audio.in", 4);
        TableHandle video(newTable());
        kvr_tableSetString(video.get(), "portclass", "data");
        kvr_tableSetString(video.get(), "mediatype", "video");
        kvr_tableSetString(video.get(), "format", "yuv420p");
        describePort(m_video, video.get());
        describePort(m_secondPass, video.get());
        m_packet = av_packet_alloc();
        if (!m_packet)
            throw NodeError("out of memory");
    }
    // After a failure the file may still be open, so it is closed here without a trailer; after a
    // normal end pb is already null. The statistics file is removed in either case, and a file
    // that was never made does no harm, as the result of the removal is ignored.
    ~WmfEncoderNode() override {
        av_packet_free(&m_packet);
        if (m_output) {
            if (m_output->pb)
                avio_closep(&m_output->pb);
            avformat_free_context(m_output);
        }
        if (!m_statsPath.empty())
            std::remove(m_statsPath.c_str());
    }

private:
    // Handles the command port alone. The sound port can be described only here, since its sample
    // rate and channel count come from the command, while the picture ports were described in the
    // constructor.
    void connected(int port) override {
        if (port != m_command)
            return;
        TableHandle command = take(m_command);
        const char *uri = command ? kvr_tableGetString(command.get(), "uri", nullptr) : nullptr;
        if (!uri)
            throw NodeError("Windows Media encoder command without uri");
        m_path = uriToPath(uri);
        m_statsPath = m_path + ".firstpass.log";
        m_settings = TableHandle(newTable());
        kvr_table s = m_settings.get();
        kvr_tableSetString(s, "format", "wmv2.video");
        kvr_tableSetInt(s, "bitrate", kvr_tableGetInt(command.get(), "bitrate", 1000000));
        kvr_tableSetInt(s, "bitrate.max", kvr_tableGetInt(command.get(), "bitrate.max", 0));
        kvr_tableSetInt(s, "gopsize", 250);
        // 0 stands for "not given"; openOutput then takes 128000.
        m_audioBitrate = kvr_tableGetInt(command.get(), "bitrate.audio", 0);
        m_sampleRate = static_cast<int>(kvr_tableGetInt(command.get(), "samplerate", 44100));
        m_channels = static_cast<int>(kvr_tableGetInt(command.get(), "channels", 2));
        TableHandle audio(newTable());
        kvr_tableSetString(audio.get(), "portclass", "data");
        kvr_tableSetString(audio.get(), "mediatype", "audio");
        kvr_tableSetString(audio.get(), "format", "pcm.interleaved");
        kvr_tableSetInt(audio.get(), "samplerate", m_sampleRate);
        kvr_tableSetInt(audio.get(), "channels", m_channels);
        kvr_tableSetInt(audio.get(), "pcm.bitspervalue", 16);
        kvr_tableSetInt(audio.get(), "pcm.signed", 1);
        describePort(m_audio, audio.get());
    }

    /// Opens an encoder for the picture size and rate of its first picture.
    void openVideo(VideoEncoder &encoder, kvr_table picture, int pass) {
        double duration = kvr_tableGetDouble(picture, "duration", 0.04);
        // The rate is the inverse of the picture's duration as a fraction: 0.04 s gives 25/1, and
        // 1001/30000 s gives 30000/1001, which the limit of 1001000 leaves room for. A duration of
        // zero or less counts as 25 pictures per second.
        AVRational rate = av_d2q(duration > 0 ? 1.0 / duration : 25.0, 1001000);
        // Both encoders share m_settings, so the pass number has to be set before each open: 1
        // gathers statistics, 2 uses them, 0 is a single pass. The path of the statistics file is
        // the same for both passes.
        kvr_tableSetInt(m_settings.get(), "twopass.pass", pass);
        kvr_tableSetString(m_settings.get(), "twopass.loguri", m_statsPath.c_str());
        encoder.open(m_settings.get(), static_cast<int>(kvr_tableGetInt(picture, "width", 0)),
                     static_cast<int>(kvr_tableGetInt(picture, "height", 0)), rate);
    }

    // Consumes the pictures that are waiting and returns when the port has none left; later work
    // calls carry on from there until the end of the stream sets m_firstPassDone.
    void firstPass() {
        while (TableHandle t = take(m_video)) {
            if (isEndOfStream(t.get())) {
                if (m_pass1.isOpen()) {
                    m_pass1.flush();
                    while (m_pass1.receive(*m_packet))
                        av_packet_unref(m_packet);
                }
                m_firstPassDone = true;
                reportProgress();
                return;
            }
            if (!m_pass1.isOpen())
                openVideo(m_pass1, t.get(), 1);
            m_pass1.send(t.get());
            while (m_pass1.receive(*m_packet))
                av_packet_unref(m_packet);  // the first pass only gathers statistics
        }
    }

    // Runs once, at the first picture of the pass that is written, because the encoder needs its
    // size and rate. The order matters: an encoder must be open before its parameters are copied
    // to a stream, and both streams must exist before the header is written, so the sound encoder
    // opens before any sound has been taken.
    void openOutput(kvr_table firstPicture) {
        openVideo(m_encoder, firstPicture, m_twoPass ? 2 : 0);
        checkAv(avformat_alloc_output_context2(&m_output, nullptr, "asf", m_path.c_str()), "container asf");
        m_videoStream = avformat_new_stream(m_output, nullptr);
        if (!m_videoStream)
            throw NodeError("out of memory");
        checkAv(avcodec_parameters_from_context(m_videoStream->codecpar, &m_encoder.codec()), "video stream");
        m_videoStream->time_base = m_encoder.codec().time_base;
        if (isConnected(m_audio)) {
            TableHandle d(newTable());
            kvr_tableSetString(d.get(), "format", "wmav2.audio");
            kvr_tableSetInt(d.get(), "bitrate", m_audioBitrate > 0 ? m_audioBitrate : 128000);
            m_audioEncoder.open(d.get(), m_sampleRate, m_channels);
            m_audioStream = avformat_new_stream(m_output, nullptr);
            if (!m_audioStream)
                throw NodeError("out of memory");
            checkAv(avcodec_parameters_from_context(m_audioStream->codecpar, &m_audioEncoder.codec()), "audio stream");
            m_audioStream->time_base = m_audioEncoder.codec().time_base;
        } else {
            // Without sound the end of the pictures alone finishes the file.
            m_audioDone = true;
        }
        checkAv(avio_open(&m_output->pb, m_path.c_str(), AVIO_FLAG_WRITE), "cannot open output file " + m_path);
        checkAv(avformat_write_header(m_output, nullptr), "writing the header of " + m_path);
    }

    // Empties one encoder into the muxer; called after every send and flush, so that no finished
    // packet stays behind.
    void writePackets(bool video) {
        for (;;) {
            bool got = video ? m_encoder.receive(*m_packet) : m_audioEncoder.receive(*m_packet);
            if (!got)
                return;
            AVStream *st = video ? m_videoStream : m_audioStream;
            // The muxer may replace a stream's time base when it writes the header; ASF counts in
            // milliseconds. A time of 3 in units of 1/25 s thus becomes 120.
            av_packet_rescale_ts(m_packet, video ? m_encoder.codec().time_base : m_audioEncoder.codec().time_base,
                                 st->time_base);
            m_packet->stream_index = st->index;
            // The muxer takes over the packet's data and leaves m_packet blank, ready for the next
            // receive.
            checkAv(av_interleaved_write_frame(m_output, m_packet), "writing " + m_path);
        }
    }

    // Takes at most one picture per call once the first pass is over, and at most one sound block
    // while pictures are still to come.
    void work() override {
        if (m_path.empty())
            throw NodeError("Windows Media encoder has no command");
        m_twoPass = isConnected(m_secondPass);
        if (m_twoPass && !m_firstPassDone) {
            firstPass();
            return;
        }
        int videoPort = m_twoPass ? m_secondPass : m_video;
        if (!m_videoDone) {
            if (TableHandle t = take(videoPort)) {
                if (isEndOfStream(t.get())) {
                    // Without a picture there is no size to open the encoder with, hence no file
                    // to finish.
                    if (!m_output)
                        throw NodeError("the video stream ended before its first picture");
                    m_encoder.flush();
                    m_videoDone = true;
                } else {
                    if (!m_output)
                        openOutput(t.get());
                    m_encoder.send(t.get());
                }
                writePackets(true);
            }
        }
        // Sound stays in its port until openOutput has made its encoder and stream.
        if (m_output && !m_audioDone) {
            // Sound follows the pictures' time, so that the container's buffer stays small.
            while (TableHandle t = take(m_audio)) {
                if (isEndOfStream(t.get())) {
                    m_audioEncoder.flush();
                    m_audioDone = true;
                    writePackets(false);
                    break;
                }
                m_audioEncoder.send(t.get());
                writePackets(false);
                // Once the pictures have ended, the loop goes on and takes all the sound that is
                // waiting.
                if (!m_videoDone)
                    break;
            }
        }
        if (m_videoDone && m_audioDone) {
            // The trailer needs the file still open, and closing can report a late write error, so
            // both results are checked before the node counts as finished.
            checkAv(av_write_trailer(m_output), "writing the end of " + m_path);
            checkAv(avio_closep(&m_output->pb), "closing " + m_path);
            setFinished(true);
        }
    }

    int m_command = 0;
    int m_video = 0;
    int m_secondPass = 0;
    int m_audio = 0;
    std::string m_path;
    std::string m_statsPath;
    TableHandle m_settings;
    int64_t m_audioBitrate = 0;
    int m_sampleRate = 44100;
    int m_channels = 2;
    bool m_twoPass = false;
    bool m_firstPassDone = false;
    bool m_videoDone = false;
    bool m_audioDone = false;
    VideoEncoder m_pass1;
    VideoEncoder m_encoder;
    AudioEncoder m_audioEncoder;
    // Null until openOutput runs; work reads it as the sign that the output has been opened.
    AVFormatContext *m_output = nullptr;
    AVStream *m_videoStream = nullptr;
    AVStream *m_audioStream = nullptr;
    // One packet serves both passes and both streams; it is empty between uses.
    AVPacket *m_packet = nullptr;
};

}  // namespace

kvr_id createWmfEncoder(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<WmfEncoderNode>(plugin, graph); }

}  // namespace kvr::wmf
