// kvr/modules/ffmpeg05/muxer_node.cpp: "ffmpeg05.muxxer": writes the streams of its
// command's container format through libavformat. Each stream's "command:write" makes its
// "contentdescription" the stream's data-port description; packets are written in
// decode-time order, the trailer once every stream has ended. Program streams with AC-3
// sound go through the AC-3 pack filter.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/kvr/nodekit/ac3_pack_filter.h"
#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/uri_path.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

// Turns the packets of up to eight input ports into one container file. connected() stores the
// target and the stream descriptions as commands arrive. work() holds off until each connected
// data port has something queued, has openOutput() create the streams and write the header, then
// keeps writing the packet with the lowest decode time. m_output doubles as the state: it is null
// before opening and null again after the trailer.
constexpr int kStreamsPerKind = 4;

class MuxerNode : public NodeBase {
public:
    // Creates the command port, then a command and data port pair per stream, the four video
    // streams ahead of the four audio ones. With type "t" the first pair is "t.video.0.commandin"
    // and "t.video.0.in". m_streams does not change size afterwards, so the Stream pointers used
    // in openOutput() and work() stay valid.
    MuxerNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_command = addPort(KVR_PORT_IN, type + ".commandin");
        for (const char *kind : {"video", "audio"}) {
            for (int i = 0; i < kStreamsPerKind; ++i) {
                std::string base = type + "." + kind + "." + std::to_string(i);
                Stream s;
                s.commandPort = addPort(KVR_PORT_IN, base + ".commandin");
                s.dataPort = addPort(KVR_PORT_IN, base + ".in", 4);
                m_streams.push_back(s);
            }
        }
        m_packet = av_packet_alloc();
        if (!m_packet)
            throw NodeError("out of memory");
    }
    ~MuxerNode() override {
        av_packet_free(&m_packet);
        closeOutput();
    }

private:
    struct Stream {
        int commandPort = 0;
        int dataPort = 0;
        bool described = false;
        bool ended = false;
        // Stays null for a port that is not connected or whose first table is the end marker;
        // work() skips such entries.
        AVStream *stream = nullptr;
        AVRational timeBase{1, 1};
    };

    // Handles one command port per call. The muxer command fills m_container and m_path, which
    // work() and openOutput() rely on; a stream command publishes the description on the matching
    // data port.
    void connected(int port) override {
        if (port == m_command) {
            TableHandle command = take(m_command);
            if (!command)
                throw NodeError("muxer command without table");
            const char *format = kvr_tableGetString(command.get(), "format", "");
            const char *container = kvr_formatGetContainer(format);
            // The "m2tsmux" container is not a libavformat muxer name but that of a separate node
            // type, so it is refused here along with unknown formats.
            if (!container || std::string(container) == "m2tsmux")
                throw NodeError(std::string("unknown container format: ") + format);
            m_container = container;
            const char *uri = kvr_tableGetString(command.get(), "uri", nullptr);
            if (!uri)
                throw NodeError("muxer command without uri");
            m_path = uriToPath(uri);
            return;
        }
        for (Stream &s : m_streams) {
            if (port != s.commandPort)
                continue;
            TableHandle command = take(port);
            kvr_table d = command ? kvr_asTable(kvr_tableGet(command.get(), "contentdescription")) : nullptr;
            if (!d)
                throw NodeError("stream command without contentdescription");
            describePort(s.dataPort, d);
            s.described = true;
        }
    }

    // Releases the output without reporting errors, which lets the destructor use it after a
    // failure halfway. After closeFile() both the filter and pb are already gone, and only the
    // format context is left to free.
    void closeOutput() {
        if (!m_output)
            return;
        if (m_ac3Filter)
            m_output->pb = nullptr;  // the filter's own context, freed with it
        else if (m_output->pb)
            avio_closep(&m_output->pb);
        m_ac3Filter.reset();
        avformat_free_context(m_output);
        m_output = nullptr;
    }

    /// Opens the file: program streams carrying AC-3 through the AC-3 pack filter.
    void openFile() {
        // Such formats do their own input and output, so pb has to stay null.
        if (m_output->oformat->flags & AVFMT_NOFILE)
            return;
        const bool programStream = m_container == "vob" || m_container == "dvd";
        bool ac3 = false;
        // Reads the codec ids that readStreamInfo() filled in, so the streams must exist before
        // openFile() is called.
        for (unsigned i = 0; i < m_output->nb_streams; ++i)
            ac3 = ac3 || m_output->streams[i]->codecpar->codec_id == AV_CODEC_ID_AC3;
        if (programStream && ac3) {
            m_ac3Filter = std::make_unique<Ac3PackFilter>(m_path);
            m_output->pb = m_ac3Filter->context();
        } else {
            checkAv(avio_open(&m_output->pb, m_path.c_str(), AVIO_FLAG_WRITE), "cannot open output file " + m_path);
        }
    }

    // Closes the file on the normal path, where a failure must surface: the last buffered bytes
    // may be written only now, and an error there means an incomplete file.
    void closeFile() {
        if (m_ac3Filter) {
            m_ac3Filter->close();
            m_output->pb = nullptr;
            m_ac3Filter.reset();
        } else if (m_output->pb) {
            checkAv(avio_closep(&m_output->pb), "closing " + m_path);
        }
    }

    /// Opens the file once every stream in use has its first packet (which carries the codec entries).
    bool openOutput() {
        std::vector<Stream *> used;
        for (Stream &s : m_streams) {
            if (!isConnected(s.dataPort))
                continue;
            // Returns before anything is allocated, so the next work() call can simply start over.
            // The packet is only peeked at and stays queued for the write loop.
            kvr_table first = peek(s.dataPort);
            if (!first)
                return false;
            used.push_back(&s);
        }
        if (used.empty())
            throw NodeError("muxer without connected streams");
        checkAv(avformat_alloc_output_context2(&m_output, nullptr, m_container.c_str(), m_path.c_str()),
                "container " + m_container);
        // The program-stream muxers need a decoder delay to schedule packets (0.7 s, as ffmpeg uses).
        m_output->max_delay = 700000;
        // A DVD's sectors; the multiplex rate follows the streams' peak rates.
        if (m_container == "dvd")
            m_output->packet_size = 2048;
        for (Stream *s : used) {
            kvr_table first = peek(s->dataPort);
            // A stream that ends without a single packet gets no AVStream and so does not appear
            // in the file. Its marker is consumed here because the write loop never looks at that
            // port.
            if (isEndOfStream(first)) {
                s->ended = true;
                take(s->dataPort);
                continue;
            }
            s->stream = avformat_new_stream(m_output, nullptr);
            if (!s->stream || !readStreamInfo(first, *s->stream->codecpar, s->timeBase))
                throw NodeError("first packet of a stream without codec entries");
            // This is only a proposal: avformat_write_header() may replace it with a time base the
            // container prefers, which is why work() rescales each packet.
            s->stream->time_base = s->timeBase;
            attachBufferInfo(first, *s->stream);
            if (const char *lang = kvr_tableGetString(kvr_asTable(kvr_portGetDescription(portHandle(s->dataPort))),
                                                      "languageiso639", nullptr))
                av_dict_set(&s->stream->metadata, "language", lang, 0);
        }
        // The header is written through pb, so the file has to be open first.
        openFile();
        checkAv(avformat_write_header(m_output, nullptr), "writing the header of " + m_path);
        return true;
    }

    void work() override {
        if (m_container.empty())
            throw NodeError("muxer has no command");
        if (!m_output && !openOutput())
            return;
        for (;;) {
            Stream *next = nullptr;
            double nextTime = 0;
            for (Stream &s : m_streams) {
                if (!s.stream || s.ended)
                    continue;
                kvr_table t = peek(s.dataPort);
                if (!t)
                    return;  // wait: packets are written in decode-time order
                // An end marker sorts before any real time, so it is consumed at once and its
                // stream stops holding up the others. If audio has ended and video waits at 3.0 s,
                // the marker is taken first and the next pass sees video alone.
                double time = isEndOfStream(t) ? -1e300 : kvr_tableGetDouble(t, "decodetime", kvr_tableGetDouble(t, "presentationtime", 0));
                // The strict comparison lets the earlier entry of m_streams win a tie, so video
                // goes ahead of audio with the same time.
                if (!next || time < nextTime) {
                    next = &s;
                    nextTime = time;
                }
            }
            // No stream is left that has not ended, so the trailer can follow.
            if (!next)
                break;
            TableHandle t = take(next->dataPort);
            if (isEndOfStream(t.get())) {
                next->ended = true;
                continue;
            }
            AVRational tb;
            readPacket(t.get(), *m_packet, tb);
            // Converts from the packet's own time base to the one the container settled on. A pts
            // of 3 in 1/25 s becomes 10800 in a 1/90000 s stream.
            av_packet_rescale_ts(m_packet, tb, next->stream->time_base);
            m_packet->stream_index = next->stream->index;
            // libavformat takes over the packet's data and leaves m_packet blank, so the same
            // AVPacket serves the next round.
            checkAv(av_interleaved_write_frame(m_output, m_packet), "writing " + m_path);
        }
        // Also flushes packets still held for interleaving, so it must run while the file is open;
        // closeFile() comes after it and the context is freed last.
        checkAv(av_write_trailer(m_output), "writing the end of " + m_path);
        closeFile();
        closeOutput();
        setFinished(true);
    }

    int m_command = 0;
    std::vector<Stream> m_streams;
    std::string m_container;
    std::string m_path;
    AVFormatContext *m_output = nullptr;
    std::unique_ptr<Ac3PackFilter> m_ac3Filter;  // the file of an AC-3 program stream
    AVPacket *m_packet = nullptr;
};

}  // namespace

kvr_id createMuxer(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<MuxerNode>(plugin, graph); }

}  // namespace kvr::ffmpeg05
