// moviedisc/status_node_bench.cpp: the cost of a status node in a 1080p graph
// (source, [status node,] image converter to yuv420p, sink), both graphs in
// one run: time per frame, their ratio, and operator new calls per frame.
#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "moviedisc/kvrstatus/kvr_status_node_rgb.h"
#include "moviedisc/support/graph_nodes.h"

namespace {

using moviedisc::kvrstatus::CKVRStatusNodeRGB;

/// Takes the reports and drops them, as a quick dialog would.
class CQuietListener : public peru::CObject, public virtual moviedisc::kvrstatus::IProcessListener {
public:
    void onProgressTimestamp(kvr_node_s*, double time) override { benchmark::DoNotOptimize(time); }
    void onProgressPicture(moviedisc::kvrstatus::IImage* image) override {
        benchmark::DoNotOptimize(image);
    }
    bool isAborted() override { return false; }
};

struct SMeasure {
    double nanosecondsPerFrame;
    double allocationsPerFrame;
};

/// Runs `frames` 1080p frames through the graph; with or without status node.
SMeasure runGraph(int64_t frames, bool withStatus) {
    kvr_context context = nullptr;
    kvr_create(&context);
    kvr_loadPluginModule(context, "tlm_ffmpeg05.dll");
    nodetest::SScript script;
    script.add(nodetest::newPictureFrame(context, 1920, 1080, 0.0));
    script.rounds = frames;
    nodetest::SCapture capture;
    capture.keepTables = false;
    capture.keepBytes = false;
    capture.description = kvr_newTable(context);
    kvr_tableSetString(capture.description, "format", "yuv420p");
    nodetest::registerScriptedSource(context, "source", &script);
    nodetest::registerCapture(context, "sink", &capture);
    peru::P<CKVRStatusNodeRGB> status = peru::newObject<CKVRStatusNodeRGB>(context, "kvrstatus.0");
    status->describeFormats();
    status->setListener(peru::newObject<CQuietListener>().get());

    kvr_graph graph = kvr_newGraph(context, 0);
    kvr_id upstream = nodetest::createAndFindPort(graph, "source", "source.out");
    if (withStatus) {
        kvr_id node = 0;
        nodetest::connect(
            graph, upstream,
            nodetest::createAndFindPort(graph, "kvrstatus.0", "kvrstatus.0.in", &node));
        upstream = kvr_graphFindNodePort(graph, node, "kvrstatus.0.out");
    }
    kvr_id converter = 0;
    nodetest::connect(graph, upstream,
                      nodetest::createAndFindPort(graph, "ffmpeg05.imageconverter",
                                                  "ffmpeg05.imageconvert.in", &converter));
    nodetest::connect(graph, kvr_graphFindNodePort(graph, converter, "ffmpeg05.imageconvert.out"),
                      nodetest::createAndFindPort(graph, "sink", "sink.in"));
    // The first frames set up the converter; measure the steady state.
    while (capture.count < 2)
        kvr_graphWork(graph);
    const int64_t counted = capture.count;
    const int64_t allocations = nodebench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    while (!kvr_graphGetFinishedForNow(graph))
        if (!kvr_graphWork(graph))
            std::abort();
    const auto end = std::chrono::steady_clock::now();
    const double measured = double(capture.count - counted);
    SMeasure result{std::chrono::duration<double, std::nano>(end - start).count() / measured,
                    double(nodebench::allocationCount() - allocations) / measured};
    kvr_release(graph);
    status = nullptr;
    kvr_destroy(context);
    return result;
}

/// Operator new calls of one framework look-up of "presentationtime", which
/// the status node makes per frame (names above 15 characters do not fit
/// the framework's short strings).
double allocationsPerTimeLookup() {
    kvr_context context = nullptr;
    kvr_create(&context);
    kvr_table frame = nodetest::newPictureFrame(context, 2, 2, 0.5);
    const int64_t before = nodebench::allocationCount();
    for (int i = 0; i < 1000; ++i)
        benchmark::DoNotOptimize(kvr_tableGetDouble(frame, "presentationtime", 0.0));
    const double result = double(nodebench::allocationCount() - before) / 1000.0;
    kvr_release(frame);
    kvr_destroy(context);
    return result;
}

void BM_StatusNodeIn1080pGraph(benchmark::State& state) {
    const int64_t frames = state.range(0);
    // The best of runs in alternating order, so that load from elsewhere and
    // the order weigh least.
    SMeasure with{1e300, 0};
    SMeasure without{1e300, 0};
    for (auto _ : state) {
        for (int round = 0; round < 4; ++round) {
            const bool statusFirst = round % 2 == 0;
            SMeasure first = runGraph(frames, statusFirst);
            SMeasure second = runGraph(frames, !statusFirst);
            const SMeasure& withStatus = statusFirst ? first : second;
            const SMeasure& plain = statusFirst ? second : first;
            if (plain.nanosecondsPerFrame < without.nanosecondsPerFrame)
                without = plain;
            if (withStatus.nanosecondsPerFrame < with.nanosecondsPerFrame)
                with = withStatus;
        }
    }
    state.counters["ns_per_frame_without"] = without.nanosecondsPerFrame;
    state.counters["ns_per_frame_with"] = with.nanosecondsPerFrame;
    state.counters["time_ratio_with_to_without"] =
        with.nanosecondsPerFrame / without.nanosecondsPerFrame;
    state.counters["status_node_allocs_per_frame"] =
        with.allocationsPerFrame - without.allocationsPerFrame;
    state.counters["framework_allocs_per_time_lookup"] = allocationsPerTimeLookup();
}
BENCHMARK(BM_StatusNodeIn1080pGraph)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
