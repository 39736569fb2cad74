// kvr/modules/m2tsmux/m2ts_mux_node.cpp: "m2tsmux": the Blu-ray muxer. Stream 0 is the
// video (PID 0x1011), further streams LPCM audio (PID 0x1100, ...); the presentation starts
// at 600 s. At the end it writes the metadata file named by the video description's
// "muxer.metadatauri".
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/mathematics.h>
}

#include "platform/kvr/modules/m2tsmux/m2ts_writer.h"
#include "platform/kvr/modules/m2tsmux/muxer_metadata.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/uri_path.h"

namespace kvr::m2tsmux {

// Feeds packets from up to four input ports to an M2tsWriter in decode-time order and collects the
// figures for the metadata file on the way. connected() stores the path and keeps each stream's
// description. The first work() call registers the streams with the writer, later calls continue
// the merge, and finish() closes the file and writes the metadata once all streams have ended.
// Times are converted to 90 kHz ticks with a fixed offset before they reach the writer.
kvr_id createM2tsMuxer(kvr_plugin plugin, kvr_graph graph);

namespace {

using namespace nodekit;

constexpr int kStreams = 4;
// 54,000,000 ticks. The offset also keeps slightly negative decode times usable: a dts of -2 in
// 1/25 s becomes 53,992,800, whereas writePes() takes a negative dts to mean that there is none.
constexpr int64_t kStart90k = 600 * 90000LL;

class M2tsMuxNode : public NodeBase {
public:
    M2tsMuxNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_command = addPort(KVR_PORT_IN, type + ".commandin");
        for (int i = 0; i < kStreams; ++i) {
            std::string base = type + ".muxer.stream." + std::to_string(i);
            Stream s;
            s.commandPort = addPort(KVR_PORT_IN, base + ".commandin");
            s.dataPort = addPort(KVR_PORT_IN, base + ".data", 4);
            m_streams.push_back(s);
        }
    }

private:
    struct Stream {
        int commandPort = 0;
        int dataPort = 0;
        bool video = false;
        bool described = false;
        bool ended = false;
        // Index returned by M2tsWriter::addStream(); -1 keeps the stream out of the merge in
        // work().
        int writerIndex = -1;
        // Kept beyond the command because open(), write() and finish() read the format, frame
        // rate, size and sound parameters from it.
        TableHandle description;
    };

    // Accepts the muxer command and the stream commands, each on its own port. The stream formats
    // are checked here, so open() can tell the cases apart with simple tests.
    void connected(int port) override {
        if (port == m_command) {
            TableHandle command = take(m_command);
            const char *format = command ? kvr_tableGetString(command.get(), "format", "") : "";
            const char *container = kvr_formatGetContainer(format);
            if (!container || std::string(container) != "m2tsmux")
                throw NodeError(std::string("not an M2TS format: ") + format);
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
            std::string mediatype = kvr_tableGetString(d, "mediatype", "");
            // The media type decides which stream is the video, not the port number; whatever is
            // not "video" is handled as sound.
            s.video = mediatype == "video";
            std::string format = kvr_tableGetString(d, "format", "");
            if (format != "mpeg2.video" && format != "h264.video" && format != "lpcm.audio")
                throw NodeError("the M2TS muxer carries MPEG-2 or H.264 video and LPCM sound, not " + format);
            s.description = TableHandle::share(d);
            describePort(s.dataPort, d);
            s.described = true;
        }
    }

    // Registers the streams that are described and connected at the first work() call. All of them
    // must be added before the first packet is written, because the writer's program table lists
    // the streams it knows at that moment. A stream described later keeps writerIndex -1 and is
    // not read.
    void open() {
        m_writer = std::make_unique<M2tsWriter>(m_path);
        uint16_t audioPid = 0x1100;
        bool haveVideo = false;
        for (Stream &s : m_streams) {
            if (!s.described || !isConnected(s.dataPort))
                continue;
            std::string format = kvr_tableGetString(s.description.get(), "format", "");
            if (s.video) {
                if (haveVideo)
                    throw NodeError("the M2TS muxer carries one video stream");
                haveVideo = true;
                // The arguments are the PID, the stream type for the program table and the PES
                // stream id; only the stream type depends on the video codec.
                s.writerIndex = m_writer->addStream(0x1011, format == "h264.video" ? 0x1B : 0x02, 0xE0);
                m_video = &s;
            } else {
                // Each further sound stream gets the next PID: 0x1100, then 0x1101. Only the first
                // one is remembered in m_audio, and its sample rate and channels go into the
                // metadata.
                s.writerIndex = m_writer->addStream(audioPid++, 0x80, 0xBD);
                if (!m_audio)
                    m_audio = &s;
            }
        }
        if (!haveVideo && !m_audio)
            throw NodeError("muxer without connected streams");
    }

    // Converts a packet time to 90 kHz ticks. The integer value with its time base is preferred
    // since it is exact: a pts of 3 in 1/25 s gives 54,000,000 + 10,800 = 54,010,800. Without a
    // usable time base the time in seconds is rounded instead, so 0.5 s gives 54,045,000.
    static int64_t ticks(kvr_table packet, const char *key, const char *seconds) {
        int64_t num = 0, den = 0;
        if (kvr_tableHas(packet, key) && kvr_tableGetFract(packet, "timebase", &num, &den) && num > 0 && den > 0)
            return kStart90k + av_rescale(kvr_tableGetInt(packet, key, 0), num * 90000, den);
        return kStart90k + std::llround(kvr_tableGetDouble(packet, seconds, 0.0) * 90000);
    }

    void write(Stream &s, kvr_table packet) {
        void *data = nullptr;
        size_t size = 0;
        if (!kvr_tableGetData(packet, "data", &data, &size))
            throw NodeError("packet without data");
        int64_t pts = ticks(packet, "pts", "presentationtime");
        // The check is for "dts" alone: a packet with only a "decodetime" passes -1, and the
        // writer then uses its pts for decoding as well.
        int64_t dts = kvr_tableHas(packet, "dts") ? ticks(packet, "dts", "decodetime") : -1;
        bool key = kvr_tableGetInt(packet, "keyframe", 0) != 0;
        M2tsWriter::Written w;
        try {
            w = m_writer->writePes(s.writerIndex, static_cast<const uint8_t *>(data), size, pts, dts, key);
        } catch (const std::exception &e) {
            throw NodeError(e.what());
        }
        if (&s == m_video) {
            // m_videoPackets is still the zero-based number of this picture because it is
            // incremented afterwards. firstPacket and packetCount tell where the picture lies in
            // the file.
            if (key)
                m_metadata.keyframes.push_back(Keyframe{pts, m_videoPackets, w.firstPacket, w.packetCount});
            ++m_videoPackets;
            // Encoders leave the duration of a picture out; the frame rate gives it.
            int64_t duration = std::llround(kvr_tableGetDouble(packet, "duration", 0.0) * 90000);
            int64_t num = 0, den = 0;
            // At 30000/1001 frames per second this gives 90000 * 1001 / 30000 = 3003 ticks. The
            // division drops any fraction.
            if (duration <= 0 && kvr_tableGetFract(s.description.get(), "framerate", &num, &den) && num > 0 && den > 0)
                duration = 90000 * den / num;
            // Pictures arrive in decode order, so a later packet can be shown earlier; the maximum
            // keeps the end of the picture shown last.
            m_metadata.lastPts = std::max<int64_t>(m_metadata.lastPts, pts + duration);
        }
    }

    // Closes the stream and then writes the metadata, which needs a video stream whose description
    // names a target. Sound-only output ends without a metadata file.
    void finish() {
        try {
            // Must come before the counts are read, as closing can append padding packets that
            // belong to the file size.
            m_writer->close();
        } catch (const std::exception &e) {
            throw NodeError(e.what());
        }
        const char *uri = m_video ? kvr_tableGetString(m_video->description.get(), "muxer.metadatauri", nullptr) : nullptr;
        if (uri) {
            kvr_table v = m_video->description.get();
            m_metadata.tsRecordingRate = M2tsWriter::kRecordingRate;
            m_metadata.streamPackets = m_writer->packetCount();
            m_metadata.sourcePackets = m_writer->packetCount();
            m_metadata.width = kvr_tableGetInt(v, "width", 0);
            m_metadata.height = kvr_tableGetInt(v, "height", 0);
            kvr_tableGetFract(v, "framerate", &m_metadata.frameRateNum, &m_metadata.frameRateDen);
            if (m_audio) {
                m_metadata.sampleRate = kvr_tableGetInt(m_audio->description.get(), "samplerate", 0);
                m_metadata.channels = kvr_tableGetInt(m_audio->description.get(), "channels", 0);
            }
            try {
                // The metadata URI is plain text, not escaped.
                writeMuxerMetadata(uriToPath(uri, false), m_metadata);
            } catch (const std::runtime_error &e) {
                throw NodeError(e.what());
            }
        }
        setFinished(true);
    }

    void work() override {
        if (m_path.empty())
            throw NodeError("muxer has no command");
        // m_writer is kept after opening, so the streams are registered once, however often work()
        // is called.
        if (!m_writer) {
            try {
                open();
            } catch (const std::runtime_error &e) {
                throw NodeError(e.what());
            }
        }
        for (;;) {
            Stream *next = nullptr;
            double nextTime = 0;
            for (Stream &s : m_streams) {
                if (s.writerIndex < 0 || s.ended)
                    continue;
                kvr_table t = peek(s.dataPort);
                // The missing packet could be earlier than those already queued. Nothing has been
                // taken in this pass, so the next call repeats the comparison from the start.
                if (!t)
                    return;  // wait: packets go out in decode-time order
                // End markers get a time below any real one and are therefore removed first, so a
                // finished stream cannot block the rest.
                double time = isEndOfStream(t) ? -1e300
                                               : kvr_tableGetDouble(t, "decodetime", kvr_tableGetDouble(t, "presentationtime", 0));
                if (!next || time < nextTime) {
                    next = &s;
                    nextTime = time;
                }
            }
            // Reached when every registered stream has delivered its end marker.
            if (!next)
                break;
            TableHandle t = take(next->dataPort);
            if (isEndOfStream(t.get()))
                next->ended = true;
            else
                write(*next, t.get());
        }
        finish();
    }

    int m_command = 0;
    std::vector<Stream> m_streams;
    std::string m_path;
    std::unique_ptr<M2tsWriter> m_writer;
    // Points into m_streams, whose size is fixed in the constructor; null when there is no video.
    Stream *m_video = nullptr;
    Stream *m_audio = nullptr;
    int64_t m_videoPackets = 0;
    MuxerMetadata m_metadata;
};

}  // namespace

kvr_id createM2tsMuxer(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<M2tsMuxNode>(plugin, graph); }

}  // namespace kvr::m2tsmux
