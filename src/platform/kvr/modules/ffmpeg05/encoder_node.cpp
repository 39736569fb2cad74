// kvr/modules/ffmpeg05/encoder_node.cpp: "ffmpeg05.encoder": encodes pictures or sound
// into packets for the stream description found downstream (a muxer stream or file
// writer), and publishes what it accepts on its input port.
#include <string>

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/audio_encoder.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/video_encoder.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

// Feeds tables to a video or audio encoder and pushes the packets that come out. The description
// found downstream decides which of the two encoders is opened; configure then describes the input
// port from the opened encoder, so the converters upstream can adapt to it. Each work call first
// sends waiting packets, then takes at most one input. After the end of input the encoder is
// flushed, its last packets go out, and the end mark follows.
class EncoderNode : public NodeBase {
public:
    EncoderNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_in = addPort(KVR_PORT_IN, type + ".in", kPictureQueueLimit);
        m_out = addPort(KVR_PORT_OUT, type + ".out");
        m_packet = av_packet_alloc();
        if (!m_packet)
            throw NodeError("out of memory");
    }
    ~EncoderNode() override { av_packet_free(&m_packet); }

private:
    void connected(int port) override {
        // The description may not be reachable yet when the output is connected. Nothing fails
        // then; the first work call configures instead, and throws if it is still missing.
        if (port == m_out && requirement(m_out, "format"))
            configure();
    }

    void configure() {
        kvr_table d = requirement(m_out, "format");
        if (!d)
            throw NodeError("encoder output reaches no stream description");
        const char *mediatype = kvr_tableGetString(d, "mediatype", "");
        std::string format = kvr_tableGetString(d, "format", "");
        // The format name decides when the media type is absent: "mpeg2.video" counts as video.
        // Whatever matches neither test is treated as sound.
        m_video = std::string(mediatype) == "video" || format.find(".video") != std::string::npos;
        TableHandle input(newTable());
        kvr_tableSetString(input.get(), "portclass", "data");
        if (m_video) {
            m_videoEncoder.open(d, 0, 0, AVRational{25, 1}, true);
            const AVCodecContext &c = m_videoEncoder.codec();
            kvr_logWrite(context(), ("ffmpeg05.encoder: " + std::string(c.codec->name) + " with " +
                                     std::to_string(c.thread_count) + " threads")
                                        .c_str());
            kvr_tableSetString(input.get(), "mediatype", "video");
            kvr_tableSetString(input.get(), "format", "yuv420p");
            // Size and rate are read back from the encoder, which therefore has to be open by now,
            // and not taken from the description, which may lack them.
            kvr_tableSetInt(input.get(), "width", m_videoEncoder.width());
            kvr_tableSetInt(input.get(), "height", m_videoEncoder.height());
            AVRational r = m_videoEncoder.frameRate();
            kvr_tableSetFract(input.get(), "framerate", 0, r.num, r.den);
            int64_t num = 1, den = 1;
            if (kvr_tableGetFract(d, "pixelaspectratio", &num, &den))
                kvr_tableSetFract(input.get(), "pixelaspectratio", 0, num, den);
        } else {
            m_audioEncoder.open(d, 48000, 2);
            kvr_tableSetString(input.get(), "mediatype", "audio");
            kvr_tableSetString(input.get(), "format", "pcm.interleaved");
            kvr_tableSetInt(input.get(), "samplerate", m_audioEncoder.sampleRate());
            kvr_tableSetInt(input.get(), "channels", m_audioEncoder.channels());
            // Matches the signed 16-bit interleaved samples that the decoder and the sound
            // converter of this module hand out.
            kvr_tableSetInt(input.get(), "pcm.bitspervalue", 16);
            kvr_tableSetInt(input.get(), "pcm.signed", 1);
        }
        describePort(m_in, input.get());
        m_configured = true;
    }

    bool receive() { return m_video ? m_videoEncoder.receive(*m_packet) : m_audioEncoder.receive(*m_packet); }
    bool hasPending() const { return m_video ? m_videoEncoder.hasPending() : m_audioEncoder.hasPending(); }

    // Room on the port is checked before a packet is fetched, so a fetched packet can go out at
    // once and m_packet is free again for the next round.
    void pushPackets() {
        while (canPush(m_out) && receive()) {
            const AVCodecContext &c = m_video ? m_videoEncoder.codec() : m_audioEncoder.codec();
            TableHandle t = packetTable(context(), *m_packet, c.time_base);
            kvr_tableSetString(t.get(), "mediatype", m_video ? "video" : "audio");
            // Only the first packet carries the stream information.
            if (m_first) {
                addStreamInfo(t.get(), c);
                m_first = false;
            }
            push(m_out, t.get());
            av_packet_unref(m_packet);
        }
    }

    void work() override {
        if (!m_configured)
            configure();
        pushPackets();
        // No new input is taken while the encoder still has output waiting, so a blocked output
        // holds back the input side too.
        if (hasPending())
            return;
        if (m_flushed) {
            // Reached only when nothing is pending, so the end mark cannot overtake a packet. With
            // a full port the node stays unfinished and a later call sends it.
            if (canPush(m_out)) {
                pushEndOfStream(m_out);
                setFinished(true);
            }
            return;
        }
        TableHandle t = take(m_in);
        if (!t)
            return;
        if (isEndOfStream(t.get())) {
            if (m_video)
                m_videoEncoder.flush();
            else
                m_audioEncoder.flush();
            // Set once, after which no further input is taken.
            m_flushed = true;
            reportProgress();
        } else if (m_video) {
            m_videoEncoder.send(t.get());
        } else {
            m_audioEncoder.send(t.get());
        }
        pushPackets();
    }

    int m_in = 0;
    int m_out = 0;
    bool m_configured = false;
    bool m_video = true;
    bool m_first = true;
    bool m_flushed = false;
    AVPacket *m_packet = nullptr;
    VideoEncoder m_videoEncoder;
    AudioEncoder m_audioEncoder;
};

}  // namespace

kvr_id createEncoder(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<EncoderNode>(plugin, graph); }

}  // namespace kvr::ffmpeg05
