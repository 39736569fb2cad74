// quorvane/engine_api.cpp: the MovieDisc_ entry points. Each is a shell around a C++ body;
// failures become the calling thread's last error and a null or zero result.
#include "quorvane.h"

#include <atomic>

#include "platform/moviedisc/core/audio_extractor.h"
#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/core/context.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/extractor.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/nodes.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

// The focus window and graphics adapter are only kept: the engine renders in software.
std::atomic<void*> g_focusWindow{nullptr};
std::atomic<int> g_graphicsAdapter{0};

// The node handed to callers. `base` must stay the first member: callers hold a pointer to it, and
// nodeOf() casts that pointer straight back to the whole object. The count starts at 1, which is
// the reference the caller receives.
struct Node {
    quorvane_node base;
    std::atomic<int> refs{1};
    kvr_id port = 0;
};
Node* nodeOf(quorvane_node* n) { return reinterpret_cast<Node*>(n); }
kvr_id nodePort(quorvane_node* n) { return nodeOf(n)->port; }
void nodeAddRef(quorvane_node* n) { ++nodeOf(n)->refs; }
// The decrement and its test are one atomic step, so of several threads releasing at once exactly
// one sees 0 and deletes. Only this handle goes; nothing is done here to the graph's node behind
// `port`.
void nodeRelease(quorvane_node* n) {
    if (--nodeOf(n)->refs == 0)
        delete nodeOf(n);
}
// Filled by position, so the order must match the struct's declaration; the message table below
// has a different order, with its own getter last.
const quorvane_node_vtbl kNodeVtbl = {nodePort, nodeAddRef, nodeRelease};

// A port of 0 is accepted and marks a node whose making failed.
quorvane_node* newNode(kvr_id port) {
    auto* n = new Node;
    n->base.vtbl = &kNodeVtbl;
    n->port = port;
    return &n->base;
}

// Same scheme as Node: `base` first for the cast in messageOf(), and one reference for the caller
// to release.
struct Message {
    quorvane_message base;
    std::atomic<int> refs{1};
    int kind = 0;
};
Message* messageOf(quorvane_message* m) { return reinterpret_cast<Message*>(m); }
void msgAddRef(quorvane_message* m) { ++messageOf(m)->refs; }
void msgRelease(quorvane_message* m) {
    if (--messageOf(m)->refs == 0)
        delete messageOf(m);
}
int msgKind(quorvane_message* m) { return messageOf(m)->kind; }
const quorvane_message_vtbl kMessageVtbl = {msgAddRef, msgRelease, msgKind};

// Lets optional C strings be passed as null; they arrive as empty text.
std::string text(const char* s) { return s ? s : ""; }

/// Log lines of a node go to its graph's context log.
std::function<void(const std::string&)> graphLog(kvr_graph graph) {
    // Looked up once, so the returned function holds the context and not the graph. It must not be
    // called once that context is gone.
    kvr_context context = kvr_objectGetContext(graph);
    return [context](const std::string& line) {
        kvr_logWrite(context, ("quorvane: " + line).c_str());
    };
}

/// `checked`: the description is to be produced, so its lengths must be fit for that.
std::unique_ptr<VideoRenderer> makeVideoRenderer(const quorvane_animation_node_params& p,
                                                 quorvane_context* context,
                                                 std::function<void(const std::string&)> log,
                                                 bool checked) {
    // Thrown, not returned: each caller decides whether this becomes a null result or a node with
    // port 0.
    if (!p.infile)
        throw EngineError("no movie description given");
    VideoSettings s;
    s.width = p.width;
    s.height = p.height;
    s.rateNum = p.frameRateNum;
    s.rateDen = p.frameRateDen;
    s.baseUri = text(p.baseUri);
    s.themeBaseUri = text(p.themeBaseUri);
    s.log = std::move(log);
    // The context is optional; without one the settings keep their default for `infiles`.
    if (context)
        s.infiles = contextOf(context)->videoInfiles();
    Description description = readDescription(p.infile);
    // The last argument is false here but true for the sound list, which may be empty.
    if (checked)
        checkProductionLengths(description.video, "video track list", false);
    return std::make_unique<VideoRenderer>(std::move(description), std::move(s));
}

}  // namespace

}  // namespace quorvane

using namespace quorvane;

extern "C" {

quorvane_context* MovieDisc_createContext(void*, int mode) {
    return guarded<quorvane_context*>(nullptr, [&] { return &newContext(mode)->base; });
}

quorvane_message* MovieDisc_createMessage(int kind) {
    return guarded<quorvane_message*>(nullptr, [&] {
        auto* m = new Message;
        m->base.vtbl = &kMessageVtbl;
        m->kind = kind;
        return &m->base;
    });
}

quorvane_error* MovieDisc_getLastError(void) { return lastError(); }

int MovieDisc_setFocusWindow(void* window) {
    g_focusWindow = window;
    return 1;
}

int MovieDisc_setGraphicsAdapter(int adapter) {
    g_graphicsAdapter = adapter;
    return 1;
}

int MovieDisc_getCurrentGraphicsAdapter(void) { return 0; }

// Fails in two ways. Without a graph or parameters the result is null. An EngineError while the
// renderer or the graph's node is made is caught inside instead, and the caller gets a node with
// port 0. Other exceptions pass the inner catch and are left to guarded().
quorvane_node* MovieDisc_getAnimationKVRNode(const quorvane_node_context* nc,
                                             const quorvane_animation_node_params* p) {
    return guarded<quorvane_node*>(nullptr, [&] {
        if (!nc || !p || !nc->graph)
            throw EngineError("picture node needs a graph and parameters");
        PictureFormat format;
        // Both parts must be positive to count: 16 and 15 are taken over, while 0 and 1 leave the
        // default format.
        if (p->pixelAspectNum > 0 && p->pixelAspectDen > 0)
            format = {p->pixelAspectNum, p->pixelAspectDen};
        kvr_id port = 0;
        try {
            auto renderer = makeVideoRenderer(*p, nc->context, graphLog(nc->graph), true);
            port = createAnimationNode(nc->graph, std::move(renderer), p->width, p->height,
                                       p->frameRateNum, p->frameRateDen, format);
        } catch (const EngineError& e) {
            // The node object still comes back: its port 0 tells the caller.
            setLastError(e.code(), e.what());
            kvr_logWrite(kvr_objectGetContext(nc->graph),
                         (std::string("quorvane: ") + e.what()).c_str());
        }
        // Reached after success and after a caught failure alike; `port` is still 0 in the second
        // case.
        return newNode(port);
    });
}

quorvane_node* MovieDisc_getAudioKVRNode(const quorvane_node_context* nc,
                                         const quorvane_audio_node_params* p) {
    return guarded<quorvane_node*>(nullptr, [&] {
        if (!nc || !p || !nc->graph)
            throw EngineError("sound node needs a graph and parameters");
        kvr_id port = 0;
        try {
            // Checked inside the inner try, so a missing description gives a node with port 0,
            // whereas missing parameters above give null.
            if (!p->infile)
                throw EngineError("no movie description given");
            Description description = readDescription(p->infile);
            // A movie without sound may have an empty sound list.
            checkProductionLengths(description.audio, "audio track list", true);
            auto renderer = std::make_unique<AudioRenderer>(std::move(description), p->sampleRate,
                                                            text(p->baseUri), graphLog(nc->graph));
            // The renderer is handed over to the graph's node. If an earlier step throws, its
            // unique_ptr frees it and `port` stays 0.
            port = createAudioNode(nc->graph, std::move(renderer));
        } catch (const EngineError& e) {
            setLastError(e.code(), e.what());
            kvr_logWrite(kvr_objectGetContext(nc->graph),
                         (std::string("quorvane: ") + e.what()).c_str());
        }
        return newNode(port);
    });
}

// Unlike the node functions this has no inner catch, so every failure, an unreadable description
// included, gives null. The unnamed arguments are ignored.
quorvane_extractor* MovieDisc_getAnimationExtractor(void*, quorvane_context* context,
                                                    const quorvane_animation_node_params* p,
                                                    int buffered, int,
                                                    quorvane_extractor_listener* listener) {
    return guarded<quorvane_extractor*>(nullptr, [&] {
        if (!p)
            throw EngineError("extractor needs parameters");
        // No log function and no check of the production lengths: those belong to the node path,
        // which has a graph to log to.
        auto renderer = makeVideoRenderer(*p, context, {}, false);
        // Only exactly 1 selects the buffered kind; 0, 2 or any other value gives the plain one.
        // Both factories need the same signature, because one call below serves either.
        auto make = buffered == 1 ? newBufferedExtractor : newExtractor;
        return make(std::move(renderer), p->width, p->height, p->frameRateNum, p->frameRateDen,
                    listener);
    });
}

quorvane_audio_extractor* MovieDisc_getAudioExtractor(void*, quorvane_context*,
                                                      const quorvane_audio_extractor_params* p, int,
                                                      int) {
    return guarded<quorvane_audio_extractor*>(nullptr, [&] {
        if (!p || !p->infile)
            throw EngineError("sound extractor needs parameters and a movie description");
        auto renderer = std::make_unique<AudioRenderer>(readDescription(p->infile), p->sampleRate,
                                                        text(p->baseUri));
        // Done before the extractor exists, so that a failure here makes the call itself return
        // null, with the renderer freed on the way out. The sound node above makes no such call.
        renderer->checkSoundFiles();
        return newAudioExtractor(std::move(renderer));
    });
}

// Passes the count on as given and answers 0, whereas the MovieDisc_ setters above answer 1.
int quorvane_setRenderThreads(int count) {
    setRenderThreads(count);
    return 0;
}

int quorvane_getRenderThreads(void) { return renderThreads(); }

}  // extern "C"
