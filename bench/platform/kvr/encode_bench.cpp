// Benchmarks of the media graph framework stand-in, each comparison run side by side:
//  - 1080p encodes through a production graph against the ffmpeg command line, both
//    reading the same full-length raw file with the same codec settings and threads;
//  - a chain of converters that have nothing to do (pixel format, size and frame rate
//    already right) against the encoder fed directly: wall time and peak memory;
//  - peak memory of a long production (bounded queues keep it flat).
// Every side runs in a child process of its own; each figure is the best of
// KVR_BENCH_REPEATS runs (default 3), taken alternately. KVR_BENCH_FRAMES (default 300)
// and KVR_BENCH_SECONDS (default 600) set the lengths.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tlm_kvr.h"

#include "child_process.h"
#include "raw_pictures.h"

namespace {

using namespace kvrbench;

double cpuSeconds(const ChildRun &r) { return r.userSeconds + r.systemSeconds; }

int envInt(const char *name, int fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

enum Codec { kMpeg2 = 0, kH264 = 1 };

struct Encode {
    Codec codec = kMpeg2;
    int threads = 0;
    bool identityChain = false;  // converter, resizer and frame-rate converter before the encoder
    std::string output;
    RawSourceSettings source;
};

kvr_table videoSettings(kvr_context c, const Encode &e) {
    kvr_table video = kvr_newTable(c);
    kvr_tableSetString(video, "mediatype", "video");
    kvr_tableSetString(video, "format", e.codec == kMpeg2 ? "mpeg2.video" : "h264.video");
    kvr_tableSetInt(video, "bitrate", 8000000);
    kvr_tableSetInt(video, "bitrate.max", 9800000);
    kvr_tableSetInt(video, "vbvbuffersize", 1835008);
    kvr_tableSetInt(video, "width", kWidth);
    kvr_tableSetInt(video, "height", kHeight);
    kvr_tableSetFract(video, "framerate", 0, 25, 1);
    kvr_tableSetInt(video, "gopsize", 12);
    kvr_tableSetInt(video, "usebframes", 1);
    kvr_tableSetInt(video, "bframe.countpernonbframe", 2);
    kvr_tableSetInt(video, "threads", e.threads);
    return video;
}

/// A static command node's port.
kvr_id commandPort(kvr_graph g, const char *action, kvr_table table, const char *type) {
    kvr_id node = kvr_graphAddNewStaticCommandNode(g, action, table, type, nullptr);
    kvr_release(table);
    return kvr_graphFindNodePort(g, node, type);
}

kvr_id newNode(kvr_graph g, const char *type) { return kvr_graphDirectCreateNode(g, type, nullptr); }

/// The input port of the stream writer: MPEG-2 into the VOB muxer, H.264 as a raw stream.
kvr_id buildWriter(kvr_context c, kvr_graph g, const Encode &e, bool &ok) {
    kvr_table write = kvr_newTable(c);
    kvr_table video = videoSettings(c, e);
    kvr_tableSet(write, "contentdescription", kvr_asValue(video));
    kvr_release(video);
    kvr_tableSetString(write, "mediatype", "video");
    if (e.codec == kH264) {
        kvr_tableSetString(write, "uri", ("file://" + e.output).c_str());
        kvr_id fw = newNode(g, "filewriter");
        ok = ok && kvr_graphCreateConnection(g, commandPort(g, "write", write, "command:write"),
                                             kvr_graphFindNodePort(g, fw, "filewriter.commandin"));
        return kvr_graphFindNodePort(g, fw, "filewriter.datain");
    }
    kvr_id muxer = newNode(g, "ffmpeg05.muxxer");
    kvr_table command = kvr_newTable(c);
    kvr_tableSetString(command, "format", "mux.mpeg2");
    kvr_tableSetInt(command, "mux.streamcount", 1);
    kvr_tableSetString(command, "uri", ("file://" + e.output).c_str());
    ok = ok && kvr_graphCreateConnection(g, commandPort(g, "read", command, "command::muxxer.properties"),
                                         kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.commandin"));
    ok = ok && kvr_graphCreateConnection(g, commandPort(g, "write", write, "command:write"),
                                         kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.video.0.commandin"));
    return kvr_graphFindNodePort(g, muxer, "ffmpeg05.muxxer.video.0.in");
}

bool encodeWithGraph(Encode e) {
    BlockPool blocks;  // outlives the context and every picture in it
    e.source.blocks = &blocks;
    kvr_context c;
    if (kvr_create(&c) != 0 || kvr_loadPluginModule(c, "tlm_ffmpeg05.dll") != 0)
        return false;
    registerRawSource(c, &e.source);
    kvr_graph g = kvr_newGraph(c, 0);
    bool ok = true;
    kvr_id writer = buildWriter(c, g, e, ok);
    auto port = [&](kvr_id n, const char *name) { return kvr_graphFindNodePort(g, n, name); };
    kvr_id enc = newNode(g, "ffmpeg05.encoder");
    ok = ok && kvr_graphCreateConnection(g, port(enc, "ffmpeg05.encoder.out"), writer);
    kvr_id input = port(enc, "ffmpeg05.encoder.in");
    if (e.identityChain) {
        kvr_id frc = newNode(g, "framerateconvert"), resize = newNode(g, "ffmpeg05.imageresizer"),
               conv = newNode(g, "ffmpeg05.imageconverter");
        ok = ok && kvr_graphCreateConnection(g, port(frc, "framerateconvert.out"), input);
        ok = ok && kvr_graphCreateConnection(g, port(resize, "ffmpeg05.imageresize.out"), port(frc, "framerateconvert.in"));
        ok = ok && kvr_graphCreateConnection(g, port(conv, "ffmpeg05.imageconvert.out"), port(resize, "ffmpeg05.imageresize.in"));
        input = port(conv, "ffmpeg05.imageconvert.in");
    }
    ok = ok && kvr_graphCreateConnection(g, port(newNode(g, "rawsource"), "rawsource.out"), input);
    while (ok && !kvr_graphGetFinishedForNow(g))
        ok = kvr_graphWork(g) != 0;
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

/// The same encode by the ffmpeg command line, reading the same file.
ChildRun encodeWithFfmpeg(const Encode &e) {
    return runProgram({"ffmpeg", "-nostdin", "-nostats", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "yuv420p",
                       "-s", "1920x1080", "-r", "25", "-i", e.source.file, "-frames:v",
                       std::to_string(e.source.frames), "-c:v", e.codec == kMpeg2 ? "mpeg2video" : "libx264",
                       "-b:v", "8000000", "-maxrate", "9800000", "-bufsize", "1835008", "-g", "12", "-bf", "2",
                       "-threads", std::to_string(e.threads), "-f", e.codec == kMpeg2 ? "vob" : "h264", e.output});
}

/// Runs a and b alternately; keeps the best run of each (failed runs count as failures).
void bestOf(const std::function<ChildRun()> &a, const std::function<ChildRun()> &b, ChildRun &bestA,
            ChildRun &bestB, benchmark::State &state) {
    int repeats = std::max(1, envInt("KVR_BENCH_REPEATS", 3));
    bestA = bestB = ChildRun{};
    for (int i = 0; i < repeats; ++i) {
        for (auto [run, best] : {std::pair{&a, &bestA}, std::pair{&b, &bestB}}) {
            ChildRun r = (*run)();
            if (!r.ok) {
                state.SkipWithError("an encode failed");
                return;
            }
            if (best->ok)
                r.peakMiB = std::min(best->peakMiB, r.peakMiB);
            if (!best->ok || r.seconds < best->seconds)
                *best = r;
        }
    }
}

Encode encodeFor(benchmark::State &state, const char *name) {
    Encode e;
    e.codec = static_cast<Codec>(state.range(0));
    e.threads = static_cast<int>(state.range(1));
    e.source.frames = envInt("KVR_BENCH_FRAMES", 300);
    e.source.file = rawPictureFile(e.source.frames);
    e.output = benchFolder() + "/" + name + (e.codec == kMpeg2 ? ".vob" : ".h264");
    return e;
}

void BM_GraphAgainstFfmpegCommandLine(benchmark::State &state) {
    Encode graph = encodeFor(state, "graph"), peer = encodeFor(state, "peer");
    ChildRun g, p;
    for (auto _ : state) {
        bestOf([&] { return runInChild([&] { return encodeWithGraph(graph); }); },
               [&] { return encodeWithFfmpeg(peer); }, g, p, state);
        state.SetIterationTime(g.seconds);
    }
    state.SetLabel(graph.codec == kMpeg2 ? "mpeg2 vob" : "h264 raw");
    state.counters["frames"] = graph.source.frames;
    state.counters["graph_s"] = g.seconds;
    state.counters["peer_s"] = p.seconds;
    state.counters["ratio"] = p.seconds > 0 ? g.seconds / p.seconds : 0;  // goal: at most 1.02
    // Processor time of the fastest runs: less swayed by other load on the machine than wall time.
    state.counters["cpu_ratio"] = cpuSeconds(p) > 0 ? cpuSeconds(g) / cpuSeconds(p) : 0;
    state.counters["graph_MiB"] = g.peakMiB;
    state.counters["peer_MiB"] = p.peakMiB;
    state.counters["graph_sys_s"] = g.systemSeconds;
    state.counters["peer_sys_s"] = p.systemSeconds;
    state.counters["graph_faults"] = g.pageFaults;
    state.counters["peer_faults"] = p.pageFaults;
    // x264 with several threads differs from run to run, the peer's own runs too.
    state.counters["same_bytes"] = sameBytes(graph.output, peer.output) ? 1 : 0;
}
BENCHMARK(BM_GraphAgainstFfmpegCommandLine)
    ->ArgNames({"codec", "threads"})
    ->Args({kMpeg2, 1})
    ->Args({kMpeg2, 4})
    ->Args({kH264, 4})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_IdentityChainAgainstDirectEncode(benchmark::State &state) {
    Encode direct = encodeFor(state, "direct"), chain = encodeFor(state, "chain");
    chain.identityChain = true;
    ChildRun d, c;
    for (auto _ : state) {
        bestOf([&] { return runInChild([&] { return encodeWithGraph(chain); }); },
               [&] { return runInChild([&] { return encodeWithGraph(direct); }); }, c, d, state);
        state.SetIterationTime(c.seconds);
    }
    state.counters["frames"] = chain.source.frames;
    state.counters["chain_s"] = c.seconds;
    state.counters["direct_s"] = d.seconds;
    state.counters["ratio"] = d.seconds > 0 ? c.seconds / d.seconds : 0;  // goal: at most 1.03
    state.counters["cpu_ratio"] = cpuSeconds(d) > 0 ? cpuSeconds(c) / cpuSeconds(d) : 0;
    state.counters["extra_MiB"] = c.peakMiB - d.peakMiB;                   // goal: at most one picture
    state.counters["picture_MiB"] = kFrameBytes / 1048576.0;
    state.counters["same_bytes"] = sameBytes(chain.output, direct.output) ? 1 : 0;
}
BENCHMARK(BM_IdentityChainAgainstDirectEncode)
    ->ArgNames({"codec", "threads"})
    ->Args({kMpeg2, 1})
    ->Args({kMpeg2, 4})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_LongProductionPeakMemory(benchmark::State &state) {
    Encode longRun = encodeFor(state, "long"), shortRun = encodeFor(state, "short");
    longRun.identityChain = shortRun.identityChain = true;
    longRun.source.frames = envInt("KVR_BENCH_SECONDS", 600) * 25;
    shortRun.source.frames = longRun.source.frames / 10;
    ChildRun l, s;
    for (auto _ : state) {
        s = runInChild([&] { return encodeWithGraph(shortRun); });
        l = runInChild([&] { return encodeWithGraph(longRun); });
        if (!s.ok || !l.ok)
            state.SkipWithError("the production failed");
    }
    state.counters["frames"] = longRun.source.frames;
    state.counters["peak_MiB_tenth"] = s.peakMiB;
    state.counters["peak_MiB_whole"] = l.peakMiB;  // flat: about equal to the value above
}
BENCHMARK(BM_LongProductionPeakMemory)->Args({kMpeg2, 0})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
