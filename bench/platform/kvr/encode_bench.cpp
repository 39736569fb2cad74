// Benchmarks of the media graph framework stand-in:
//  - encoding 1080p pictures through a production graph against the ffmpeg command line
//    with the same encoder settings and thread count, reporting the time ratio;
//  - peak memory of a long 1080p production (bounded queues keep it flat).
// Both read the same raw 1080p pictures (made once by ffmpeg), looped as often as needed.
// KVR_BENCH_FRAMES (default 250) and KVR_BENCH_SECONDS (default 600) set the lengths.
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "tlm_kvr.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 3 / 2;
constexpr int kRawFrames = 50;

int envInt(const char *name, int fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string folder() {
    static std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "kvr_bench").string();
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

int shell(const std::string &command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string rawFile() {
    std::string path = folder() + "/pictures.yuv";
    if (!std::filesystem::exists(path) || std::filesystem::file_size(path) != kFrameBytes * kRawFrames)
        shell("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1920x1080:rate=25 -frames:v " +
              std::to_string(kRawFrames) + " -pix_fmt yuv420p -f rawvideo '" + path + "'");
    return path;
}

/// Source node reading raw yuv420p pictures from a file, looped up to a frame count.
struct RawSource {
    std::FILE *file = nullptr;
    kvr_list queue = nullptr;
    int frames = 0;
    int index = 0;
};
int g_frames = 0;

int rawConnect(kvr_port port, kvr_connector connector) {
    auto *s = static_cast<RawSource *>(kvr_nodeGetUserData(kvr_portGetNode(port)));
    s->queue = kvr_portConnectorGetQueue(connector);
    return 1;
}

int rawWork(kvr_node node) {
    auto *s = static_cast<RawSource *>(kvr_nodeGetUserData(node));
    while (kvr_listGetEntryCount(s->queue) < kvr_listGetMaxEntryCount(s->queue)) {
        kvr_table t = kvr_newTable(kvr_objectGetContext(node));
        if (s->index >= s->frames) {
            kvr_tableSetInt(t, "endofstream", 1);
            kvr_listAdd(s->queue, kvr_asValue(t), t);
            kvr_release(t);
            kvr_nodeSetFinishedForNow(node, 1);
            return 1;
        }
        if (s->index % kRawFrames == 0)
            std::fseek(s->file, 0, SEEK_SET);
        void *data = nullptr;
        kvr_tableAllocData(t, "data", kFrameBytes, &data);
        if (std::fread(data, 1, kFrameBytes, s->file) != kFrameBytes) {
            kvr_release(t);
            kvr_nodeSetError(node, "short read");
            return 0;
        }
        kvr_tableSetString(t, "format", "yuv420p");
        kvr_tableSetInt(t, "width", kWidth);
        kvr_tableSetInt(t, "height", kHeight);
        kvr_tableSetInt(t, "linedelta", kWidth);
        kvr_tableSetInt(t, "plane1.offset", int64_t(kWidth) * kHeight);
        kvr_tableSetInt(t, "plane1.linedelta", kWidth / 2);
        kvr_tableSetInt(t, "plane2.offset", int64_t(kWidth) * kHeight * 5 / 4);
        kvr_tableSetInt(t, "plane2.linedelta", kWidth / 2);
        kvr_tableSetDouble(t, "presentationtime", s->index / 25.0);
        kvr_tableSetDouble(t, "duration", 1 / 25.0);
        kvr_listAdd(s->queue, kvr_asValue(t), t);
        kvr_release(t);
        ++s->index;
    }
    return 1;
}

void rawDestroy(kvr_node node) {
    auto *s = static_cast<RawSource *>(kvr_nodeGetUserData(node));
    if (s->file)
        std::fclose(s->file);
    kvr_release(s->queue);
    delete s;
}

kvr_id rawCreate(kvr_plugin, kvr_graph graph) {
    kvr_node node = kvr_graphAddNewNode(graph, "rawsource");
    auto *s = new RawSource;
    s->file = std::fopen(rawFile().c_str(), "rb");
    s->frames = g_frames;
    kvr_nodeSetUserData(node, s);
    kvr_nodeSetWorkFunc(node, &rawWork);
    kvr_nodeSetDestroyFunc(node, &rawDestroy);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_OUT, "rawsource.out");
    kvr_portSetOnConnectFunc(port, &rawConnect);
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

kvr_id portOf(kvr_graph g, const char *type, const char *port, kvr_id *node = nullptr) {
    kvr_id n = kvr_graphDirectCreateNode(g, type, nullptr);
    if (node)
        *node = n;
    return kvr_graphFindNodePort(g, n, port);
}

/// Production graph: raw source, converter, resizer, frame-rate converter, MPEG-2 encoder, muxer.
bool encodeWithGraph(int frames, int threads, const std::string &output, long *peakSampleKb = nullptr,
                     long *earlyKb = nullptr) {
    g_frames = frames;
    kvr_context c;
    if (kvr_create(&c) != 0 || kvr_loadPluginModule(c, "tlm_ffmpeg05.dll") != 0)
        return false;
    kvr_plugin p = kvr_newPlugin(c, "rawsource");
    kvr_pluginSetDirectCreateNodeFunc(p, &rawCreate);
    kvr_release(p);
    kvr_graph g = kvr_newGraph(c, 0);
    kvr_id muxer = 0;
    portOf(g, "ffmpeg05.muxxer", "ffmpeg05.muxxer.commandin", &muxer);
    kvr_table command = kvr_newTable(c);
    kvr_tableSetString(command, "format", "mux.mpeg2");
    kvr_tableSetInt(command, "mux.streamcount", 1);
    kvr_tableSetString(command, "uri", output.c_str());
    kvr_id cmd = kvr_graphAddNewStaticCommandNode(g, "read", command, "command::muxxer.properties", nullptr);
    kvr_release(command);
    bool ok = kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.commandin"),
                                        kvr_graphFindNodePort(g, cmd, "command::muxxer.properties"));
    kvr_table video = kvr_newTable(c);
    kvr_tableSetString(video, "mediatype", "video");
    kvr_tableSetString(video, "format", "mpeg2.video");
    kvr_tableSetInt(video, "bitrate", 8000000);
    kvr_tableSetInt(video, "bitrate.max", 9800000);
    kvr_tableSetInt(video, "vbvbuffersize", 1835008);
    kvr_tableSetInt(video, "width", kWidth);
    kvr_tableSetInt(video, "height", kHeight);
    kvr_tableSetFract(video, "framerate", 0, 25, 1);
    kvr_tableSetInt(video, "gopsize", 12);
    kvr_tableSetInt(video, "usebframes", 1);
    kvr_tableSetInt(video, "bframe.countpernonbframe", 2);
    kvr_tableSetInt(video, "threads", threads);
    kvr_table write = kvr_newTable(c);
    kvr_tableSet(write, "contentdescription", kvr_asValue(video));
    kvr_tableSetString(write, "mediatype", "video");
    kvr_id wcmd = kvr_graphAddNewStaticCommandNode(g, "write", write, "command:write", nullptr);
    kvr_release(write);
    kvr_release(video);
    ok = ok && kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, wcmd, "command:write"),
                                         kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.video.0.commandin"));
    kvr_id enc = 0, frc = 0, resize = 0, conv = 0;
    portOf(g, "ffmpeg05.encoder", "ffmpeg05.encoder.in", &enc);
    portOf(g, "framerateconvert", "framerateconvert.in", &frc);
    portOf(g, "ffmpeg05.imageresizer", "ffmpeg05.imageresize.in", &resize);
    portOf(g, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in", &conv);
    kvr_id src = portOf(g, "rawsource", "rawsource.out");
    auto port = [&](kvr_id n, const char *name) { return kvr_graphFindNodePort(g, n, name); };
    ok = ok && kvr_graphCreateConnection(g, port(enc, "ffmpeg05.encoder.out"), port(muxer, "ffmpeg05.muxxer.video.0.in"));
    ok = ok && kvr_graphCreateConnection(g, port(frc, "framerateconvert.out"), port(enc, "ffmpeg05.encoder.in"));
    ok = ok && kvr_graphCreateConnection(g, port(resize, "ffmpeg05.imageresize.out"), port(frc, "framerateconvert.in"));
    ok = ok && kvr_graphCreateConnection(g, port(conv, "ffmpeg05.imageconvert.out"), port(resize, "ffmpeg05.imageresize.in"));
    ok = ok && kvr_graphCreateConnection(g, src, port(conv, "ffmpeg05.imageconvert.in"));
    long step = 0;
    while (ok && !kvr_graphGetFinishedForNow(g)) {
        ok = kvr_graphWork(g) != 0;
        if (peakSampleKb && ++step % 50 == 0) {
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            if (earlyKb && *earlyKb == 0 && step > frames / 10)
                *earlyKb = u.ru_maxrss;
            *peakSampleKb = u.ru_maxrss;
        }
    }
    if (!ok) {
        kvr_log log = kvr_getLog(c);
        kvr_string text = kvr_logGetText(log);
        std::fprintf(stderr, "%s\n", kvr_stringGetValue(text));
        kvr_release(text);
        kvr_release(log);
    }
    kvr_release(g);
    kvr_destroy(c);
    return ok;
}

bool encodeWithFfmpeg(int frames, int threads, const std::string &output) {
    int loops = (frames + kRawFrames - 1) / kRawFrames;
    return shell("ffmpeg -nostdin -v error -y -stream_loop " + std::to_string(loops - 1) +
                 " -f rawvideo -pix_fmt yuv420p -s 1920x1080 -r 25 -i '" + rawFile() + "' -frames:v " +
                 std::to_string(frames) +
                 " -c:v mpeg2video -b:v 8000000 -maxrate 9800000 -bufsize 1835008 -g 12 -bf 2 -threads " +
                 std::to_string(threads) + " -f vob '" + output + "'") == 0;
}

double seconds(const std::function<bool()> &run, bool &ok) {
    auto start = std::chrono::steady_clock::now();
    ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GraphAgainstFfmpegCommandLine(benchmark::State &state) {
    int frames = envInt("KVR_BENCH_FRAMES", 250);
    int threads = static_cast<int>(state.range(0));
    rawFile();
    double graph = 0, cli = 0;
    for (auto _ : state) {
        bool ok1 = false, ok2 = false;
        graph = seconds([&] { return encodeWithGraph(frames, threads, folder() + "/graph.mpg"); }, ok1);
        cli = seconds([&] { return encodeWithFfmpeg(frames, threads, folder() + "/cli.mpg"); }, ok2);
        if (!ok1 || !ok2)
            state.SkipWithError("an encoding failed");
        state.SetIterationTime(graph);
    }
    state.counters["frames"] = frames;
    state.counters["graph_s"] = graph;
    state.counters["ffmpeg_s"] = cli;
    state.counters["ratio"] = cli > 0 ? graph / cli : 0;  // goal: below 1.10
}
BENCHMARK(BM_GraphAgainstFfmpegCommandLine)->Arg(1)->Arg(0)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_LongProductionPeakMemory(benchmark::State &state) {
    int frames = envInt("KVR_BENCH_SECONDS", 600) * 25;
    rawFile();
    long peak = 0, early = 0;
    for (auto _ : state) {
        if (!encodeWithGraph(frames, 0, folder() + "/long.mpg", &peak, &early))
            state.SkipWithError("the production failed");
    }
    state.counters["frames"] = frames;
    state.counters["rss_peak_mb_after_10pct"] = early / 1024.0;
    state.counters["rss_peak_mb_at_end"] = peak / 1024.0;  // flat: about equal to the value above
}
BENCHMARK(BM_LongProductionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
