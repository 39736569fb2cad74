// quorvane/nodes.cpp: picture and sound nodes over the node kit. A picture node draws its
// next frame ahead on a thread of its own, from its first work step on, so that drawing
// overlaps the encoding downstream; its graphic documents are drawn by the graph's thread
// while a work step waits for the frame. Each work step sends the frames drawn while its
// queue has room, and after the last one one end of stream. A failed frame fails the work
// step with the reason recorded. Where the encoder downstream takes yuv420p of the node's
// size and more such frames than B,G,R,X ones fit ahead, the drawing thread converts each
// frame itself and the frames travel as yuv420p.
#include "platform/moviedisc/core/nodes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/kvr/nodekit/bgrx_to_yuv420.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/frames_ahead.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/time_counters.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

using kvr::nodekit::NodeBase;
using kvr::nodekit::NodeError;
using kvr::nodekit::TableHandle;
using kvr::nodekit::VideoLayout;
using kvr::nodekit::VideoPlanes;

/// Whether the encoder the node's frames reach takes yuv420p of this size: its input
/// describes the picture it takes, the only description downstream with a "width".
bool encoderTakesYuv420(kvr_table wanted, int width, int height) {
    return wanted && std::string(kvr_tableGetString(wanted, "format", "")) == "yuv420p" &&
           kvr_tableGetInt(wanted, "width", 0) == width &&
           kvr_tableGetInt(wanted, "height", 0) == height;
}

std::atomic<unsigned> g_nodeTypes{0};

/// Frames of a picture node alive at most, drawn ahead or in the graph, unless the graph
/// waits for one, and frames waiting in the node's output queue. With three the encoder
/// waited for frames through the dear stretches (a 3-D transition, a clip's start, a big
/// PNG pushed in: 20-29 ms a frame to draw against 13 to encode at 1080p); five carry it
/// over the dearest frames for 2 frames' memory more (20 MB at 1080p, mapped in huge
/// pages). More would take a production's peak over 15 % above what it was with three and
/// an encoder of fewer threads: x264's own thread choice already takes about 12 %.
constexpr int kFramesAlive = 5;
/// The most frames alive that travel as yuv420p.
constexpr int kYuvFramesMost = 16;

/// Frames alive that travel as yuv420p, or 0 where they should travel as B,G,R,X. They
/// are taken where more of them fit in the pages kFramesAlive B,G,R,X frames took (each
/// block takes whole huge pages, beside the B,G,R,X frame the drawing converts from), not
/// at the DVD's size, where either kind takes one page: there the drawing, not the
/// encoder, sets the pace, and converting on the encoder's thread overlaps it. Where they
/// are taken, twice as many as fit, at most 16: at 1080p ten still let the encoder wait
/// 5-7 % of a production through the dear stretches, sixteen 2-3 %, for 32 MiB more.
int yuvFramesAlive(size_t bgrxBytes, size_t yuvBytes) {
    const size_t fitting = (kFramesAlive - 1) * pagesTaken(bgrxBytes) / pagesTaken(yuvBytes);
    if (fitting <= size_t(kFramesAlive))
        return 0;
    return int(std::min<size_t>(2 * fitting, kYuvFramesMost));
}
constexpr int kFramesQueued = 1;

/// What a node type's plug-in keeps for the node made from it.
struct AnimationSetup {
    std::unique_ptr<VideoRenderer> renderer;
    int width, height, rateNum, rateDen;
    PictureFormat format;
};

struct AudioSetup {
    std::unique_ptr<AudioRenderer> renderer;
};

template <class Setup> Setup* setupOf(kvr_node node, const char* type) {
    kvr_plugin plugin = kvr_findPluginWithName(kvr_objectGetContext(node), type);
    if (!plugin)
        throw NodeError(std::string("node type ") + type + " is gone");
    auto* setup = static_cast<Setup*>(kvr_pluginGetUserData(plugin));
    kvr_release(plugin);
    return setup;
}

/// A drawn frame's block under the table's "data", given back to the drawing when the
/// framework drops the frame.
void adoptFrame(kvr_table table, const FramesAhead::Frame& frame, size_t bytes) {
    // On a failure the block may already belong to a value that freed it: it is not
    // given back here.
    if (!kvr_tableSetDataAdopt(table, "data", frame.block, bytes, frame.giveBack, frame.user))
        throw NodeError("out of memory for a frame");
}

/// Runs a render step; engine failures become the thread's last error and a node error.
template <class F> void renderStep(F step) {
    try {
        step();
    } catch (const EngineError& e) {
        setLastError(e.code(), e.what());
        throw NodeError(e.what());
    }
}

class AnimationNode : public NodeBase {
public:
    AnimationNode(kvr_node node, const char* type)
        : NodeBase(node), m_setup(setupOf<AnimationSetup>(node, type)),
          m_renderer(std::move(m_setup->renderer)) {
        if (!m_renderer)
            throw NodeError(std::string("node type ") + type + " makes one node only");
        m_renderer->decodeFirstPictureAhead();
        m_out = addPort(KVR_PORT_OUT, "out", kFramesQueued);
        TableHandle d(newTable());
        kvr_tableSetString(d.get(), "portclass", "data");
        kvr_tableSetString(d.get(), "mediatype", "video");
        kvr_tableSetString(d.get(), "format", "rgb.interleaved");
        kvr_tableSetInt(d.get(), "width", m_setup->width);
        kvr_tableSetInt(d.get(), "height", m_setup->height);
        kvr_tableSetFract(d.get(), "framerate", 0, m_setup->rateNum, m_setup->rateDen);
        kvr_tableSetFract(d.get(), "pixelaspectratio", 0, m_setup->format.aspectNum,
                          m_setup->format.aspectDen);
        describePort(m_out, d.get());
    }
    ~AnimationNode() override {
        std::string sent;
        for (int count : m_sentPerSecond)
            sent += (sent.empty() ? "" : ",") + std::to_string(count);
        const double start = std::chrono::duration<double>(m_started.time_since_epoch()).count();
        reportCountedSince(m_counted, "frames=" + std::to_string(m_frame) +
                                          " size=" + std::to_string(m_setup->width) + "x" +
                                          std::to_string(m_setup->height) +
                                          " started=" + std::to_string(start) +
                                          " sent=" + (sent.empty() ? "0" : sent));
    }

protected:
    void work() override {
        while (!finished() && canPush(m_out)) {
            VideoRenderer& r = *m_renderer;
            if (m_frame >= r.frameCount()) {
                pushEndOfStream(m_out);
                setFinished(true);
                return;
            }
            if (!m_ahead)
                startDrawing();
            TableHandle t(newTable());
            FramesAhead::Frame frame;
            renderStep([&] { frame = m_ahead->next(); });
            adoptFrame(t.get(), frame, m_layout.bytes);
            kvr_tableSetString(t.get(), "portclass", "data");
            kvr_tableSetString(t.get(), "mediatype", "video");
            if (m_layout.format == AV_PIX_FMT_YUV420P) {
                kvr::nodekit::describeVideoLayout(t.get(), m_layout);
            } else {
                kvr_tableSetString(t.get(), "format", "rgb.interleaved");
                kvr_tableSetInt(t.get(), "width", m_setup->width);
                kvr_tableSetInt(t.get(), "height", m_setup->height);
                kvr_tableSetInt(t.get(), "firstlineoffset", 0);
                kvr_tableSetInt(t.get(), "linedelta", m_layout.linesize[0]);
            }
            kvr_tableSetDouble(t.get(), "presentationtime", r.frameTime(m_frame));
            kvr_tableSetDouble(t.get(), "duration", double(m_setup->rateDen) / m_setup->rateNum);
            kvr_tableSetFract(t.get(), "pixelaspectratio", 0, m_setup->format.aspectNum,
                              m_setup->format.aspectDen);
            push(m_out, t.get());
            ++m_frame;
            countSent();
        }
    }

private:
    /// Starts the drawing thread once the graph is connected, so that the encoder's input
    /// tells what it takes.
    void startDrawing() {
        VideoRenderer& r = *m_renderer;
        const int width = m_setup->width, height = m_setup->height;
        m_layout.format = AV_PIX_FMT_BGR0;
        m_layout.width = width;
        m_layout.height = height;
        m_layout.linesize[0] = width * 4;
        m_layout.bytes = size_t(width) * 4 * height;
        const VideoLayout yuv = kvr::nodekit::videoLayoutOf(AV_PIX_FMT_YUV420P, width, height);
        const int yuvAlive = yuvFramesAlive(m_layout.bytes, yuv.bytes);
        if (yuvAlive == 0 || !encoderTakesYuv420(requirement(m_out, "width"), width, height)) {
            m_ahead = std::make_unique<FramesAhead>(
                r.frameCount(), m_layout.bytes, kFramesAlive,
                [&r](int64_t frame, uint8_t* bgrx) { r.render(r.frameTime(frame), bgrx); });
            return;
        }
        const VideoLayout bgrx = m_layout;
        m_layout = yuv;
        m_drawn.resize(bgrx.bytes);
        // What the converter downstream did on the encoder's thread, the same bytes; a
        // picture, mask or push with nothing over it is converted band by band as it is
        // painted, from the cache rather than from memory, which the encoder's threads need
        // meanwhile.
        m_ahead = std::make_unique<FramesAhead>(
            r.frameCount(), m_layout.bytes, yuvAlive,
            [this, &r, bgrx](int64_t frame, uint8_t* block) {
                const VideoPlanes from = kvr::nodekit::planesOf(bgrx, m_drawn.data());
                const VideoPlanes to = kvr::nodekit::planesOf(m_layout, block);
                const LinesPainted convert = [&](int first, int end, const uint8_t* lines) {
                    kvr::nodekit::convertBgrxLinesToYuv420(lines, from.linesize[0], to, first, end);
                };
                if (r.renderOver(r.frameTime(frame), m_drawn.data(), &convert))
                    return;
                const int height = from.height;
                forEachSlice((height + 1) / 2, [&](int first, int end) {
                    kvr::nodekit::convertBgrxToYuv420(from, to, first * 2,
                                                      std::min(end * 2, height));
                });
            });
    }

    /// Frames sent in each second since the node was made, kept while times are reported.
    void countSent() {
        if (!m_timeline)
            return;
        const auto second = size_t(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count());
        if (second >= m_sentPerSecond.size())
            m_sentPerSecond.resize(second + 1, 0);
        ++m_sentPerSecond[second];
    }

    AnimationSetup* m_setup;
    std::unique_ptr<VideoRenderer> m_renderer;  // the node's own: freed with its graph
    VideoLayout m_layout;                       // of the frames sent, set when the drawing starts
    // The frame drawn before its conversion to yuv420p, the drawing thread's own, each
    // drawn over the one before.
    std::vector<uint8_t, PageAllocator<uint8_t>> m_drawn;
    std::unique_ptr<FramesAhead> m_ahead;  // uses m_renderer and m_drawn: goes first
    int m_out = 0;
    int64_t m_frame = 0;
    CountedSeconds m_counted = (forgetLongestSteps(), countedSeconds());  // when the node began
    const bool m_timeline = timeReportWanted();
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::vector<int> m_sentPerSecond;
};

class AudioNode : public NodeBase {
public:
    AudioNode(kvr_node node, const char* type)
        : NodeBase(node), m_setup(setupOf<AudioSetup>(node, type)),
          m_renderer(std::move(m_setup->renderer)) {
        if (!m_renderer)
            throw NodeError(std::string("node type ") + type + " makes one node only");
        m_out = addPort(KVR_PORT_OUT, "out", 4);
        TableHandle d(newTable());
        kvr_tableSetString(d.get(), "portclass", "data");
        kvr_tableSetString(d.get(), "mediatype", "audio");
        kvr_tableSetString(d.get(), "format", "pcm.interleaved");
        kvr_tableSetInt(d.get(), "samplerate", m_renderer->sampleRate());
        kvr_tableSetInt(d.get(), "channels", 2);
        kvr_tableSetInt(d.get(), "pcm.bitspervalue", 16);
        kvr_tableSetInt(d.get(), "pcm.signed", 1);
        describePort(m_out, d.get());
    }

protected:
    void work() override {
        AudioRenderer& r = *m_renderer;
        while (!finished() && canPush(m_out)) {
            int64_t left = r.totalFrames() - m_position;
            if (left <= 0) {
                pushEndOfStream(m_out);
                setFinished(true);
                return;
            }
            int count = int(std::min<int64_t>(left, r.blockFrames()));
            int16_t* samples = nullptr;
            TableHandle t = kvr::nodekit::newAudioTable(
                context(), r.sampleRate(), 2, count, double(m_position) / r.sampleRate(), &samples);
            renderStep([&] { r.render(m_position, count, samples); });
            push(m_out, t.get());
            m_position += count;
        }
    }

private:
    AudioSetup* m_setup;
    std::unique_ptr<AudioRenderer> m_renderer;
    int m_out = 0;
    int64_t m_position = 0;
};

template <class Setup> void destroySetup(kvr_plugin plugin) {
    delete static_cast<Setup*>(kvr_pluginGetUserData(plugin));
}

/// Registers a node type holding setup, makes one node of it and gives its port id.
template <class Node, class Setup>
kvr_id makeNode(kvr_graph graph, std::unique_ptr<Setup> setup, const char* kind) {
    if (!graph)
        throw EngineError("no graph to create the node in");
    kvr_context context = kvr_objectGetContext(graph);
    std::string type = std::string("moviedisc.") + kind + "." + std::to_string(++g_nodeTypes);
    kvr_plugin plugin = kvr_newPlugin(context, type.c_str());
    if (!plugin)
        throw EngineError("cannot register node type " + type);
    kvr_pluginSetUserData(plugin, setup.release());
    kvr_pluginSetDestroyFunc(plugin, &destroySetup<Setup>);
    kvr_pluginSetDirectCreateNodeFunc(plugin, &NodeBase::create<Node>);
    kvr_release(plugin);
    kvr_id node = kvr_graphDirectCreateNode(graph, type.c_str(), nullptr);
    kvr_id port = node ? kvr_graphFindNodePort(graph, node, "out") : 0;
    if (!port)
        throw EngineError("cannot create the " + std::string(kind) + " node");
    return port;
}

}  // namespace

kvr_id createAnimationNode(kvr_graph graph, std::unique_ptr<VideoRenderer> renderer, int width,
                           int height, int rateNum, int rateDen, PictureFormat format) {
    auto setup = std::make_unique<AnimationSetup>(
        AnimationSetup{std::move(renderer), width, height, rateNum, rateDen, format});
    return makeNode<AnimationNode>(graph, std::move(setup), "animation");
}

kvr_id createAudioNode(kvr_graph graph, std::unique_ptr<AudioRenderer> renderer) {
    return makeNode<AudioNode>(graph, std::make_unique<AudioSetup>(AudioSetup{std::move(renderer)}),
                               "audio");
}

}  // namespace quorvane
