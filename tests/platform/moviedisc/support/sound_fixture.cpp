// Sound test helpers: a collecting sink node type and the graph that feeds it.
#include "platform/moviedisc/support/sound_fixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "quorvane.h"

#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"

namespace quorvanetest {

namespace {

/// What the sink node type keeps of the samples it receives.
struct Collected {
    // Sample values in order of arrival, left and right alternating.
    std::vector<int16_t> samples;
    // Set when the port is connected and released by nodeSamples after the run. While it is null,
    // collectWork has nothing to read.
    kvr_list queue = nullptr;
    // Counts end markers; nodeSamples expects exactly one per run.
    int ends = 0;
};

int collectConnect(kvr_port port, kvr_connector connector) {
    // The callbacks get no pointer of their own, so they reach the collector through the user data
    // that createCollector put on the node.
    auto* c = static_cast<Collected*>(kvr_nodeGetUserData(kvr_portGetNode(port)));
    c->queue = kvr_portConnectorGetQueue(connector);
    return 1;
}

int collectWork(kvr_node node) {
    auto* c = static_cast<Collected*>(kvr_nodeGetUserData(node));
    // One call empties the queue, so no entry waits for a further call.
    while (c->queue && kvr_listGetEntryCount(c->queue) > 0) {
        kvr_value v = kvr_listRemoveFirst(c->queue);
        kvr_table t = kvr_asTable(v);
        void* data;
        size_t size;
        // The end marker is tested first; an entry that is neither a marker nor data is dropped.
        if (kvr_tableGetInt(t, "endofstream", 0)) {
            ++c->ends;
            kvr_nodeSetFinishedForNow(node, 1);
        } else if (kvr_tableGetData(t, "data", &data, &size)) {
            // The size is in bytes and a sample takes two, so 4096 bytes add 2048 values, or 1024
            // stereo frames.
            c->samples.insert(c->samples.end(), static_cast<int16_t*>(data),
                              static_cast<int16_t*>(data) + size / 2);
        }
        // The entry is released only after its samples have been copied out of it.
        kvr_release(v);
    }
    return 1;
}

kvr_id createCollector(kvr_plugin plugin, kvr_graph graph) {
    kvr_node node = kvr_graphAddNewNode(graph, "collect");
    // Hands the plug-in's user data, the Collected on nodeSamples' stack, on to the node for both
    // callbacks.
    kvr_nodeSetUserData(node, kvr_pluginGetUserData(plugin));
    kvr_nodeSetWorkFunc(node, &collectWork);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_IN, "collect.in");
    kvr_portSetOnConnectFunc(port, &collectConnect);
    // The references to port and node are given back here; the caller works with the returned ID
    // alone.
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

}  // namespace

std::string audioInfile(double duration, const std::string& tracks) {
    return "<infile><audiotracklist duration=\"" + std::to_string(duration) + "\" id=\"a\">" +
           tracks + "</audiotracklist></infile>";
}

std::string audioTrack(double start, double duration, const std::string& src,
                       const std::string& extra) {
    // The sound plays from its own beginning for the whole length of the track. Both duration and
    // starttime are already written, so extra must not repeat them.
    return "<track duration=\"" + std::to_string(duration) + "\" start=\"" + std::to_string(start) +
           "\" index=\"0\" enabled=\"1\"><audio duration=\"" + std::to_string(duration) +
           "\" starttime=\"0\" src=\"" + src + "\" " + extra + "/></track>";
}

std::vector<int16_t> nodeSamples(const std::string& infile, int rate) {
    // Lives on the stack while the graph's callbacks write to it, so the graph must be gone before
    // this function returns.
    Collected collected;
    kvr_context context = nullptr;
    EXPECT_EQ(0, kvr_create(&context));
    kvr_plugin plugin = kvr_newPlugin(context, "collect");
    kvr_pluginSetUserData(plugin, &collected);
    // The creator has to be registered before the graph is asked for a "collect" node by that
    // name.
    kvr_pluginSetDirectCreateNodeFunc(plugin, &createCollector);
    kvr_release(plugin);
    kvr_graph graph = kvr_newGraph(context, 0);
    quorvane_node_context nc{nullptr, graph, nullptr};
    quorvane_audio_node_params p{rate, 192000, infile.c_str(), "file:///c:/"};
    quorvane_node* node = MovieDisc_getAudioKVRNode(&nc, &p);
    kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
    EXPECT_NE(0u, port) << lastErrorText();
    if (node)
        node->vtbl->release(node);
    // Creating the node gives a node ID, which is turned into a port ID through the port name set
    // in createCollector; the two names must match.
    kvr_id sink = kvr_graphFindNodePort(graph, kvr_graphDirectCreateNode(graph, "collect", nullptr),
                                        "collect.in");
    EXPECT_EQ(1, kvr_graphCreateConnection(graph, port, sink));
    EXPECT_TRUE(kvrtest::runGraph(graph)) << kvrtest::logText(context);
    EXPECT_EQ(1, collected.ends);
    // The queue is released first, then the graph, then the context that everything was made in.
    kvr_release(collected.queue);
    kvr_release(graph);
    kvr_destroy(context);
    return collected.samples;
}

double rms(const std::vector<int16_t>& samples, size_t first, size_t end) {
    double sum = 0;
    for (size_t i = first; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    // The range must not be empty, as its length is the divisor. Indices count single values, so
    // one second of stereo at 48000 Hz spans 96000 of them. The values 3 and 4 give sqrt(25 / 2),
    // about 3.54.
    return std::sqrt(sum / double(end - first));
}

}  // namespace quorvanetest
