// Sound: tones made by sox, mixed by a sound node into a sink-less pull through the graph;
// levels, fades, silence and the saturating mix are measured on the samples.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

/// A sink node type that keeps the samples it receives.
struct Collected {
    std::vector<int16_t> samples;
    kvr_list queue = nullptr;
    int ends = 0;
};

int collectConnect(kvr_port port, kvr_connector connector) {
    auto* c = static_cast<Collected*>(kvr_nodeGetUserData(kvr_portGetNode(port)));
    c->queue = kvr_portConnectorGetQueue(connector);
    return 1;
}

int collectWork(kvr_node node) {
    auto* c = static_cast<Collected*>(kvr_nodeGetUserData(node));
    while (c->queue && kvr_listGetEntryCount(c->queue) > 0) {
        kvr_value v = kvr_listRemoveFirst(c->queue);
        kvr_table t = kvr_asTable(v);
        void* data;
        size_t size;
        if (kvr_tableGetInt(t, "endofstream", 0)) {
            ++c->ends;
            kvr_nodeSetFinishedForNow(node, 1);
        } else if (kvr_tableGetData(t, "data", &data, &size)) {
            c->samples.insert(c->samples.end(), static_cast<int16_t*>(data),
                              static_cast<int16_t*>(data) + size / 2);
        }
        kvr_release(v);
    }
    return 1;
}

kvr_id createCollector(kvr_plugin plugin, kvr_graph graph) {
    kvr_node node = kvr_graphAddNewNode(graph, "collect");
    kvr_nodeSetUserData(node, kvr_pluginGetUserData(plugin));
    kvr_nodeSetWorkFunc(node, &collectWork);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_IN, "collect.in");
    kvr_portSetOnConnectFunc(port, &collectConnect);
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

/// Every sample a sound node sends, through a graph.
std::vector<int16_t> mix(const std::string& infile, int rate = 48000) {
    Collected collected;
    kvr_context context = nullptr;
    EXPECT_EQ(0, kvr_create(&context));
    kvr_plugin plugin = kvr_newPlugin(context, "collect");
    kvr_pluginSetUserData(plugin, &collected);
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
    kvr_id sink = kvr_graphFindNodePort(graph, kvr_graphDirectCreateNode(graph, "collect", nullptr),
                                        "collect.in");
    EXPECT_EQ(1, kvr_graphCreateConnection(graph, port, sink));
    EXPECT_TRUE(kvrtest::runGraph(graph)) << kvrtest::logText(context);
    EXPECT_EQ(1, collected.ends);
    kvr_release(collected.queue);
    kvr_release(graph);
    kvr_destroy(context);
    return collected.samples;
}

std::string audioInfile(double duration, const std::string& tracks) {
    return "<infile><audiotracklist duration=\"" + std::to_string(duration) + "\" id=\"a\">" +
           tracks + "</audiotracklist></infile>";
}

/// extra: further attributes of the audio element (volume factor 1 unless given).
std::string audioTrack(double start, double duration, const std::string& src,
                       const std::string& extra = "") {
    return "<track duration=\"" + std::to_string(duration) + "\" start=\"" + std::to_string(start) +
           "\" index=\"0\" enabled=\"1\"><audio duration=\"" + std::to_string(duration) +
           "\" starttime=\"0\" src=\"" + src + "\" " + extra + "/></track>";
}

double rms(const std::vector<int16_t>& s, size_t first, size_t end) {
    double sum = 0;
    for (size_t i = first; i < end; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(end - first));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = tempFolder();
        m_tone = m_dir + "/tone.wav";
        ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + m_tone + " synth 3 sine 440 vol 0.5"));
    }
    std::string m_dir, m_tone;
};

TEST_F(AudioTest, VolumeFactorHalfIsMinusSixDecibels) {
    auto full = mix(audioInfile(2, audioTrack(0, 2, m_tone)));
    auto half = mix(audioInfile(2, audioTrack(0, 2, m_tone, "volumefactor=\"0.5\"")));
    ASSERT_EQ(size_t(2 * 96000), full.size());
    ASSERT_EQ(full.size(), half.size());
    double db = 20 * std::log10(rms(half, 0, half.size()) / rms(full, 0, full.size()));
    EXPECT_NEAR(-6.02, db, 0.1);
}

TEST_F(AudioTest, FadesAreLinearRamps) {
    auto s = mix(audioInfile(2, audioTrack(0, 2, m_tone, "fade-in=\"1\" fade-out=\"0.5\"")));
    auto plain = mix(audioInfile(2, audioTrack(0, 2, m_tone)));
    ASSERT_EQ(plain.size(), s.size());
    // Level of 20 ms windows against the plain tone: fade-in 25/50/75 %, fade-out 50 % at 1.75 s.
    const double at[4] = {0.25, 0.5, 0.75, 1.75}, want[4] = {0.25, 0.5, 0.75, 0.5};
    for (int i = 0; i < 4; ++i) {
        size_t centre = size_t(at[i] * 48000) * 2, half = 480 * 2;
        double ratio =
            rms(s, centre - half, centre + half) / rms(plain, centre - half, centre + half);
        EXPECT_NEAR(want[i], ratio, 0.02) << "at " << at[i];
    }
}

TEST_F(AudioTest, SilenceIsZeros) {
    for (const std::string& tracks :
         {std::string(), audioTrack(0, 1, "silent"), audioTrack(0, 1, "SILENT")}) {
        auto s = mix(audioInfile(1, tracks));
        ASSERT_EQ(size_t(96000), s.size());
        for (int16_t v : s)
            ASSERT_EQ(0, v);
    }
}

TEST_F(AudioTest, MixSaturatesInsteadOfWrapping) {
    std::string loud = m_dir + "/loud.wav";
    ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + loud + " synth 1 square 100 vol 0.9"));
    auto s = mix(audioInfile(1, audioTrack(0, 1, loud) + audioTrack(0, 1, loud)));
    ASSERT_EQ(size_t(96000), s.size());
    int top = 0, bottom = 0;
    for (int16_t v : s) {
        top += v == 32767;
        bottom += v == -32768;
    }
    // Two 90 % squares: every sample clips, none wraps to the other sign.
    EXPECT_GT(top, 40000);
    EXPECT_GT(bottom, 40000);
}

}  // namespace
