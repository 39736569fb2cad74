// moviedisc/normalize_bench.cpp: samples per second of the normaliser (the
// scaling alone, and a graph of source, normaliser and sink) against
// `ffmpeg -af volume` on the same samples, in one run.
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moviedisc/kvrnormalize/normalize_node.h"
#include "moviedisc/kvrnormalize/pcm_gain.h"
#include "moviedisc/support/graph_nodes.h"

namespace {

using namespace moviedisc::kvrnormalize;

// The clip holds 48000 * 120 * 2 = 11,520,000 samples, or 23,040,000 bytes. The ffmpeg command
// spells out 48000 and two channels by hand, so a new rate here must be carried over there too.
constexpr int kRate = 48000;
// Counted in stereo frames: one block is 8192 samples, or 16384 bytes.
constexpr int kBlockFrames = 4096;
constexpr int kSeconds = 120;

/// A stereo 440 Hz tone of kSeconds, as interleaved 16-bit samples.
const std::vector<int16_t>& toneSamples() {
    // Built on the first call and then shared, so our side and ffmpeg read the very same samples.
    static const std::vector<int16_t> samples = [] {
        std::vector<int16_t> s(size_t(kRate) * kSeconds * 2);
        // The integer division i / 2 gives both channels of a frame the same value: samples 4 and
        // 5 both belong to frame 2. The peak of 8000 leaves headroom, as doubling it gives 16000,
        // still within 16 bits.
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = int16_t(8000 * std::sin(2 * M_PI * 440.0 * double(i / 2) / kRate));
        return s;
    }();
    return samples;
}

/// Seconds ffmpeg reports ("rtime") for scaling the samples by 2.
double ffmpegVolumeSeconds() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "moviedisc_bench_tone.raw").string();
    {
        // The inner scope closes the stream, and so flushes it, before ffmpeg opens the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(toneSamples().data()),
                  std::streamsize(toneSamples().size() * 2));
    }
    // The report goes to stderr, hence 2>&1; the scaled samples themselves go to /dev/null.
    const std::string command =
        "ffmpeg -nostdin -hide_banner -benchmark -f s16le -ar 48000 -ac 2 -i '" + path +
        "' -af volume=2.0 -f s16le -y /dev/null 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        // Waits for ffmpeg to end, so the input file is removed only after it has been read.
        pclose(pipe);
    }
    std::filesystem::remove(path);
    std::smatch match;
    // Without a time in the output the result is 0.0, and the ratio to ffmpeg then reads 0.
    return std::regex_search(output, match, std::regex(R"(rtime=([0-9.]+)s)")) ? std::stod(match[1])
                                                                               : 0.0;
}

void BM_NormalizerAgainstFfmpegVolume(benchmark::State& state) {
    const std::vector<int16_t>& samples = toneSamples();
    const double sampleCount = double(samples.size());
    double scaleSeconds = 0;
    double graphSeconds = 0;
    double ffmpegSeconds = 0;
    // The three times are assigned, not summed, so the counters show the last iteration.
    for (auto _ : state) {
        // The scaling alone, block by block as the node does it.
        std::vector<uint8_t> out(size_t(kBlockFrames) * 4);
        const auto* in = reinterpret_cast<const uint8_t*>(samples.data());
        auto start = std::chrono::steady_clock::now();
        // Only full blocks are scaled: 1406 of them fit, and the last 1024 frames stay out. The
        // graph's script below cuts the samples the same way.
        for (size_t at = 0; at + out.size() <= samples.size() * 2; at += out.size())
            scalePcm16(in + at, out.data(), out.size(), pcm16Multiplier(1.5));
        benchmark::DoNotOptimize(out.data());
        scaleSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // The node in a graph: source -> normaliser -> sink.
        kvr_context context = nullptr;
        kvr_create(&context);
        nodetest::SScript script;
        nodetest::SCapture capture;
        // The sink is told to keep neither tables nor bytes, which leaves storing the output out
        // of the graph's time.
        capture.keepTables = false;
        capture.keepBytes = false;
        const size_t blockValues = size_t(kBlockFrames) * 2;
        // The script is filled before the clock starts. Its second block begins at value 8192,
        // which is frame 4096 and so 0.0853 s.
        for (size_t at = 0; at + blockValues <= samples.size(); at += blockValues)
            script.add(nodetest::newSoundBlock(
                context,
                std::vector<int16_t>(samples.begin() + long(at),
                                     samples.begin() + long(at + blockValues)),
                kRate, 2, double(at / 2) / kRate));
        nodetest::registerScriptedSource(context, "source", &script);
        nodetest::registerCapture(context, "sink", &capture);
        {
            // This scope lets go of the normaliser, after the graph has been released, before the
            // context is destroyed.
            peru::P<CNormalizeNode> normalizer =
                peru::newObject<CNormalizeNode>(context, nullptr, "kvrnormalizer.0", kRate, 2, 2);
            kvr_graph graph = kvr_newGraph(context, 0);
            kvr_id node = 0;
            // The call for the input port also fills in node, which the next connection needs to
            // find the output port of that same node.
            nodetest::connect(
                graph, nodetest::createAndFindPort(graph, "source", "source.out"),
                nodetest::createAndFindPort(graph, "kvrnormalizer.0", "kvrnormalizer.0.in", &node));
            nodetest::connect(graph, kvr_graphFindNodePort(graph, node, "kvrnormalizer.0.out"),
                              nodetest::createAndFindPort(graph, "sink", "sink.in"));
            start = std::chrono::steady_clock::now();
            // A failed work step aborts the run, since a time for a half-processed clip would mean
            // nothing.
            while (!kvr_graphGetFinishedForNow(graph))
                if (!kvr_graphWork(graph))
                    std::abort();
            graphSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            kvr_release(graph);
        }
        kvr_destroy(context);

        ffmpegSeconds = ffmpegVolumeSeconds();
    }
    state.counters["msamples_per_s_scaling"] = sampleCount / scaleSeconds / 1e6;
    state.counters["msamples_per_s_graph"] = sampleCount / graphSeconds / 1e6;
    state.counters["msamples_per_s_ffmpeg_volume"] = sampleCount / ffmpegSeconds / 1e6;
    // Above 1 the graph is faster than ffmpeg.
    state.counters["ratio_graph_to_ffmpeg"] = ffmpegSeconds / graphSeconds;
}
BENCHMARK(BM_NormalizerAgainstFfmpegVolume)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
