// quorvane/nodes.cpp: picture and sound nodes over the node kit. A picture node renders
// one frame per work step when its queue has room; after the last frame it sends one end
// of stream and finishes. A failed frame fails the work step with the reason recorded.
#include "platform/moviedisc/core/nodes.h"

#include <atomic>
#include <string>

#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

using kvr::nodekit::NodeBase;
using kvr::nodekit::NodeError;
using kvr::nodekit::TableHandle;

std::atomic<unsigned> g_nodeTypes{0};

/// What a node type's plug-in keeps for the node made from it.
struct AnimationSpec {
    std::unique_ptr<VideoRenderer> renderer;
    int width, height, rateNum, rateDen;
    PictureFormat format;
};

struct AudioSpec {
    std::unique_ptr<AudioRenderer> renderer;
};

template <class Spec> Spec* specOf(kvr_node node, const char* type) {
    kvr_plugin plugin = kvr_findPluginWithName(kvr_objectGetContext(node), type);
    if (!plugin)
        throw NodeError(std::string("node type ") + type + " is gone");
    auto* spec = static_cast<Spec*>(kvr_pluginGetUserData(plugin));
    kvr_release(plugin);
    return spec;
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
        : NodeBase(node), m_spec(specOf<AnimationSpec>(node, type)),
          m_renderer(std::move(m_spec->renderer)) {
        if (!m_renderer)
            throw NodeError(std::string("node type ") + type + " makes one node only");
        m_out = addPort(KVR_PORT_OUT, "out", 2);
        TableHandle d(newTable());
        kvr_tableSetString(d.get(), "portclass", "data");
        kvr_tableSetString(d.get(), "mediatype", "video");
        kvr_tableSetString(d.get(), "format", "rgb.interleaved");
        kvr_tableSetInt(d.get(), "width", m_spec->width);
        kvr_tableSetInt(d.get(), "height", m_spec->height);
        kvr_tableSetFract(d.get(), "framerate", 0, m_spec->rateNum, m_spec->rateDen);
        kvr_tableSetFract(d.get(), "pixelaspectratio", 0, m_spec->format.aspectNum,
                          m_spec->format.aspectDen);
        describePort(m_out, d.get());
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
            const size_t stride = size_t(m_spec->width) * 4;
            TableHandle t(newTable());
            void* data = nullptr;
            kvr_tableAllocData(t.get(), "data", stride * m_spec->height, &data);
            if (!data)
                throw NodeError("out of memory for a frame");
            renderStep([&] { r.render(r.frameTime(m_frame), static_cast<uint8_t*>(data)); });
            kvr_tableSetString(t.get(), "portclass", "data");
            kvr_tableSetString(t.get(), "mediatype", "video");
            kvr_tableSetString(t.get(), "format", "rgb.interleaved");
            kvr_tableSetInt(t.get(), "width", m_spec->width);
            kvr_tableSetInt(t.get(), "height", m_spec->height);
            kvr_tableSetInt(t.get(), "firstlineoffset", 0);
            kvr_tableSetInt(t.get(), "linedelta", int64_t(stride));
            kvr_tableSetDouble(t.get(), "presentationtime", r.frameTime(m_frame));
            kvr_tableSetDouble(t.get(), "duration", double(m_spec->rateDen) / m_spec->rateNum);
            kvr_tableSetFract(t.get(), "pixelaspectratio", 0, m_spec->format.aspectNum,
                              m_spec->format.aspectDen);
            push(m_out, t.get());
            ++m_frame;
        }
    }

private:
    AnimationSpec* m_spec;
    std::unique_ptr<VideoRenderer> m_renderer;  // the node's own: freed with its graph
    int m_out = 0;
    int64_t m_frame = 0;
};

class AudioNode : public NodeBase {
public:
    AudioNode(kvr_node node, const char* type)
        : NodeBase(node), m_spec(specOf<AudioSpec>(node, type)),
          m_renderer(std::move(m_spec->renderer)) {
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
    AudioSpec* m_spec;
    std::unique_ptr<AudioRenderer> m_renderer;
    int m_out = 0;
    int64_t m_position = 0;
};

template <class Spec> void destroySpec(kvr_plugin plugin) {
    delete static_cast<Spec*>(kvr_pluginGetUserData(plugin));
}

/// Registers a node type holding spec, makes one node of it and gives its port id.
template <class Node, class Spec>
kvr_id makeNode(kvr_graph graph, std::unique_ptr<Spec> spec, const char* kind) {
    if (!graph)
        throw EngineError("no graph to create the node in");
    kvr_context context = kvr_objectGetContext(graph);
    std::string type = std::string("moviedisc.") + kind + "." + std::to_string(++g_nodeTypes);
    kvr_plugin plugin = kvr_newPlugin(context, type.c_str());
    if (!plugin)
        throw EngineError("cannot register node type " + type);
    kvr_pluginSetUserData(plugin, spec.release());
    kvr_pluginSetDestroyFunc(plugin, &destroySpec<Spec>);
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
    auto spec = std::make_unique<AnimationSpec>(
        AnimationSpec{std::move(renderer), width, height, rateNum, rateDen, format});
    return makeNode<AnimationNode>(graph, std::move(spec), "animation");
}

kvr_id createAudioNode(kvr_graph graph, std::unique_ptr<AudioRenderer> renderer) {
    return makeNode<AudioNode>(graph, std::make_unique<AudioSpec>(AudioSpec{std::move(renderer)}),
                               "audio");
}

}  // namespace quorvane
